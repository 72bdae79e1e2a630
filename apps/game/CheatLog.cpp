/*
 * Prints what running cheats put on screen, picking out the messages that are new since the last
 * call. Frame() lines up the end times it kept with the current message list, then lets IsCallLine
 * decide where in the new part a cheat's output begins. Only end times are carried from one call
 * to the next.
 */
#include "CheatLog.h"

#if GAME_DEVELOPMENT
#include <algorithm>

#include "framework/debug/CheatMessages.h"
#include "tools/CheatSettings.h"

// For "RepeatLastCheat()" the name compared is the text before the first bracket. It must equal a
// registered method name in full, and empty entries in the cheat list are skipped.
bool CheatLog::IsCallLine(const std::string& text) {
    const size_t open = text.find('(');
    if (open == std::string::npos || open == 0 || !text.ends_with(')')) return false;
    const std::string_view name(text.data(), open);
    const auto& cheats = KTN::CheatSettings::CheatInfos();
    return std::any_of(cheats.begin(), cheats.end(),
                       [name](const auto& cheat) { return cheat && cheat->method->name == name; });
}

void CheatLog::Frame() {
    const std::vector<CheatMessages::Message>& messages = CheatMessages::Messages();
    // Unchanged in nearly every frame: nothing to compare then.
    if (messages.size() == shown.size() && (messages.empty() || (messages.front().endTime == shown.front() &&
                                                                 messages.back().endTime == shown.back())))
        return;
    // The longest tail of the messages seen before that starts the list now is what is still shown; the
    // rest of the list is new.
    size_t kept = 0;
    // With shown {1, 2, 3} and messages now ending at {2, 3, 4}, dropping none fails on 1 against
    // 2; dropping one matches 2 and 3, so kept is 2 and only the last message is new. The final
    // round compares nothing and so matches, leaving kept at 0.
    for (size_t dropped = 0; dropped <= shown.size(); ++dropped) {
        const size_t length = shown.size() - dropped;
        // A tail longer than the list cannot match, and comparing it would read past the end of
        // messages.
        if (length > messages.size()) continue;
        if (std::equal(shown.begin() + static_cast<std::ptrdiff_t>(dropped), shown.end(), messages.begin(),
                       [](double end, const CheatMessages::Message& m) { return end == m.endTime; })) {
            kept = length;
            break;
        }
    }
    // Starts false on each call, so messages that arrive in a later frame than their call line are
    // not printed.
    bool inCall = false;
    for (size_t i = kept; i < messages.size(); ++i) {
        inCall = inCall || IsCallLine(messages[i].text);
        if (inCall) out << "Cheat: " << messages[i].text << "\n";
    }
    out << std::flush;
    shown.clear();
    for (const CheatMessages::Message& message : messages) shown.push_back(message.endTime);
}
#endif
