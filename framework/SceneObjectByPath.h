#pragma once
#include <string>

#include "engine/Object.h"

namespace engine {
class SceneObject;
}

namespace KTN {

// A reference to a scene object by its name or slash-separated path, resolved on use and cached.
struct SceneObjectByPath {
    std::string sceneObjectName;
    engine::Ref<engine::SceneObject> _sceneObject;

    // The cached object while it lives; otherwise the active object found by name or path (none for
    // an empty name), cached.
    engine::SceneObject* Get();
    // Caches a living object and takes its name; a missing object changes nothing.
    void Set(engine::SceneObject* sceneObject);
    // True for an empty name, or when Get finds an object.
    bool IsValid();
};

}  // namespace KTN
