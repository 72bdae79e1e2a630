#include "engine/DebugLines.h"

#include <memory>

#include "engine/PerRuntime.h"

namespace engine {

namespace {
// The current runtime's lines, emptied at the start of each of its frames.
std::vector<DebugLine>& CurrentLines() {
    return PerRuntime<std::vector<DebugLine>>::Current(
        Runtime::Phase::Input, [] { return std::make_shared<std::vector<DebugLine>>(); },
        [](std::vector<DebugLine>& lines, Runtime&) { lines.clear(); });
}
}  // namespace

namespace Debug {

void DrawLine(const glm::vec3& start, const glm::vec3& end, const Color& color) {
    CurrentLines().push_back({start, end, color});
}

const std::vector<DebugLine>& Lines() {
    return CurrentLines();
}

}  // namespace Debug

}  // namespace engine
