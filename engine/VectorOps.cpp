/*
 * Compares vectors by squared distance, 1e-10 being the square of 1e-5, and formats them as text.
 */
#include "engine/VectorOps.h"

#include <fmt/format.h>

#include <glm/glm.hpp>

namespace engine {

bool Approximately(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

std::string ToString(const glm::vec3& v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

}  // namespace engine
