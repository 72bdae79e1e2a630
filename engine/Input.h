#pragma once
#include <glm/glm.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class PointerPhase { Down, Held, Up };
// The primary button is a touch or the left mouse button; the secondary one the right mouse button.
enum class PointerButton { Primary, Secondary };

// Pointer, key and back-button input. Tests and input scripts inject events; the runtime moves what was
// injected into the current frame at the frame's start. Keys are named ("Escape" is the back key,
// "Return", "Space", "F1" to "F12", "A" to "Z", "0" to "9", arrows ...); asking for a name that is not a
// key answers false with an error line, once per name.
class Input {
public:
    // Injection (applied at the start of the next frame).
    void InjectPointerDown(glm::vec2 screenPosition, PointerButton button = PointerButton::Primary);
    void InjectPointerMove(glm::vec2 screenPosition);
    void InjectPointerUp(glm::vec2 screenPosition, PointerButton button = PointerButton::Primary);
    void InjectKeyDown(const std::string& key);
    void InjectKeyUp(const std::string& key);
    void InjectBack() { InjectKeyDown("Escape"); }
    // Text typed on the keyboard, delivered in the next frame.
    void InjectText(std::string_view text);

    // Queries for the current frame.
    bool PointerDown(PointerButton button = PointerButton::Primary) const;
    bool PointerHeld(PointerButton button = PointerButton::Primary) const;
    bool PointerUp(PointerButton button = PointerButton::Primary) const;
    glm::vec2 PointerPosition() const { return pointerPosition; }
    bool GetKeyDown(const std::string& key) const;
    bool GetKey(const std::string& key) const;
    bool GetKeyUp(const std::string& key) const;
    bool BackPressed() const { return GetKeyDown("Escape"); }
    // A held-key axis: "Horizontal" is RightArrow or D (+1) against LeftArrow or A (-1), "Vertical" is
    // UpArrow or W against DownArrow or S; both sides held give 0. Another name answers 0 with an error line,
    // once per name.
    float GetAxis(std::string_view axis) const;
    // The text typed this frame.
    const std::string& inputString() const { return typed; }
    // The names of the keys that went down, and up, this frame.
    const std::set<std::string>& KeysDownThisFrame() const { return keysDown; }
    const std::set<std::string>& KeysUpThisFrame() const { return keysUp; }
    static bool IsKeyName(std::string_view key);

    // The rendering size of the screen; it lives in Screen, read and written here as a 2D vector.
    class ScreenSize {
    public:
        ScreenSize() = default;
        ScreenSize(const ScreenSize&) = delete;
        operator glm::vec2() const;
        ScreenSize& operator=(glm::vec2 size);
    };
    ScreenSize screenSize;
    bool multiTouchEnabled = true;
    // Whether the system's pointer cursor should show (the search minigame hides it; tests read it).
    bool cursorVisible = true;
    // The device has a touch screen (phones); desktops answer false.
    bool touchSupported = true;

    void BeginFrame();

private:
    struct Event {
        enum Kind { Down, Move, Up, KeyDown, KeyUp, Text } kind;
        glm::vec2 position{0.0f};
        std::string key;  // the key's name, or the typed text
        PointerButton button = PointerButton::Primary;
    };
    struct ButtonState {
        bool down = false, held = false, up = false;
    };
    const ButtonState& Button(PointerButton button) const { return buttons[static_cast<int>(button)]; }
    bool Known(const std::string& key) const;

    std::vector<Event> queued;
    ButtonState buttons[2];
    glm::vec2 pointerPosition{0.0f};
    std::set<std::string> keysDown, keysHeld, keysUp;
    std::string typed;
    mutable std::set<std::string, std::less<>> reportedNames;
};

}  // namespace engine
