#pragma once
// Development builds only: a release build has no cheats, so prints none of their messages.
#if GAME_DEVELOPMENT
#include <ostream>
#include <string>
#include <vector>

// Prints the on-screen messages of each cheat as it runs: its call line ("Cheat: RepeatLastCheat()"), then
// the messages shown after it in the same frame ("Cheat: No previous cheat"). The other debug messages on
// screen (the achievements' log and the like) are the components' chatter, not something the player did,
// and are left out. Frame() compares the messages shown with those of the frame before: expired ones
// leave from the front, new ones come at the back.
class CheatLog {
public:
    explicit CheatLog(std::ostream& out) : out(out) {}

    void Frame();

private:
    // "Name(values)" where Name is a registered cheat.
    static bool IsCallLine(const std::string& text);

    std::ostream& out;
    // The end times of the messages shown after the last frame, oldest first: a message's identity.
    std::vector<double> shown;
};
#endif
