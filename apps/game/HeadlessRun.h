#pragma once
#include <ostream>
#include <string>

// One headless run of the game: from the first scene of the content's build list, with an input script,
// until the shift routine has ended, the game quits, `frames` frames were played, or the default cap (the
// started level's service duration plus ten minutes) is reached, which is an error line. Prints each
// screen as it shows, the course of the shift, its summary and the frames played to `out`. The
// stored-settings store must be installed and the types registered.
struct HeadlessRun {
    std::string content;
    std::string input;  // empty: the build list's "inputScript", if any
    long long frames = 0;
    float frameTime = 1.0f / 30.0f;
    // After this many frames, print every active object a tap can reach (path and screen point) and stop;
    // -1: never.
    long long listTappableAt = -1;

    // 0 when it played; 1 when the build list, the script or the first scene could not be used.
    int Play(std::ostream& out);

    long long played = 0;
    bool shiftEnded = false;
};
