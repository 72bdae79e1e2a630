#include "framework/debug/CheatMessages.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"

namespace {

// The messages on screen, held by the runtime.
struct MessageList {
    std::vector<CheatMessages::Message> messages;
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
    Shown().push_back(Message{std::string(text), now + (duration == 0.0f ? defaultDuration : duration)});
}

void CheatMessages::Append(std::string_view text) {
    DropExpired(Now());
    if (Shown().empty()) {
        Display(text, 0.0f);
        return;
    }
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
