#pragma once
#include <string>
#include <string_view>
#include <vector>

// Timed on-screen debug messages. The display draws `Messages()` each frame; a message is shown until the
// real time since start-up passes its `endTime`. Compiled in every build: game code reports save failures
// through it.
class CheatMessages {
public:
    struct Message {
        std::string text;  // may hold colour markup
        double endTime;    // real seconds since start-up
    };

    // The starting value of messageDuration.
    static constexpr float defaultDuration = 5.0f;
    // Seconds a message stays when shown with a duration of exactly 0; one for the runtime.
    static float& messageDuration();

    // Adds a message shown for `duration` seconds of real time from now (0: the default duration).
    static void Display(std::string_view text, float duration);
    // Appends a blank and the text to the last message still shown, or shows the text as a new message.
    static void Append(std::string_view text);

    // The messages still shown, oldest first.
    static const std::vector<Message>& Messages();
    static void Clear();
    // Draws the messages in the debug interface, newest at the bottom edge and each older one above it,
    // in white 14-pixel rich text on a quarter-opaque black; expired ones are dropped once drawn.
    static void OnGuiPass();
};
