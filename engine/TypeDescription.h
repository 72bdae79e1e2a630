#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

// What the type registry knows of a type beyond its factory: its module, base, generic definition,
// attributes and methods. Fields are not listed here: each type describes them once in its Describe
// function, which serves every format and look-up by name. Only what a type registers can be found or
// called by name; scene data reaches nothing else.

namespace engine {

class Object;
struct TypeDescription;

// Member look-up flags. The values are those the game's stored method references use.
enum MemberFlags : int {
    Instance = 4,
    Static = 8,
    Public = 16,
    NonPublic = 32,
    AnyMember = Instance | Static | Public | NonPublic,
};

// Base of the attribute records put on types and methods.
class Attribute {
public:
    virtual ~Attribute() = default;
};
// Base of the attributes the editor draws fields by.
class PropertyAttribute : public Attribute {};

// Argument and result values of a call by name: std::any holding exactly the parameter's type (a
// pointer to an engine object may come as a pointer to any registered type it can be cast to).
using Arguments = std::vector<std::any>;

struct ParameterInfo {
    const std::type_info* type = nullptr;
    std::string name;
};

struct MethodInfo {
    std::string name;
    const TypeDescription* declaringType = nullptr;
    const std::type_info* returnType = nullptr;  // typeid(void) when it returns nothing
    std::vector<ParameterInfo> parameters;
    int flags = Instance | Public;  // Instance or Static, Public or NonPublic
    std::vector<std::shared_ptr<const Attribute>> attributes;
    // The call: `self` is ignored for a class-wide method. Throws std::invalid_argument for a target or an
    // argument of the wrong type or a wrong argument count.
    std::function<std::any(Object* self, Arguments& args)> call;

    bool IsStatic() const { return (flags & Static) != 0; }
    bool ReturnsNothing() const { return *returnType == typeid(void); }
    // True when the method is of the kinds `bindingFlags` asks for (a kind and a visibility each).
    bool Matches(int bindingFlags) const;
    std::any Invoke(Object* self, Arguments args) const { return call(self, args); }
};

struct TypeDescription {
    std::string name;      // registered name ("Customer", "Int32", "GenericBase<T>")
    std::string fullName;  // with namespaces ("KTN::EventEmitter"); the name for a generic definition
    std::string module;    // the named group the registering function filled ("Engine", "Game")
    const std::type_info* type = nullptr;                // none for an open generic definition
    const TypeDescription* base = nullptr;               // none at a root
    const TypeDescription* genericDefinition = nullptr;  // for an instance of a template
    bool isGenericDefinition = false;
    std::vector<std::shared_ptr<const Attribute>> attributes;
    std::vector<MethodInfo> methods;
    // For engine object types: the object's pointer as this type inside std::any, or empty when the
    // object is not one; and back. Set by the registry, so callers need not see the type's definition.
    std::any (*fromObject)(Object* object) = nullptr;
    Object* (*toObject)(const std::any& value) = nullptr;

    // "module-qualified" name: "<fullName>, <module>".
    std::string QualifiedName() const { return fullName + ", " + module; }
};

// What a type's own `static void Reflect(engine::Reflection<T>& r)` fills: its methods and attributes. The
// parameter's type keeps a base's Reflect from being taken for a subtype's.
template <class T>
struct Reflection {
    TypeDescription& type;

    void Add(MethodInfo method) { type.methods.push_back(std::move(method)); }
    void Add(std::shared_ptr<const Attribute> attribute) { type.attributes.push_back(std::move(attribute)); }
};

// The C++ name of a type, with its namespaces.
std::string DemangledName(const std::type_info& type);

// A template instance names its open definition with this line in its class body; the registry links
// the instance to it, so "derives from GenericBase<T>" holds for every GenericBase<X> and its subtypes.
#define ENGINE_GENERIC_INSTANCE(DefinitionName)            \
    static constexpr const char* GenericDefinitionName() { \
        return DefinitionName;                             \
    }

}  // namespace engine
