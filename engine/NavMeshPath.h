#pragma once
#include <glm/glm.hpp>
#include <limits>
#include <vector>

namespace engine {

class FieldVisitor;

// How far a computed path gets: to the destination, only part of the way, or nowhere.
enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

// A path computed on a navigation mesh: its corners from the start to the end, and its status.
struct NavMeshPath {
    std::vector<glm::vec3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    void Describe(FieldVisitor& visitor);
    // No corners, invalid.
    void ClearCorners();
};

// A point found on a navigation mesh and how far it lies from the point asked about, across the
// navigation plane (x, z).
struct NavMeshHit {
    glm::vec3 position{0.0f};
    float distance = std::numeric_limits<float>::infinity();
    bool hit = false;
};

}  // namespace engine
