#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/ui/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

namespace engine {
class Button;
class SceneObject;
class Transform;
}  // namespace engine

namespace KTN {

// A popup with a localized title and message and one button per choice key, calling back with the chosen
// button's index. The choice buttons only call back: closing is the caller's task, except for the first
// button of the whole dialog, which closes it. The buttons are the first button under `buttonsParent` and
// copies of it.
class BasePopupDialog : public PopupBaseWindow {
public:
    ENGINE_TYPE(BasePopupDialog, PopupBaseWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    using OnClick = std::function<void(int)>;

    // Writes to the first plain text component under `o`, inactive ones included.
    virtual void SetText(engine::SceneObject* o, const std::string& text);
    // `choices` must hold at least one key (none: an error line and no buttons).
    virtual void Init(OnClick onClick, const std::string& titleLocalKey, const std::string& messageLocalKey,
                      const std::vector<std::string>& choices);
    virtual void InitButton(const OnClick& onClick, const std::vector<std::string>& choices,
                            engine::SceneObject* buttonObject, int index);

    void SetButtonsInteractable(bool interactable, const std::vector<int>& buttonIndices);
    // Every click listener of the choice buttons goes, then the popup's closing step.
    void OnClosing() override;

    std::string ok = "Ok";
    std::string no = "No";
    std::string yes = "Yes";
    std::string cancel = "Cancel";
    engine::Transform* buttonsParent = nullptr;
    engine::SceneObject* title = nullptr;
    engine::SceneObject* message = nullptr;
    std::vector<engine::Button*> buttons;

protected:
    // The localized title and message, and the first button of the dialog closing it.
    void InitTexts(const std::string& titleLocalKey, const std::string& messageLocalKey);
    // Adds the click listener calling back with `index` and stores the button.
    void ListenToChoice(const OnClick& onClick, engine::Button* button, int index);
};

}  // namespace KTN
