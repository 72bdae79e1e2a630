#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/Color.h"

namespace engine {

// A line drawn for developers over the scene, in world space.
struct DebugLine {
    glm::vec3 start;
    glm::vec3 end;
    Color color;
};

// The debug lines of the current runtime. A line lasts for the frame it is drawn in: the list is emptied
// when the next frame begins. Nothing shows them yet; tests and tools read them.
namespace Debug {
void DrawLine(const glm::vec3& start, const glm::vec3& end, const Color& color);
// The lines drawn since the current frame began (before the first frame: since the runtime began).
const std::vector<DebugLine>& Lines();
}  // namespace Debug

}  // namespace engine
