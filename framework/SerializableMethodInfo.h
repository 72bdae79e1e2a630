#pragma once
#include <string>
#include <vector>

namespace engine {
class FieldVisitor;
struct MethodInfo;
}  // namespace engine

namespace KTN {

// A method reference stored as names, so it survives saving in a scene or asset, and resolved through the
// type registry on first use. Only registered methods resolve.
class SerializableMethodInfo {
public:
    // The resolved method, kept; none when the declaring type, a parameter type or the method is unknown.
    const engine::MethodInfo* Info() const;
    // Stores the method and its names; `bindingFlags` stays as it is.
    void SetInfo(const engine::MethodInfo* method);
    // The text of the reference, as the method pickers label it.
    std::string ToString() const;

    void Describe(engine::FieldVisitor& v);

    std::string methodName;
    std::vector<std::string> paramsTypesNames;  // module-qualified names of the parameter types
    std::string declaringTypeName;              // module-qualified name of the declaring type
    int bindingFlags = 0;

private:
    mutable const engine::MethodInfo* _info = nullptr;
};

}  // namespace KTN
