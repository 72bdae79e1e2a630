/*
 * Turns injected events into the input state of one frame. The Inject methods only append to
 * `queued`; BeginFrame clears the last frame's transitions and applies events in the order they
 * came, and the queries read the result until the next BeginFrame. Held buttons, held keys and the
 * pointer position carry over between frames, while downs, ups and typed text last one frame.
 */
#include "engine/Input.h"

#include <algorithm>
#include <array>

#include "engine/KeyNames.h"
#include "engine/Log.h"
#include "engine/Screen.h"

namespace engine {

namespace {
// Named keys beside the letters, digits and function keys.
constexpr std::array<std::string_view, 30> kNamedKeys = {
    "Escape",       "Return",  "Space",     "Backspace",   "Tab",        "Delete",
    "Insert",       "Home",    "End",       "PageUp",      "PageDown",   "LeftArrow",
    "RightArrow",   "UpArrow", "DownArrow", "LeftShift",   "RightShift", "LeftControl",
    "RightControl", "LeftAlt", "RightAlt",  "KeypadEnter", "Minus",      "Equals",
    "Comma",        "Period",  "Slash",     "Semicolon",   "Quote",      "BackQuote"};
}  // namespace

// Takes one capital letter or digit, F1 to F12, or an entry of kNamedKeys, all case-sensitive.
// "F12" is read as 1, then 1 * 10 + 2 = 12; "F13" is out of range and "F01" fails on its leading
// zero.
bool Input::IsKeyName(std::string_view key) {
    if (key.size() == 1) return (key[0] >= 'A' && key[0] <= 'Z') || (key[0] >= '0' && key[0] <= '9');
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F') {
        int number = 0;
        for (char c : key.substr(1)) {
            if (c < '0' || c > '9') return false;
            number = number * 10 + (c - '0');
        }
        return key[1] != '0' && number >= 1 && number <= 12;
    }
    return std::find(kNamedKeys.begin(), kNamedKeys.end(), key) != kNamedKeys.end();
}

// Must list exactly what IsKeyName accepts; a new kind of key has to be added to both, while a new
// entry in kNamedKeys reaches both by itself.
std::vector<std::string> KeyNames() {
    std::vector<std::string> names;
    for (char c = 'A'; c <= 'Z'; ++c) names.emplace_back(1, c);
    for (char c = '0'; c <= '9'; ++c) names.emplace_back(1, c);
    for (int number = 1; number <= 12; ++number) names.push_back("F" + std::to_string(number));
    names.insert(names.end(), kNamedKeys.begin(), kNamedKeys.end());
    return names;
}

bool Input::Known(const std::string& key) const {
    if (IsKeyName(key)) return true;
    // The insert succeeds only the first time, which limits the error to one line per name even
    // when a query is repeated each frame. The set is mutable because the const queries come
    // through here.
    if (reportedNames.insert(key).second) Debug::LogError("Input key named '" + key + "' is not a key");
    return false;
}

void Input::InjectPointerDown(glm::vec2 p, PointerButton button) {
    queued.push_back({Event::Down, p, {}, button});
}
void Input::InjectPointerMove(glm::vec2 p) {
    queued.push_back({Event::Move, p, {}});
}
void Input::InjectPointerUp(glm::vec2 p, PointerButton button) {
    queued.push_back({Event::Up, p, {}, button});
}
void Input::InjectKeyDown(const std::string& key) {
    // An unknown name is dropped here, so the key sets hold only valid names.
    if (Known(key)) queued.push_back({Event::KeyDown, {}, key});
}
void Input::InjectKeyUp(const std::string& key) {
    if (Known(key)) queued.push_back({Event::KeyUp, {}, key});
}
void Input::InjectText(std::string_view text) {
    // The text travels in the event's `key` field and is not checked against the key names.
    queued.push_back({Event::Text, {}, std::string(text)});
}

bool Input::PointerDown(PointerButton button) const {
    return Button(button).down;
}
bool Input::PointerHeld(PointerButton button) const {
    return Button(button).held;
}
bool Input::PointerUp(PointerButton button) const {
    return Button(button).up;
}
bool Input::GetKeyDown(const std::string& key) const {
    return Known(key) && keysDown.count(key) > 0;
}
bool Input::GetKey(const std::string& key) const {
    return Known(key) && keysHeld.count(key) > 0;
}
bool Input::GetKeyUp(const std::string& key) const {
    return Known(key) && keysUp.count(key) > 0;
}

float Input::GetAxis(std::string_view axis) const {
    // Either key of a side counts as 1, and both together still do: RightArrow with D gives 1, and
    // adding A brings the axis to 0.
    const auto held = [this](const char* first, const char* second) {
        return keysHeld.count(first) > 0 || keysHeld.count(second) > 0 ? 1.0f : 0.0f;
    };
    if (axis == "Horizontal") return held("RightArrow", "D") - held("LeftArrow", "A");
    if (axis == "Vertical") return held("UpArrow", "W") - held("DownArrow", "S");
    if (reportedNames.insert(std::string(axis)).second)
        Debug::LogError("Input axis '" + std::string(axis) + "' is not set up");
    return 0.0f;
}

Input::ScreenSize::operator glm::vec2() const {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Input::ScreenSize& Input::ScreenSize::operator=(glm::vec2 size) {
    // The fractions are cut off, so 1279.9 becomes 1279, and the current full-screen setting is
    // passed on unchanged.
    Screen::SetResolution(static_cast<int>(size.x), static_cast<int>(size.y), Screen::fullScreen());
    return *this;
}

void Input::BeginFrame() {
    // Only the transitions are reset; `held` stays until an Up event clears it.
    for (ButtonState& b : buttons) b.down = b.up = false;
    keysDown.clear();
    keysUp.clear();
    typed.clear();
    // One pointer transition per frame, as a touch screen delivers them; the rest waits for later frames.
    size_t consumed = 0;
    bool pointerChanged = false;
    for (; consumed < queued.size(); ++consumed) {
        Event& e = queued[consumed];
        bool isPointer = e.kind == Event::Down || e.kind == Event::Up;
        // Stops before the second press or release of either button. With Down, Move, Up queued,
        // this frame takes Down and Move and the next takes Up, so a quick tap is seen as both.
        // Keys and text queued behind the waiting event wait as well, which keeps the order.
        if (isPointer && pointerChanged) break;
        ButtonState& button = buttons[static_cast<int>(e.button)];
        switch (e.kind) {
            case Event::Down:
                button.down = true;
                button.held = true;
                pointerPosition = e.position;
                pointerChanged = true;
                break;
            case Event::Move:
                // A move is no transition, so many can be taken in one frame and the last position
                // stands.
                pointerPosition = e.position;
                break;
            case Event::Up:
                button.up = true;
                button.held = false;
                pointerPosition = e.position;
                pointerChanged = true;
                break;
            case Event::KeyDown:
                // Key events are not limited to one per frame. A press and release taken together
                // leave the key in both `keysDown` and `keysUp` but not in `keysHeld`, so
                // GetKeyDown answers true while GetKey answers false.
                keysDown.insert(e.key);
                keysHeld.insert(e.key);
                break;
            case Event::KeyUp:
                keysUp.insert(e.key);
                keysHeld.erase(e.key);
                break;
            case Event::Text:
                typed += e.key;
                break;
        }
    }
    // Removes just the events applied; the rest stay at the front for the next frame.
    queued.erase(queued.begin(), queued.begin() + static_cast<long>(consumed));
}

}  // namespace engine
