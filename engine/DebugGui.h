#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Rect.h"

namespace engine {

class Texture;

// The least of the debug interface: labels drawn during the OnGuiPass of a frame. Headless, a label is a
// record that tests and a presenter read for the frame it was drawn in.
namespace DebugGui {

// How a label is drawn: its text colour, a background texture (none: no background), a font size (0: the
// default) and whether colour and size markup is read.
struct LabelStyle {
    Color textColor = Color::white;
    const Texture* background = nullptr;
    int fontSize = 0;
    bool richText = false;
};

// The controls of the debug interface that answer the pointer, recorded as drawn.
enum class ControlKind { Button, Toggle, HorizontalSlider };
struct DrawnControl {
    ControlKind kind;
    Rect position;
    std::string text;
    float value = 0.0f;
};

struct DrawnLabel {
    Rect position;
    std::string text;
    LabelStyle style;
};

// The label style of the debug interface, as a caller would start from it.
LabelStyle DefaultLabelStyle();
void Label(const Rect& position, std::string_view text, const LabelStyle& style = DefaultLabelStyle());
// The labels drawn in the current frame, in drawing order.
std::vector<DrawnLabel> LabelsThisFrame();

// The height a label of that style needs for the text: one line per line of text (no wrapping), each the
// font size (the default 13 for 0) and 4 pixels.
float CalcHeight(const LabelStyle& style, std::string_view text);
// A 1 x 1 texture of one colour, made once per colour and runtime.
const Texture* SolidTexture(const Color& color);

// Interface rectangles are in pixels from the top-left of the screen. A button answers true in the frame the
// pointer went down inside it; a toggle flips its value then; a slider takes the value under a held pointer,
// between its left and right values.
bool Button(const Rect& position, std::string_view text);
bool Toggle(const Rect& position, bool value, std::string_view text);
float HorizontalSlider(const Rect& position, float value, float leftValue, float rightValue);
// The controls drawn in the current frame, in drawing order.
std::vector<DrawnControl> ControlsThisFrame();

}  // namespace DebugGui

}  // namespace engine
