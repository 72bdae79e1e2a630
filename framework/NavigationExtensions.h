#pragma once
#include <glm/glm.hpp>

namespace engine {
struct NavMeshPath;
}

namespace KTN {

// Navigation path helpers; the extended value comes first.
struct NavigationExtensions {
    // The walking length: from startPosition to the first corner, then from corner to corner; 0 without
    // corners.
    static float GetLength(const engine::NavMeshPath& thePath, const glm::vec3& startPosition);
};

}  // namespace KTN
