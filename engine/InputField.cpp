/*
 * Keeps a string that is edited from each frame's input while the field has focus. Typing and
 * outside callers both go through SetText, so the limit and the change event apply to either; a
 * visitor given to Describe gets `value` itself, without them. Focus ends through EndEdit, whether
 * by key, lost selection or disabling.
 */
#include "engine/InputField.h"

#include "engine/EventSystem.h"
#include "engine/FieldVisitor.h"
#include "engine/Runtime.h"

namespace engine {

namespace {
bool Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
// The first `limit` characters of UTF-8 text.
std::string FirstCharacters(const std::string& text, size_t limit) {
    size_t count = 0;
    // Cuts before the lead byte of the first character too many: with limit 1, "éa" stops at i = 2
    // and keeps both bytes of é.
    for (size_t i = 0; i < text.size(); ++i)
        if (!Continuation(text[i]) && count++ == limit) return text.substr(0, i);
    return text;
}
}  // namespace

size_t CharacterCount(const std::string& text) {
    size_t count = 0;
    for (char c : text)
        if (!Continuation(c)) ++count;
    return count;
}

void InputField::Describe(FieldVisitor& v) {
    Selectable::Describe(v);
    v.Field("text", value);
    v.Field("characterLimit", characterLimit);
    v.Field("richText", richText);
    v.Field("textColor", textColor);
}

void InputField::SetText(const std::string& text) {
    const std::string cut =
        characterLimit > 0 ? FirstCharacters(text, static_cast<size_t>(characterLimit)) : text;
    if (cut == value) return;
    value = cut;
    onValueChanged.Invoke(value);
}

void InputField::Select() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    EventSystem::current().SetSelected(GetSceneObject());
    focused = true;
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (data.button == PointerButton::Primary) Select();
}

void InputField::EndEdit() {
    if (!focused) return;
    // Cleared first, so a listener that disables the field does not end the edit twice.
    focused = false;
    onEndEdit.Invoke(value);
}

void InputField::OnDisabled() {
    EndEdit();
}

void InputField::OnFrame() {
    if (!focused) return;
    if (EventSystem::current().currentSelected() != GetSceneObject() || !IsInteractable()) {
        EndEdit();
        return;
    }
    const Input& input = Runtime::Current().GetInput();
    std::string edited = value;
    for (char c : input.inputString())
        if (c != '\n' && c != '\r' && c != '\b') edited += c;
    // Runs after the typed characters are added, so it removes the newest of them.
    if (input.GetKeyDown("Backspace") && !edited.empty()) {
        size_t last = edited.size() - 1;
        while (last > 0 && Continuation(edited[last])) --last;
        edited.erase(last);
    }
    SetText(edited);
    // Comes after SetText, so onEndEdit gets this frame's characters too.
    if (input.GetKeyDown("Return")) EndEdit();
}

}  // namespace engine
