#include "engine/FieldVisitor.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace engine::detail {

std::string OutOfBounds(double read, double min, double max, double kept) {
    return fmt::format("{} is outside {}..{}; the default {} is kept", read, min, max, kept);
}

std::string TooMany(size_t count, size_t max) {
    return fmt::format("has {} elements, more than the {} allowed; the default is kept", count, max);
}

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
