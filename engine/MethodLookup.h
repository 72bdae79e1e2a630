#pragma once
#include <string_view>
#include <vector>

namespace engine {

struct MethodInfo;
struct TypeDescription;

// The registered method `name` of `type`, or of its nearest base that has one, of the kinds `bindingFlags`
// asks for, whose parameters are exactly `parameterTypes` (as the registry describes them; a pointer
// parameter is described by its pointee). None when no such method is registered: only what a type
// registers in its Reflect can be reached by name.
const MethodInfo* FindMethod(const TypeDescription& type, std::string_view name, int bindingFlags,
                             const std::vector<const TypeDescription*>& parameterTypes);

}  // namespace engine
