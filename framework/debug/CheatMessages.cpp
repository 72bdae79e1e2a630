/*
 * Keeps a list of timed messages per runtime and draws them as labels stacked up from the bottom
 * edge of the screen. Display, Append and Messages first drop what has expired, while the drawing
 * pass removes expired entries itself. End times are points on the runtime's real-time clock.
 */
#include "framework/debug/CheatMessages.h"

#include <algorithm>

#include "engine/DebugGui.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/Screen.h"

namespace {

// The messages on screen, held by the runtime.
struct MessageList {
    MessageList() { messages.reserve(10); }
    std::vector<CheatMessages::Message> messages;
    float messageDuration = CheatMessages::defaultDuration;
};
std::vector<CheatMessages::Message>& Shown() {
    return engine::RuntimeLocal<MessageList>::Get().messages;
}

// Messages may be shown before any runtime exists (a save at start-up): the clock then reads 0.
double Now() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    return runtime ? runtime->Time().realTime : 0.0;
}

// Drops what has expired, so the list stays short over a long run.
void DropExpired(double now) {
    std::erase_if(Shown(), [now](const CheatMessages::Message& m) { return m.endTime < now; });
}

}  // namespace

void CheatMessages::Display(std::string_view text, float duration) {
    const double now = Now();
    DropExpired(now);
    // A duration of 0 stands for the default at this moment; changing the default later does not
    // move end times already set.
    Shown().push_back(Message{std::string(text), now + (duration == 0.0f ? messageDuration() : duration)});
}

void CheatMessages::Append(std::string_view text) {
    DropExpired(Now());
    if (Shown().empty()) {
        Display(text, 0.0f);
        return;
    }
    // The newest message grows, but its end time stays as it was.
    std::string& last = Shown().back().text;
    last += ' ';
    last += text;
}

const std::vector<CheatMessages::Message>& CheatMessages::Messages() {
    DropExpired(Now());
    return Shown();
}

void CheatMessages::Clear() {
    Shown().clear();
}

float& CheatMessages::messageDuration() {
    return engine::RuntimeLocal<MessageList>::Get().messageDuration;
}

void CheatMessages::OnGuiPass() {
    std::vector<Message>& shown = Shown();
    if (shown.empty()) return;
    engine::DebugGui::LabelStyle style = engine::DebugGui::DefaultLabelStyle();
    style.fontSize = 14;
    style.richText = true;
    style.textColor = engine::Color::white;
    style.background = engine::DebugGui::SolidTexture(engine::Color{0.0f, 0.0f, 0.0f, 0.25f});
    const double now = Now();
    engine::Rect rect{0.0f, static_cast<float>(engine::Screen::height()),
                      static_cast<float>(engine::Screen::width()), 2.0f};
    // Newest first, so it sits lowest: heights 30 and then 20 on a screen 600 high put the tops at
    // 570 and 550. Counting down also lets an entry be erased without shifting those still to be
    // drawn.
    for (size_t i = shown.size(); i-- > 0;) {
        rect.height = engine::DebugGui::CalcHeight(style, shown[i].text);
        rect.y -= rect.height;
        engine::DebugGui::Label(rect, shown[i].text, style);
        // Tested after drawing, so an expired message is shown one last time.
        if (shown[i].endTime < now) shown.erase(shown.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
