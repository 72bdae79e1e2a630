#pragma once
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/TextAnchor.h"

namespace engine {

class Texture;

// The immediate-mode debug interface drawn during OnGuiPass. With the runtime's debug interface on, each
// frame runs the hook once per pass: a layout pass, one pass per input event of the frame (pointer down,
// each key down, the typed text, each key up, pointer up), then a repaint pass. Controls answer the event
// of their pass and are recorded in the repaint pass, so tests and a presenter read each control once.
// Called outside a pass (no current event), controls answer the frame's pointer and are recorded at once.
//
// Interface rectangles are in pixels from the top-left of the screen, before the GUI matrix and the
// offset of the scroll view they are in; recorded positions are on the screen.
namespace DebugGui {

// How a control is drawn: text colour and background of its normal and pressed states, a font size (0:
// the default 13), fixed sizes (0: measured), whether colour and size markup is read, where the text sits,
// whether text beyond the rectangle shows (`overflow`) or is clipped, and the space around and inside it.
struct Style {
    Color textColor = Color::white;
    const Texture* background = nullptr;
    int fontSize = 0;
    bool richText = false;
    float fixedWidth = 0.0f;
    float fixedHeight = 0.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool overflow = false;
    float border = 0.0f;
    float padding = 0.0f;
    float margin = 0.0f;
    Color pressedTextColor = Color::white;
    const Texture* pressedBackground = nullptr;
};
using LabelStyle = Style;

// The runtime's skin: the styles controls start from. Copy a style to change it for one use.
struct Skin {
    Style label;
    Style box;
    Style button;
    Style textField;
    Style horizontalScrollbar;
    Style horizontalScrollbarThumb;
    Style verticalScrollbar;
    Style verticalScrollbarThumb;
};
Skin& CurrentSkin();
// The label style of the skin, as a caller would start from it.
LabelStyle DefaultLabelStyle();

// ---- Passes and events
enum class EventType { Layout, MouseDown, MouseUp, KeyDown, KeyUp, Repaint };
struct Event {
    EventType type = EventType::Layout;
    // The key's name for key events ("Return", "KeypadEnter", "Escape" ...); empty for typed text.
    std::string keyCode;
    // The text typed, for the key-down event that carries it.
    std::string character;
    // The pointer in interface pixels (from the top-left).
    glm::vec2 mousePosition{0.0f};
    bool IsKey() const { return type == EventType::KeyDown || type == EventType::KeyUp; }
};
// The event of the pass running now; none outside a pass.
const Event* CurrentEvent();
// Runs `pass` once for every pass of this frame (see above). The runtime calls it when its debug
// interface is on.
void RunPasses(void (*pass)(void* context), void* context);

// The GUI matrix maps interface pixels to the screen; identity at the start of each pass.
const glm::mat4& Matrix();
void SetMatrix(const glm::mat4& matrix);

// ---- Automatic layout
// Items laid out one after the other: left to right in a horizontal group, top to bottom in a vertical
// one (the outermost level is vertical). A group takes the size of what it holds. Flexible space takes
// what its group's area leaves over, shared with the group's other flexible spaces, as the layout pass
// measured it.
void BeginHorizontal();
void EndHorizontal();
void BeginVertical();
void EndVertical();
void FlexibleSpace();
// The next item's rectangle for the text in the style: the style's fixed sizes, else the text's measured
// size, its width at most `maxWidth` (0: no limit).
Rect GetRect(std::string_view text, const Style& style, float maxWidth = 0.0f);
// A scroll view of `width` x `height` pixels laid out as one item; what is laid out inside starts at its
// top-left, moved by the scroll position. The bars take their thickness from the bar styles' fixed height
// (horizontal) and fixed width (vertical). Returns the scroll position, which only a presenter changes.
glm::vec2 BeginScrollView(glm::vec2 scrollPosition, float width, float height, const Style& horizontalBar,
                          const Style& verticalBar, const Style& horizontalThumb, const Style& verticalThumb);
void EndScrollView();

// ---- Measuring
// The size a text needs in the style: each character (markup left out when the style reads it) is 0.55
// of the font size wide; the height is CalcHeight; the padding adds on every side.
glm::vec2 CalcSize(const Style& style, std::string_view text);
// The height a label of that style needs for the text: one line per line of text (no wrapping), each the
// font size (the default 13 for 0) and 4 pixels.
float CalcHeight(const Style& style, std::string_view text);
// A 1 x 1 texture of one colour, made once per colour and runtime.
const Texture* SolidTexture(const Color& color);

// ---- Controls
void Label(const Rect& position, std::string_view text, const Style& style = DefaultLabelStyle());
void DrawTexture(const Rect& position, const Texture* texture);
// A button answers true when the pointer went down inside it (in its pass); a toggle flips its value then;
// a slider takes the value under a held pointer, between its left and right values.
bool Button(const Rect& position, std::string_view text);
bool Button(const Rect& position, std::string_view text, const Style& style);
bool Toggle(const Rect& position, bool value, std::string_view text);
float HorizontalSlider(const Rect& position, float value, float leftValue, float rightValue);
// Names the next control, for keyboard focus.
void SetNextControlName(std::string_view name);
// Gives keyboard focus to the control of that name (empty: none). Focus lasts until changed.
void FocusControl(std::string_view name);
const std::string& GetNameOfFocusedControl();
// A one-line text field: while it has keyboard focus, typed text is added and Backspace takes the last
// character back; a press inside it gives it focus. Returns the edited text.
std::string TextField(const Rect& position, std::string_view text, const Style& style);

// ---- What was drawn
enum class ControlKind { Button, Toggle, HorizontalSlider, TextField, Texture };
struct DrawnControl {
    ControlKind kind;
    Rect position;
    std::string text;
    float value = 0.0f;
    int fontSize = 0;
    std::string name;
};
struct DrawnLabel {
    Rect position;
    std::string text;
    Style style;
};
struct DrawnScrollView {
    Rect position;
    glm::vec2 scrollPosition{0.0f};
    Style horizontalBar, verticalBar, horizontalThumb, verticalThumb;
};
// What the current frame drew, in drawing order.
std::vector<DrawnLabel> LabelsThisFrame();
std::vector<DrawnControl> ControlsThisFrame();
std::vector<DrawnScrollView> ScrollViewsThisFrame();

}  // namespace DebugGui

}  // namespace engine
