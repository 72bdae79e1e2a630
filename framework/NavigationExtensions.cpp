/*
 * Adds up straight distances while carrying the last point reached: from the origin, corners
 * (3,0,0) and (3,4,0) give 3 + 4 = 7.
 */
#include "framework/NavigationExtensions.h"

#include "engine/NavMeshPath.h"

namespace KTN {

float NavigationExtensions::GetLength(const engine::NavMeshPath& thePath, const glm::vec3& startPosition) {
    float length = 0.0f;
    glm::vec3 from = startPosition;
    for (const glm::vec3& corner : thePath.corners) {
        length += glm::distance(from, corner);
        from = corner;
    }
    return length;
}

}  // namespace KTN
