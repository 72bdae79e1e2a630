#pragma once
#include <glm/fwd.hpp>  // vectors and quaternions travel by value: include glm to raise or read them
#include <string>
#include <vector>

#include "engine/Color.h"
#include "framework/GameEvent.h"

namespace engine {
class Object;
class SceneObject;
class Transform;
}  // namespace engine

namespace KTN {

// The framework's named events, one per payload type.
class BoolEvent : public GameEvent<bool> {};
class IntEvent : public GameEvent<int> {};
class FloatEvent : public GameEvent<float> {};
class StringEvent : public GameEvent<std::string> {};
class StringArrayEvent : public GameEvent<std::vector<std::string>> {};
class IntArrayEvent : public GameEvent<std::vector<int>> {};
class ColorEvent : public GameEvent<engine::Color> {};
class TransformEvent : public GameEvent<engine::Transform*> {};
class SceneObjectEvent : public GameEvent<engine::SceneObject*> {};
class Vector2Event : public GameEvent<glm::vec2> {};
class Vector3Event : public GameEvent<glm::vec3> {};
class Vector4Event : public GameEvent<glm::vec4> {};
class QuaternionEvent : public GameEvent<glm::quat> {};
class EngineObjectEvent : public GameEvent<engine::Object*> {};

}  // namespace KTN
