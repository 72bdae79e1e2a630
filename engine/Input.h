#pragma once
#include <glm/glm.hpp>
#include <set>
#include <string>
#include <vector>

namespace engine {

enum class PointerPhase { Down, Held, Up };

// Pointer, key and back-button input. Tests and input scripts inject events; the runtime moves what was
// injected into the current frame at the frame's start.
class Input {
public:
    // Injection (applied at the start of the next frame).
    void InjectPointerDown(glm::vec2 screenPosition);
    void InjectPointerMove(glm::vec2 screenPosition);
    void InjectPointerUp(glm::vec2 screenPosition);
    void InjectKeyDown(const std::string& key);
    void InjectKeyUp(const std::string& key);
    void InjectBack() { InjectKeyDown("Escape"); }

    // Queries for the current frame.
    bool PointerDown() const { return pointerDown; }
    bool PointerHeld() const { return pointerHeld; }
    bool PointerUp() const { return pointerUp; }
    glm::vec2 PointerPosition() const { return pointerPosition; }
    bool GetKeyDown(const std::string& key) const { return keysDown.count(key) > 0; }
    bool GetKey(const std::string& key) const { return keysHeld.count(key) > 0; }
    bool GetKeyUp(const std::string& key) const { return keysUp.count(key) > 0; }
    bool BackPressed() const { return GetKeyDown("Escape"); }

    glm::vec2 screenSize{1080.0f, 1920.0f};
    bool multiTouchEnabled = true;

    void BeginFrame();

private:
    struct Event {
        enum Kind { Down, Move, Up, KeyDown, KeyUp } kind;
        glm::vec2 position{0.0f};
        std::string key;
    };
    std::vector<Event> queued;
    bool pointerDown = false, pointerHeld = false, pointerUp = false;
    glm::vec2 pointerPosition{0.0f};
    std::set<std::string> keysDown, keysHeld, keysUp;
};

}  // namespace engine
