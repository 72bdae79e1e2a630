#pragma once
#include <string>

#include "engine/Button.h"
#include "engine/Color.h"

namespace engine {

// A one-line text entry. A click selects and focuses it; while focused, the text typed on the keyboard
// (through Input) is added up to `characterLimit` characters (0: no limit), "Backspace" removes the last
// character, and "Return", or another element taking the selection, ends the edit.
class InputField : public Selectable, public IPointerClickHandler {
public:
    ENGINE_TYPE(InputField, Selectable)
    void Describe(FieldVisitor& visitor) override;
    void OnFrame() override;
    void OnDisabled() override;

    int characterLimit = 0;
    bool richText = false;  // shown with rich-text tags read, or as they are
    Color textColor = Color::black;
    Listeners<const std::string&> onValueChanged;
    Listeners<const std::string&> onEndEdit;

    const std::string& text() const { return value; }
    // Cut to the character limit; raises onValueChanged when the text changes.
    void SetText(const std::string& text);
    bool isFocused() const { return focused; }
    // Selects the field and starts editing.
    void Select();
    void OnPointerClick(PointerEventData& data) override;

private:
    void EndEdit();
    std::string value;
    bool focused = false;
};

// Counts the characters (not bytes) of UTF-8 text.
size_t CharacterCount(const std::string& text);

}  // namespace engine
