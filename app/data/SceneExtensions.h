#pragma once
#include <glm/vec3.hpp>

namespace engine {
class Scene;
}

namespace KTN {

// Operations on the root objects of a loaded scene.
class SceneExtensions {
public:
    // Sets the world position of every root object of the scene; a scene that is not loaded gets a
    // warning first.
    static void MoveRootObjectsTo(engine::Scene* scene, const glm::vec3& wantedPosition);
    // Switches every root object of the scene on or off; a scene that is not loaded gets a warning first.
    static void SetRootObjectsActivation(engine::Scene* scene, bool p_active);
};

}  // namespace KTN
