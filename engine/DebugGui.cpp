#include "engine/DebugGui.h"

#include "engine/RuntimeLocal.h"
#include "engine/Time.h"

namespace engine::DebugGui {

namespace {
struct Drawn {
    long long frame = -1;
    std::vector<DrawnLabel> labels;
};
}  // namespace

LabelStyle DefaultLabelStyle() {
    return {};
}

void Label(const Rect& position, std::string_view text, const LabelStyle& style) {
    Drawn& drawn = RuntimeLocal<Drawn>::Get();
    const long long frame = Time::FrameCount();
    if (drawn.frame != frame) {
        drawn.labels.clear();
        drawn.frame = frame;
    }
    drawn.labels.push_back({position, std::string(text), style});
}

std::vector<DrawnLabel> LabelsThisFrame() {
    const Drawn* drawn = RuntimeLocal<Drawn>::TryGet();
    if (!drawn || drawn->frame != Time::FrameCount()) return {};
    return drawn->labels;
}

}  // namespace engine::DebugGui
