#pragma once
#include <string_view>
#include <vector>

// The one way to reach a method by name: through what types list in their Reflect (scene calls, animation
// events, timeline tracks). Nothing else is reachable by name.

namespace engine {

class Object;
struct MethodInfo;
struct TypeDescription;

// The registered method `name` of `type`, or of its nearest base that has one, of the kinds `bindingFlags`
// asks for, whose parameters are exactly `parameterTypes` (as the registry describes them; a pointer
// parameter is described by its pointee). None when no such method is registered: only what a type
// registers in its Reflect can be reached by name.
const MethodInfo* FindMethod(const TypeDescription& type, std::string_view name, int bindingFlags,
                             const std::vector<const TypeDescription*>& parameterTypes);

// The registered type of an object: that of its own C++ type, else that of the name its type declares
// (a subtype without a declaration of its own answers its declared ancestor); none when unregistered.
const TypeDescription* RegisteredTypeOf(const Object& object);

// The same look-up on an object's registered type: the method `name` that a component or other object
// can be called with by name, or none.
const MethodInfo* FindMethod(const Object& target, std::string_view name, int bindingFlags,
                             const std::vector<const TypeDescription*>& parameterTypes);

}  // namespace engine
