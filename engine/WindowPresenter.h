#pragma once
#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/Presenter.h"
#include "engine/SoftwareRasterizer.h"

namespace engine {

// Plays in an SDL2 window: the software rasterizer's picture of each frame, uploaded once a frame to a
// texture that the window shows scaled to its size; the mouse's left button and the first finger of a
// touch screen as the primary pointer, the keyboard's keys ("Escape" is the back key) and typed text as
// input; the window's close button as a request to close. The window opens at the screen's size,
// shrunk to fit the display; a resize sets the screen to the window's size at that scale. Frames are
// paced to the frame rate the game asks for (Screen::targetFrameRate, 60 by default), each stepping the
// real time it took when the machine falls behind.
//
// The input handed to a frame is what a touch screen and the input scripts give: one press a frame (a
// pointer press or a key press), and a press's release no sooner than the next frame, so that a recording
// of the presses, frame by frame, replays to the same result. The pointer moves only while it is held, as
// a finger does.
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
    std::optional<float> NextFrameTime() override;
    std::span<const PlayerPress> Presses() const override { return presses; }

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
    std::vector<PlayerPress> presses;
    bool pointerHeld = false;
    long long finger = -1;  // the touch that is the pointer, or none
    bool closeRequested = false;
    SoftwareRasterizer rasterizer;
    Picture picture;

    using Clock = std::chrono::steady_clock;
    bool paced = false;
    Clock::time_point due, lastStart;
};

}  // namespace engine
