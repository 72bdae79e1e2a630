#pragma once
#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/Presenter.h"
#include "engine/SoftwareRasterizer.h"

namespace engine {

// Plays in an SDL2 window: the software rasterizer's picture of the latest step, uploaded to a texture
// that the window shows scaled to its size; the mouse's left button and the first finger of a touch
// screen as the primary pointer, the keyboard's keys ("Escape" is the back key) and typed text as input;
// the window's close button as a request to close. The window opens at the screen's size, shrunk to fit
// the display; a resize sets the screen to the window's size at that scale.
//
// The game steps its fixed frame time, as headless, on the window's real clock: each step when it is due.
// A step that runs late is not drawn while the next one is already due, up to kMaxUndrawn steps in a row;
// the window falls more than kMaxBehind steps behind only on a stalled machine, and then lets that real
// time go rather than rushing the game through it. So the game's course is the steps, never the clock.
//
// The input handed to a step is what a touch screen and the input scripts give: one press a step (a
// pointer press or a key press), a release no sooner than the step after its press, and the pointer's
// last position of the step while it is held, as a finger's; so a recording of the inputs, step by step,
// replays to the same result.
//
// Built into its own library, which only the executable and its window test link; SDL itself is loaded when
// a window is opened, so a headless run never loads it.
class WindowPresenter : public Presenter {
public:
    ~WindowPresenter() override;
    WindowPresenter(const WindowPresenter&) = delete;
    WindowPresenter& operator=(const WindowPresenter&) = delete;

    // Loads SDL and starts its video, with a window titled `title` to open on the first frame; none when
    // the SDL library cannot be loaded or there is no display to show a window on (LastError says why).
    static std::unique_ptr<WindowPresenter> Open(const std::string& title);
    static const std::string& LastError();
    // Whether the SDL library was found (a failed Open then had no display).
    static bool LibraryLoaded();

    void PollInput(Runtime& runtime) override;
    void Present(Runtime& runtime) override;
    bool CloseRequested() const override { return closeRequested; }
    bool Pace(float seconds) override;
    std::span<const PlayerInput> Inputs() const override { return inputs; }

    static constexpr int kMaxUndrawn = 4;
    static constexpr int kMaxBehind = 8;

    // Between the window's points (from its top left) and the screen's pixels (from the bottom left).
    glm::vec2 WindowToScreen(glm::vec2 window) const;
    glm::vec2 ScreenToWindow(glm::vec2 screen) const;
    // The SDL window's id, for events sent to it.
    unsigned WindowId() const;

private:
    struct Event {
        enum Kind { Down, Move, Up, KeyDown, KeyUp, Text, Resize } kind;
        glm::vec2 position{0.0f};  // screen pixels; Resize: the window's new size
        std::string key;           // key name or typed text
    };
    struct Sdl;
    explicit WindowPresenter(std::string title);
    void OpenWindow();
    void Translate(const void* sdlEvent);
    // Hands the waiting events that belong to this frame to the input.
    void Deliver(Runtime& runtime);

    std::unique_ptr<Sdl> sdl;
    std::string title;
    float scale = 1.0f;  // window points per screen pixel
    int windowWidth = 0, windowHeight = 0;
    std::deque<Event> waiting;
    std::vector<PlayerInput> inputs;
    bool pointerHeld = false;
    long long finger = -1;  // the touch that is the pointer, or none
    bool closeRequested = false;
    SoftwareRasterizer rasterizer;
    Picture picture;

    using Clock = std::chrono::steady_clock;
    bool paced = false;
    Clock::time_point due;  // when the coming step is due
    int undrawn = 0;        // steps in a row not drawn
};

}  // namespace engine
