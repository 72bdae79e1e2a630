#pragma once
#include <glm/vec2.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "InputScript.h"

class LevelBalancing;
class LevelComposition;
namespace engine {
class Runtime;
class Transform;
}  // namespace engine

// Plays an input script's steps in file order, each once its time has come: taps go in as a pointer down
// in one frame and up in the next, keys likewise, so they take the player's path through the event system
// and the pointer manager. A named tap aims at an interface element's rect centre through its canvas, at
// any other object's position through the plane projection and the main camera. A frame-time or screen
// step, and a recording's raw press, move and release, take effect as they come due, beside the frame's
// one action step. Call Before() ahead of every
// frame.
class ScriptPlayer {
public:
    enum class Pending { None, Pointer, Key };

    ScriptPlayer(engine::Runtime& runtime, InputScript script, std::string where);
    ~ScriptPlayer();
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    // Releases last frame's taps and keys, then runs every step now due. `frame` counts the frames
    // played, from 0.
    void Before(long long frame);
    bool Done() const { return next >= script.steps.size() && pending == Pending::None && !drag; }
    // A line the game printed: an `on` step waiting for a line that starts so becomes due.
    void Printed(const std::string& line);
    // The service duration of the level started last (by the script, or by the game when its shift
    // starts), in ms; none before.
    std::optional<int> StartedServiceDuration() const { return serviceDuration; }
    // A step could not be played (its error line is written): the run stops.
    bool Failed() const { return failed; }

    // Every active object a tap can reach: its path from its root and its screen point.
    struct Tappable {
        std::string path;
        glm::vec2 screen{0.0f};
    };
    static std::vector<Tappable> ListTappable(engine::Runtime& runtime);
    // The screen point a tap on the object aims at: an interface element's rect centre through its canvas,
    // any other object's position through the plane projection and the main camera; none without the
    // camera.
    static std::optional<glm::vec2> ScreenPointOf(const engine::Transform& transform);
    // The frame time the script asked for last; none before it asks.
    std::optional<float> FrameTime() const { return frameTime; }
    // The frame of the script's last frame step (0 without one), and whether a quit step is still to come.
    long long LastFrameStep() const { return lastFrameStep; }
    bool QuitAhead() const { return next < lastQuit; }
    // A level start step is still to come: the run plays on past the shift that has ended.
    bool StartAhead() const { return next < lastStart; }
    // The next step waits on a printed line or on game time, not on a shift's clock: the run plays on past
    // the shift that has ended for it (the taps on the world map that start the next level), and for the
    // release of its last tap.
    bool OffClockStepAhead() const;
    // What the next step waits for, with the script's file and line ("the input script demo.txt, line 12,
    // waits for a printed line starting with ..."); none when every step has run.
    std::optional<std::string> Waiting() const;
    // The frame at which the last level start step ran (0 before one).
    long long StartedAtFrame() const { return startedAtFrame; }

private:
    bool Due(const InputStep& step, long long frame) const;
    // A shift of another level than the script started (the game started it, from the world map): `at`
    // steps count on its clock from now on.
    void OnStartOfShift(LevelComposition* composition);
    void Run(const InputStep& step);
    void StartLevel(const InputStep& step);
    void TapObject(const InputStep& step);
    void DragObject(const InputStep& step);
    // The active object at the step's path; none, with the step's error line, when there is none.
    engine::Transform* FindTarget(const InputStep& step, const char* verb);
    // A pointer down at `from` now; then one move a frame along the line to `to` over `ms` of game time, and
    // the up there in the frame after it is reached.
    void StartDrag(glm::vec2 from, glm::vec2 to, long long ms);
    // Moves the dragging pointer on; true while the drag holds the frame.
    bool AdvanceDrag();
    // A pointer down at the screen point now, its up at the next frame.
    void Press(glm::vec2 screen);
    void Error(const InputStep& step, const std::string& reason) const;

    engine::Runtime& runtime;
    InputScript script;
    std::string where;
    size_t next = 0;
    // The waiting `on` step's line has been printed since the step before ran.
    bool printedSeen = false;
    // What to release at the next frame: a pointer up at `pendingAt`, or a key up.
    Pending pending = Pending::None;
    glm::vec2 pendingAt{0.0f};
    std::string pendingKey;
    std::optional<int> serviceDuration;
    mutable bool failed = false;
    std::optional<float> frameTime;
    long long lastFrameStep = 0;
    size_t lastQuit = 0;   // one past the last quit step; 0 without one
    size_t lastStart = 0;  // one past the last level start step; 0 without one
    // The level the last start step started, or the game since: `at` steps count on its shift's clock only.
    const LevelBalancing* startedLevel = nullptr;
    long long startedAtFrame = 0;
    long long frameNow = 0;
    struct Drag {
        glm::vec2 from{0.0f};
        glm::vec2 to{0.0f};
        double seconds = 0.0;
        double startTime = 0.0;
    };
    std::optional<Drag> drag;
    // The game time, in seconds, at which the last step ran (0 before any).
    double lastStepTime = 0.0;
};
