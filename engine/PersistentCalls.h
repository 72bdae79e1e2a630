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
// same file; with `typeName` "SceneObject", of that scene object itself (its `SetActive`).
struct PersistentCall {
    void Describe(FieldVisitor& visitor);

    Object* target = nullptr;
    std::string typeName;
    std::string methodName;
    // A constant the call passes in place of the listener's arguments: the registered name of its type,
    // "Boolean", "Int32", "Single" or "String", whose value field below it takes. Empty: the listener's
    // own arguments.
    std::string argumentType;
    bool boolArgument = false;
    int intArgument = 0;
    float floatArgument = 0.0f;
    std::string stringArgument;
};

// The calls that scene data sets on one listener field, as {"calls": [{"target": {"ref": id}, "typeName":
// "...", "methodName": "..."}]}. They are resolved as the field is read, through the type registry's
// methods only: a call whose object, component type, component or method is unknown, or whose method does
// not take the field's arguments (or its own constant), is an error line naming it and is left out. A call
// whose component or scene object was destroyed is skipped.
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
        bool hasConstant = false;
        std::any constant;
    };
    std::vector<Bound> resolved;
};

}  // namespace engine
