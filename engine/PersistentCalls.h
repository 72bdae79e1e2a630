#pragma once
#include <any>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Object.h"

namespace engine {

class FieldVisitor;
struct MethodInfo;

// One call that scene data sets on a listener field: the registered method `methodName` of the component
// of type `typeName` on the scene object `target` (or on the object of the component `target`), all of the
// same file. It takes the listener's arguments, or with `mode` Bool the one argument `boolArgument` written
// in the data (a button's click that calls OnItemClick(false)).
struct PersistentCall {
    enum class Mode { EventDefined = 0, Bool = 1 };
    void Describe(FieldVisitor& visitor);

    Object* target = nullptr;
    std::string typeName;
    std::string methodName;
    Mode mode = Mode::EventDefined;
    bool boolArgument = false;
};

// The calls that scene data sets on one listener field, as {"calls": [{"target": {"ref": id}, "typeName":
// "...", "methodName": "..."}]}. They are resolved as the field is read, through the type registry's
// methods only: a call whose object, component type, component or method is unknown, or whose method does
// not take the field's arguments, is an error line naming it and is left out. A call whose component was
// destroyed is skipped.
class PersistentCalls {
public:
    // Reads or writes the calls; after reading, resolves them for arguments of these types.
    void Describe(FieldVisitor& visitor, const std::vector<const std::type_info*>& argumentTypes);
    // The resolved calls.
    size_t Count() const { return resolved.size(); }
    bool Empty() const { return resolved.empty(); }
    // Calls every resolved method whose component is alive, in order, with these arguments.
    void Invoke(const std::vector<std::any>& arguments) const;

    std::vector<PersistentCall> calls;

private:
    void Resolve(const std::vector<const std::type_info*>& argumentTypes);

    struct Bound {
        Ref<Object> target;
        const MethodInfo* method = nullptr;
        bool hasBoolArgument = false;  // called with `boolArgument` rather than the listener's arguments
        bool boolArgument = false;
    };
    std::vector<Bound> resolved;
};

}  // namespace engine
