#pragma once
#include <glm/vec3.hpp>
#include <string>

namespace engine {

// Vector equality as the engine means it: the two points lie within 1e-5 of each other.
bool Approximately(const glm::vec3& a, const glm::vec3& b);
// The engine's text form of a vector: "(x, y, z)" with two decimals.
std::string ToString(const glm::vec3& v);

}  // namespace engine
