#pragma once
#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

// One step of an input script: when it runs and what it does.
struct InputStep {
    enum class When { Frame, LevelTime, AfterPrevious, OnPrinted };
    enum class Action {
        StartLevel,
        TapObject,
        TapScreen,
        DragObject,
        DragScreen,
        Key,
        FrameTime,
        ScreenSize,
        Quit,
        PointerDown,
        PointerMove,
        PointerUp,
        KeyDown,
        KeyUp
    };

    When when = When::Frame;
    long long at = 0;  // a frame number, level milliseconds, or game milliseconds after the step before
    Action action = Action::Key;
    std::string target;        // level name, object name or path, key name
    glm::vec2 screen{0.0f};    // TapScreen, DragScreen, the pointer's steps: pixels from the bottom left;
                               // ScreenSize: width and height
    glm::vec2 to{0.0f};        // DragScreen: where the drag ends; DragObject: the move in pixels
    long long durationMs = 0;  // DragScreen, DragObject: game milliseconds from press to the end point
    float seconds = 0.0f;      // FrameTime
    std::string printed;       // OnPrinted: the start of the line it waits for
    int line = 0;              // its line in the file, for error lines
};

// The steps of an input script file, in file order. Lines:
//   frame <N> <action>   runs at frame N, counted from the first frame played
//   at <ms> <action>     runs once the shift has started and the level clock reaches ms
//   after <ms> <action>  runs once ms of game time have passed since the step before ran (the level
//                        clock holds while a minigame is open, so `at` cannot reach inside one)
//   on "<text>" <action> runs once the game has printed a line starting with <text> since the step before
//                        ran
// with <action> one of: start <level>, tap <object name or path>, tap-at <x> <y>, drag-at <x1> <y1> <x2> <y2>
// <ms> (press at the first point, move straight to the second over ms of game time, release there in the
// next frame), drag <object name or path> <dx> <dy> <ms> (the same from the object's tap point), key <name>,
// and the
// the ones a window's recording writes: frame-time <seconds> (the frames from then on step that long),
// screen <width> <height> (the screen's size from then on), quit (the game quits, as on closing its
// window), and the player's raw input: press-at <x> <y>, move-to <x> <y> (the held pointer's position),
// release-at <x> <y>, key-down <name>, key-up <name>, each going in as it is, in the frame it names. A start
// of a level of the manifest also waits for the game to have started its first location (the world map).
// Blank lines and lines starting with '#' are skipped.
struct InputScript {
    // The last frame a step may name: four and a half hours of a window's recording at 60 frames a second.
    // A run waits for every frame step, so a frame past any run's length would hold it.
    static constexpr long long kMaxFrame = 1'000'000;
    // The longest frame a script may step (the engine's longest): a frame time past it would run the
    // real-time clocks ahead of the game's.
    static constexpr float kLongestFrame = 1.0f / 3.0f;
    // The level clock counts whole milliseconds of frame time: a shorter frame would never move it.
    static constexpr float kShortestFrame = 0.001f;

    std::vector<InputStep> steps;

    // None when the file cannot be read or a line is malformed; each fault is an error line naming the
    // file and the line.
    static std::optional<InputScript> Load(const std::filesystem::path& file);
    static std::optional<InputScript> Parse(const std::string& text, const std::string& where);
};

// At most ten of `names`, the nearest to `wanted` first (those it begins, case aside, then by edit distance;
// ties in their own order), comma-separated; "none" without any. Each distance is found once, between at
// most the first 256 characters of each: names are short, and a script's line or a scene's name may be
// megabytes long.
std::string NearestNames(const std::string& wanted, const std::vector<std::string>& names);
