#include "engine/Input.h"

namespace engine {

void Input::InjectPointerDown(glm::vec2 p) {
    queued.push_back({Event::Down, p, {}});
}
void Input::InjectPointerMove(glm::vec2 p) {
    queued.push_back({Event::Move, p, {}});
}
void Input::InjectPointerUp(glm::vec2 p) {
    queued.push_back({Event::Up, p, {}});
}
void Input::InjectKeyDown(const std::string& key) {
    queued.push_back({Event::KeyDown, {}, key});
}
void Input::InjectKeyUp(const std::string& key) {
    queued.push_back({Event::KeyUp, {}, key});
}

void Input::BeginFrame() {
    pointerDown = false;
    pointerUp = false;
    keysDown.clear();
    keysUp.clear();
    // One pointer transition per frame, as a touch screen delivers them; the rest waits for later frames.
    size_t consumed = 0;
    bool pointerChanged = false;
    for (; consumed < queued.size(); ++consumed) {
        Event& e = queued[consumed];
        bool isPointer = e.kind == Event::Down || e.kind == Event::Up;
        if (isPointer && pointerChanged) break;
        switch (e.kind) {
            case Event::Down:
                pointerDown = true;
                pointerHeld = true;
                pointerPosition = e.position;
                pointerChanged = true;
                break;
            case Event::Move:
                pointerPosition = e.position;
                break;
            case Event::Up:
                pointerUp = true;
                pointerHeld = false;
                pointerPosition = e.position;
                pointerChanged = true;
                break;
            case Event::KeyDown:
                keysDown.insert(e.key);
                keysHeld.insert(e.key);
                break;
            case Event::KeyUp:
                keysUp.insert(e.key);
                keysHeld.erase(e.key);
                break;
        }
    }
    queued.erase(queued.begin(), queued.begin() + static_cast<long>(consumed));
    // Keys pressed by a script with no release are released the next frame.
}

}  // namespace engine
