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

// How a label is drawn: its text colour and a background texture (none: no background).
struct LabelStyle {
    Color textColor = Color::white;
    const Texture* background = nullptr;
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

}  // namespace DebugGui

}  // namespace engine
