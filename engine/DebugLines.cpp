#include "engine/DebugLines.h"

#include <memory>
#include <utility>

#include "engine/Runtime.h"

namespace engine {

namespace {
// Each runtime's lines live in the step registered with that runtime, so they end with the runtime; the
// weak links answer "none" from then on, even for a new runtime at the same address.
std::vector<std::pair<Runtime*, std::weak_ptr<std::vector<DebugLine>>>>& Lists() {
    static std::vector<std::pair<Runtime*, std::weak_ptr<std::vector<DebugLine>>>> lists;
    return lists;
}

std::vector<DebugLine>& CurrentLines() {
    Runtime& runtime = Runtime::Current();
    auto& lists = Lists();
    std::erase_if(lists, [](auto& entry) { return entry.second.expired(); });
    for (auto& [owner, list] : lists)
        if (owner == &runtime) return *list.lock();
    auto lines = std::make_shared<std::vector<DebugLine>>();
    lists.emplace_back(&runtime, lines);
    runtime.AddSystem(Runtime::Phase::Input, [lines] { lines->clear(); });
    return *lines;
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
