#pragma once
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
}  // namespace engine
class MiniGameWindow;

// The tappable check box of the form minigames: an empty box until tapped, then its marks; every tap is
// reported to its window's NodeClick.
class CheckInNode : public engine::Component {
public:
    ENGINE_TYPE(CheckInNode, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    // The window it reports to, the empty box shown, and one more click listener on the button.
    void Init(MiniGameWindow* minigame);
    // Checked, the marks shown, and the window told; the button stays as it is.
    void OnClick();
    void DisableSign();
    // Moves the check box graphics along Y.
    void ShiftCheckBox(float value);
    // The check box graphics under the parent, at its origin.
    void ShiftCheckBox(engine::RectTransform* parent);
    // The sign and the box's rectangle under the parent.
    void ShiftMarks(engine::RectTransform* parent);

    engine::RectTransform* Rect = nullptr;
    engine::SceneObject* CheckBoxHint = nullptr;
    engine::SceneObject* Sign = nullptr;
    engine::SceneObject* TopSign = nullptr;
    engine::RectTransform* CheckInBoxRect = nullptr;
    engine::Button* Button = nullptr;
    bool LongSign = false;
    engine::RectTransform* CheckBoxRect = nullptr;
    bool Checked = false;
    MiniGameWindow* game = nullptr;
};
