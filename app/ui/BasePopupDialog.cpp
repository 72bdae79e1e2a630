/*
 * Fills a dialog from localization keys and wires its buttons to a callback. Init sets the texts,
 * takes the first button under the parent as the template, and passes it and its copies through
 * InitButton, which labels them and leaves the listener to ListenToChoice. The `buttons` vector,
 * indexed like the choices, is what SetButtonsInteractable and OnClosing later work on.
 */
#include "app/ui/BasePopupDialog.h"

#include "app/localization/Localization.h"
#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"

namespace KTN {

void BasePopupDialog::Describe(engine::FieldVisitor& visitor) {
    PopupBaseWindow::Describe(visitor);
    visitor.Field("ok", ok);
    visitor.Field("no", no);
    visitor.Field("yes", yes);
    visitor.Field("cancel", cancel);
    visitor.Field("buttonsParent", buttonsParent);
    visitor.Field("title", title);
    visitor.Field("message", message);
}

void BasePopupDialog::SetText(engine::SceneObject* o, const std::string& text) {
    if (!o) return;
    if (auto* label = o->GetComponentInChildren<engine::Text>(true)) label->text = text;
}

void BasePopupDialog::Init(OnClick onClick, const std::string& titleLocalKey,
                           const std::string& messageLocalKey, const std::vector<std::string>& choices) {
    // Sized before any button is wired, since ListenToChoice writes `buttons[index]` without
    // growing the vector. A slot stays null when its button is not found.
    buttons.assign(choices.size(), nullptr);
    // Comes before the checks, so a dialog without choices still gets its texts and its closing
    // button.
    InitTexts(titleLocalKey, messageLocalKey);
    if (choices.empty()) {
        engine::Debug::LogError(GetSceneObject()->GetName() + ": a dialog needs at least one choice");
        return;
    }
    engine::Button* buttonTemplate =
        buttonsParent ? buttonsParent->GetSceneObject()->GetComponentInChildren<engine::Button>(true)
                      : nullptr;
    if (!buttonTemplate) {
        engine::Debug::LogError(GetSceneObject()->GetName() + ": no button under the buttons' parent");
        return;
    }
    engine::SceneObject* templateObject = buttonTemplate->GetSceneObject();
    // The template itself serves choice 0 and copies serve the rest: three choices use the
    // template and two copies.
    InitButton(onClick, choices, templateObject, 0);
    for (int i = 1; i < static_cast<int>(choices.size()); ++i)
        InitButton(onClick, choices, engine::Instantiate(templateObject, buttonsParent), i);
}

void BasePopupDialog::InitButton(const OnClick& onClick, const std::vector<std::string>& choices,
                                 engine::SceneObject* buttonObject, int index) {
    if (!buttonObject) return;
    // The object is named with the raw key; only the label is localized.
    buttonObject->SetName(choices[index]);
    ListenToChoice(onClick, buttonObject->GetComponent<engine::Button>(), index);
    SetText(buttonObject, Localization::Localize(choices[index]));
}

void BasePopupDialog::InitTexts(const std::string& titleLocalKey, const std::string& messageLocalKey) {
    SetText(title, Localization::Localize(titleLocalKey));
    SetText(message, Localization::Localize(messageLocalKey));
    // Searches the whole dialog, so this may be a choice button too; it then carries both
    // listeners.
    if (auto* first = GetSceneObject()->GetComponentInChildren<engine::Button>(true))
        first->onClick.AddListener([this] { Close(); });
}

void BasePopupDialog::ListenToChoice(const OnClick& onClick, engine::Button* button, int index) {
    if (!button) return;
    // Captures `onClick` by value, because the click comes long after Init's parameter is gone.
    button->onClick.AddListener([onClick, index] {
        if (onClick) onClick(index);
    });
    buttons[index] = button;
}

// Indices outside the vector and empty slots are skipped.
void BasePopupDialog::SetButtonsInteractable(bool interactable, const std::vector<int>& buttonIndices) {
    for (int index : buttonIndices)
        if (index >= 0 && index < static_cast<int>(buttons.size()) && buttons[index])
            buttons[index]->interactable = interactable;
}

void BasePopupDialog::OnClosing() {
    for (engine::Button* button : buttons)
        if (button) button->onClick.RemoveAllListeners();
    PopupBaseWindow::OnClosing();
}

}  // namespace KTN
