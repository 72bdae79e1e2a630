/*
 * Replaces the base dialog's button copying with two fixed buttons, while the texts, the click
 * listeners and the stored button slots still come from the inherited helpers.
 */
#include "app/ui/DeleteDialogPopup.h"

#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"

void DeleteDialogPopup::Describe(engine::FieldVisitor& visitor) {
    RichTextPopupDialog::Describe(visitor);
    visitor.Field("noButton", noButton);
    visitor.Field("yesButton", yesButton);
}

void DeleteDialogPopup::Init(OnClick onClick, const std::string& titleLocalKey,
                             const std::string& messageLocalKey, const std::vector<std::string>& choices) {
    // Always two slots, whatever `choices` holds, so an empty list is accepted here. A button that
    // is not set leaves its slot null.
    buttons.assign(2, nullptr);
    InitTexts(titleLocalKey, messageLocalKey);
    InitButton(onClick, choices, noButton ? noButton->GetSceneObject() : nullptr, 0);
    InitButton(onClick, choices, yesButton ? yesButton->GetSceneObject() : nullptr, 1);
}

void DeleteDialogPopup::InitButton(const OnClick& onClick, const std::vector<std::string>&,
                                   engine::SceneObject* buttonObject, int index) {
    if (buttonObject) ListenToChoice(onClick, buttonObject->GetComponent<engine::Button>(), index);
}
