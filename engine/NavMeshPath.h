#pragma once
#include <glm/glm.hpp>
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
};

}  // namespace engine
