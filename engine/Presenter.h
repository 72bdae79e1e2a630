#pragma once
#include <glm/vec2.hpp>
#include <span>
#include <string>

namespace engine {

class Runtime;

// What the player did in one step, as a presenter handed it to the input: the primary pointer pressed,
// moved while held, or released at a screen point, or a key pressed or released.
struct PlayerInput {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
    Kind kind = Kind::PointerDown;
    glm::vec2 position{0.0f};  // screen pixels from the bottom left
    std::string key;           // the key's name
};

// Where the frames go. The run steps the game with its fixed frame time; before each step it calls Pace,
// then PollInput, and after it Present when Pace asked for the frame to be shown; the same steps go to a
// window, to a picture or nowhere, by the presenter the run is given.
class Presenter {
public:
    virtual ~Presenter() = default;
    // Feeds the platform's input for the coming step into the runtime's input queue.
    virtual void PollInput(Runtime& runtime) { (void)runtime; }
    // Shows the state the last step left.
    virtual void Present(Runtime& runtime) { (void)runtime; }
    // The player asked to close (a window's close button).
    virtual bool CloseRequested() const { return false; }
    // For a presenter that plays in real time: waits until a step of `seconds` is due on its clock.
    // Answers whether to show the frame after it (a presenter behind its clock steps on without drawing,
    // to catch up).
    virtual bool Pace(float seconds) {
        (void)seconds;
        return true;
    }
    // What the last PollInput handed to the input, in the order it went in.
    virtual std::span<const PlayerInput> Inputs() const { return {}; }
};

// Nothing drawn and no input of its own: the run's input comes from its script.
class HeadlessPresenter final : public Presenter {};

}  // namespace engine
