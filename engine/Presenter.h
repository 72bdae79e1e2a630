#pragma once
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <string>

namespace engine {

class Runtime;

// A press the player made, as a presenter handed it to the input: a primary pointer press at a screen
// point, or a key.
struct PlayerPress {
    enum class Kind { Pointer, Key };
    Kind kind = Kind::Pointer;
    glm::vec2 position{0.0f};  // screen pixels from the bottom left
    std::string key;           // the key's name
};

// Where the frames go. The run loop calls PollInput before each frame and Present once the frame has
// ended; the same frames go to a window, to a picture or nowhere, by the presenter the run is given.
class Presenter {
public:
    virtual ~Presenter() = default;
    // Feeds the platform's input for the coming frame into the runtime's input queue.
    virtual void PollInput(Runtime& runtime) { (void)runtime; }
    // Shows the frame that has just ended.
    virtual void Present(Runtime& runtime) { (void)runtime; }
    // The player asked to close (a window's close button).
    virtual bool CloseRequested() const { return false; }
    // The unscaled seconds the coming frame steps, for a presenter that plays in real time (it waits for
    // the frame's time to come); none: the run steps its fixed frame time.
    virtual std::optional<float> NextFrameTime() { return std::nullopt; }
    // The presses the last PollInput handed to the input.
    virtual std::span<const PlayerPress> Presses() const { return {}; }
};

// Nothing drawn and no input of its own: the run's input comes from its script.
class HeadlessPresenter final : public Presenter {};

}  // namespace engine
