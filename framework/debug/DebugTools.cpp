/*
 * Draws debug shapes as engine debug lines and reads the current call stack into a list of
 * sources. The shape functions pass each line straight on and keep nothing. GetCallStack gathers
 * the frames, then leaves the range check and the cutting to CallStackFrom.
 */
#include "framework/debug/DebugTools.h"

#include <execinfo.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <glm/gtc/constants.hpp>

#include "engine/DebugLines.h"
#include "engine/Log.h"

namespace KTN::DebugTools {

void DebugText::Reset() {
    Singleton<DebugText>::Instance();
}

void DebugUtils::DrawStar(glm::vec3 position, engine::Color color, float size, float /*duration*/) {
    for (const glm::vec3 axis : {glm::vec3(0, 1, 0), glm::vec3(1, 0, 0), glm::vec3(0, 0, 1)})
        engine::Debug::DrawLine(position - size * axis, position + size * axis, color);
}

void DebugUtils::DrawEllipse(glm::vec3 position, glm::vec3 I, glm::vec3 J, engine::Color color,
                             float /*duration*/, int segments) {
    if (segments < 1) return;
    const float step = glm::two_pi<float>() / static_cast<float>(segments);
    glm::vec3 previous = position + I;
    for (int k = 1; k <= segments; ++k) {
        const float a = step * static_cast<float>(k);
        // The last point reuses the start, so rounding in cos and sin cannot leave a gap. With 4
        // segments the offsets run I, J, -I, -J, I.
        const glm::vec3 next = k == segments ? position + I : position + std::cos(a) * I + std::sin(a) * J;
        engine::Debug::DrawLine(previous, next, color);
        previous = next;
    }
}

std::vector<DebugUtils::Source> DebugUtils::CallStackFrom(const std::vector<Source>& frames, int frameIndex) {
    if (frames.empty()) return {};
    // An index equal to the size passes and gives an empty list without an error: of 3 frames,
    // index 3 is empty and 4 logs.
    if (frameIndex < 0 || static_cast<size_t>(frameIndex) > frames.size()) {
        engine::Debug::LogError(
            fmt::format("Not enough frames (only {} wanted {})", frames.size(), frameIndex));
        return {};
    }
    return {frames.begin() + frameIndex, frames.end()};
}

std::vector<DebugUtils::Source> DebugUtils::GetCallStack(int frameIndex) {
    void* addresses[64];
    const int count = backtrace(addresses, 64);
    std::vector<Source> frames;
    if (count > 1) {
        char** symbols = backtrace_symbols(addresses, count);
        // Frame 0 is this function: the stack starts at its caller.
        for (int i = 1; i < count; ++i) frames.push_back({0, {}, symbols ? symbols[i] : std::string()});
        // The strings share the array's single allocation, so one free, after copying them,
        // releases everything.
        std::free(symbols);
    }
    return CallStackFrom(frames, frameIndex);
}

}  // namespace KTN::DebugTools
