#pragma once
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Random.h"

namespace engine {
class AudioOutput;
class Presenter;
class Runtime;
}  // namespace engine

// A picture a run writes: what the screen shows once `frame` frames have been played.
struct Screenshot {
    long long frame = 0;
    std::string file;
};

// One run of the game: from the first scene of the content's build list, with an input script, until the
// shift routine has ended, the game quits, `frames` frames were played, or the default cap (the last
// started level's service duration plus ten minutes from its start, or the script's last frame step if that
// is later) is reached, which is an error line. A script with a quit or a level start still to come plays
// on past the shift's end. Prints each screen as it shows, the course of each shift, its summary and the
// frames played to `out`. The
// stored-settings store must be installed and the types registered.
//
// The frames go to `presenter` when one is given (a window), which feeds the input and may pace the
// frames; `screenshots` are drawn offscreen, with or without it.
struct HeadlessRun {
    std::string content;
    std::string input;  // empty: the build list's "inputScript", if any (none for a window)
    long long frames = 0;
    float frameTime = 1.0f / 30.0f;
    // After this many frames, print every active object a tap can reach (path and screen point) and stop;
    // -1: never.
    long long listTappableAt = -1;
    uint32_t seed = engine::Random::kDefaultSeed;  // seeds the runtime's source of gameplay draws
    engine::Presenter* presenter = nullptr;
    std::vector<Screenshot> screenshots;
    // A window's play: the player plays instead of the build list's script; without an input script, with
    // no cap, past the shift's end until the window closes or the game quits.
    bool window = false;
    // Writes the presenter's input to this file as an input script (see InputRecorder).
    std::string record;
    // The stored-settings file the run plays on, said first ("Store: <file>, new", or what it holds of
    // an earlier play: the levels' stars and the gold); empty: nothing is said.
    std::string storeFile;
    bool storeIsNew = false;
    // Where the game's sound goes (the window's audio device, a WAV file): every frame's mix, from the
    // first frame on. None: nothing is mixed.
    engine::AudioOutput* audio = nullptr;

    HeadlessRun();
    HeadlessRun(std::string content, std::string input, long long frames, float frameTime);
    ~HeadlessRun();

    // 0 when it played; 1 when the build list, the script, a screenshot's folder, the recording or the
    // first scene could not be used.
    int Play(std::ostream& out);

    // The same, a frame at a time (for tests): Start; Frame until it answers false; Finish, which answers
    // what Play would.
    bool Start(std::ostream& out);
    bool Frame();
    int Finish();
    // The run's runtime between Start and Finish.
    engine::Runtime* runtime() const;

    long long played = 0;
    bool shiftEnded = false;

private:
    struct State;
    std::unique_ptr<State> state;
};
