#include "engine/FieldVisitor.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace engine::detail {

Object* ComponentOn(Object* sceneObject, bool (*match)(Object*)) {
    auto* object = dynamic_cast<SceneObject*>(sceneObject);
    if (!object) return nullptr;
    for (auto& component : object->Components())
        if (!component->GetLifecycleDestroyRequested() && match(component.get())) return component.get();
    return nullptr;
}

}  // namespace engine::detail

namespace engine {

void FieldVisitor::Invalid(std::string_view name, const std::string& message) {
    Debug::LogError("field '" + std::string(name) + "': " + message);
}

}  // namespace engine
