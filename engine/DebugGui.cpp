#include "engine/DebugGui.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/Screen.h"
#include "engine/Texture.h"
#include "engine/Time.h"

namespace engine::DebugGui {

namespace {
struct Drawn {
    long long frame = -1;
    std::vector<DrawnLabel> labels;
    std::vector<DrawnControl> controls;
    std::map<uint32_t, std::unique_ptr<Texture>> solids;
};

// The runtime's record, emptied when a new frame draws its first item.
Drawn& ThisFrame() {
    Drawn& drawn = RuntimeLocal<Drawn>::Get();
    const long long frame = Time::FrameCount();
    if (drawn.frame != frame) {
        drawn.labels.clear();
        drawn.controls.clear();
        drawn.frame = frame;
    }
    return drawn;
}

// The pointer in interface pixels (from the top-left), and whether it went down or is held this frame.
struct Pointer {
    glm::vec2 position{0.0f};
    bool down = false;
    bool held = false;
};
Pointer ThisPointer() {
    Runtime* runtime = Runtime::TryCurrent();
    if (runtime == nullptr) return {};
    const Input& input = runtime->GetInput();
    const glm::vec2 screen = input.PointerPosition();
    return {{screen.x, static_cast<float>(Screen::height()) - screen.y},
            input.PointerDown(),
            input.PointerHeld()};
}

bool Inside(const Rect& rect, glm::vec2 point) {
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y &&
           point.y < rect.y + rect.height;
}
}  // namespace

LabelStyle DefaultLabelStyle() {
    return {};
}

void Label(const Rect& position, std::string_view text, const LabelStyle& style) {
    ThisFrame().labels.push_back({position, std::string(text), style});
}

float CalcHeight(const LabelStyle& style, std::string_view text) {
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    const int size = style.fontSize > 0 ? style.fontSize : 13;
    return static_cast<float>(lines * (size + 4));
}

const Texture* SolidTexture(const Color& color) {
    Drawn& drawn = RuntimeLocal<Drawn>::Get();
    auto channel = [](float c) { return static_cast<uint32_t>(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); };
    const uint32_t key =
        channel(color.r) << 24 | channel(color.g) << 16 | channel(color.b) << 8 | channel(color.a);
    std::unique_ptr<Texture>& texture = drawn.solids[key];
    if (!texture) {
        texture = std::make_unique<Texture>();
        texture->Fill(1, 1,
                      Color32{static_cast<uint8_t>(key >> 24), static_cast<uint8_t>(key >> 16 & 0xff),
                              static_cast<uint8_t>(key >> 8 & 0xff), static_cast<uint8_t>(key & 0xff)});
    }
    return texture.get();
}

bool Button(const Rect& position, std::string_view text) {
    const Pointer pointer = ThisPointer();
    const bool clicked = pointer.down && Inside(position, pointer.position);
    ThisFrame().controls.push_back({ControlKind::Button, position, std::string(text), clicked ? 1.0f : 0.0f});
    return clicked;
}

bool Toggle(const Rect& position, bool value, std::string_view text) {
    const Pointer pointer = ThisPointer();
    if (pointer.down && Inside(position, pointer.position)) value = !value;
    ThisFrame().controls.push_back({ControlKind::Toggle, position, std::string(text), value ? 1.0f : 0.0f});
    return value;
}

float HorizontalSlider(const Rect& position, float value, float leftValue, float rightValue) {
    const Pointer pointer = ThisPointer();
    if ((pointer.down || pointer.held) && Inside(position, pointer.position) && position.width > 0.0f) {
        const float t = std::clamp((pointer.position.x - position.x) / position.width, 0.0f, 1.0f);
        value = leftValue + (rightValue - leftValue) * t;
    }
    ThisFrame().controls.push_back({ControlKind::HorizontalSlider, position, {}, value});
    return value;
}

std::vector<DrawnControl> ControlsThisFrame() {
    const Drawn* drawn = RuntimeLocal<Drawn>::TryGet();
    if (!drawn || drawn->frame != Time::FrameCount()) return {};
    return drawn->controls;
}

std::vector<DrawnLabel> LabelsThisFrame() {
    const Drawn* drawn = RuntimeLocal<Drawn>::TryGet();
    if (!drawn || drawn->frame != Time::FrameCount()) return {};
    return drawn->labels;
}

}  // namespace engine::DebugGui
