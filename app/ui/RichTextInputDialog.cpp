/*
 * Adds a text field with a placeholder to the base dialog. Init lets the base do its own setup
 * before the placeholder is set, and OnOpening and OnClosed work as a pair around cheatKeysActive
 * in development builds. Without a field, the calls that set it up do nothing and Text returns an
 * empty string.
 */
#include "app/ui/RichTextInputDialog.h"

#include "app/localization/Localization.h"
#include "engine/FieldVisitor.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "framework/debug/CheatKeys.h"

void RichTextInputDialog::Describe(engine::FieldVisitor& visitor) {
    BasePopupDialog::Describe(visitor);
    visitor.Field("placeHolder", placeHolder);
    visitor.Field("field", field);
    visitor.Field("placeHolderText", placeHolderText);
    visitor.Field("submitIndex", submitIndex);
}

void RichTextInputDialog::SetText(engine::SceneObject* o, const std::string& text) {
    if (!o) return;
    if (auto* label = o->GetComponentInChildren<engine::RichText>(true)) label->text = text;
}

void RichTextInputDialog::Init(OnClick onClick, const std::string& titleLocalKey,
                               const std::string& messageLocalKey, const std::vector<std::string>& choices) {
    BasePopupDialog::Init(std::move(onClick), titleLocalKey, messageLocalKey, choices);
    SetPlaceHolderText(placeHolderText);
}

void RichTextInputDialog::Init(OnClick onClick, const std::string& titleLocalKey,
                               const std::string& messageLocalKey, int characterLimit,
                               const std::vector<std::string>& choices) {
    Init(std::move(onClick), titleLocalKey, messageLocalKey, choices);
    // Set after the other Init, and only when there is a field; otherwise the limit is dropped.
    if (field) field->characterLimit = characterLimit;
}

// Takes a localization key, not finished text.
void RichTextInputDialog::SetPlaceHolderText(const std::string& text) {
    SetText(placeHolder, KTN::Localization::Localize(text));
}

// Adds to the callbacks already there rather than replacing them. OnClosed removes them, so a
// dialog opened again needs its validation set again.
void RichTextInputDialog::SetValidation(std::function<void(const std::string&)> callback) {
    if (field) field->onValueChanged.AddListener(std::move(callback));
}

void RichTextInputDialog::SetInputTextColor(engine::Color color) {
    if (field) field->textColor = color;
}

std::string RichTextInputDialog::Text() const {
    return field ? field->text() : std::string();
}

void RichTextInputDialog::Text(const std::string& value) {
    if (field) field->SetText(value);
}

void RichTextInputDialog::OnOpening() {
    BasePopupDialog::OnOpening();
#if GAME_DEVELOPMENT
    // Saved before the switch-off, so that OnClosed brings back the earlier state: keys that were
    // off stay off.
    cheatKeysActive = KTN::CheatKeys::Active();
    KTN::CheatKeys::SetActive(false);
#endif
}

void RichTextInputDialog::OnClosed() {
    if (field) field->onValueChanged.RemoveAllListeners();
    BasePopupDialog::OnClosed();
#if GAME_DEVELOPMENT
    KTN::CheatKeys::SetActive(cheatKeysActive);
#endif
}
