#pragma once
#include <functional>
#include <string>

#include "app/ui/BasePopupDialog.h"
#include "engine/Color.h"
#include "engine/TypeInfo.h"

namespace engine {
class InputField;
}

// A dialog with a text input field and a localized placeholder. While it is open the cheat key shortcuts
// are off (development builds); they are back to their earlier state once it has closed.
class RichTextInputDialog : public KTN::BasePopupDialog {
public:
    ENGINE_TYPE(RichTextInputDialog, KTN::BasePopupDialog)
    void Describe(engine::FieldVisitor& visitor) override;

    void SetText(engine::SceneObject* o, const std::string& text) override;
    void Init(OnClick onClick, const std::string& titleLocalKey, const std::string& messageLocalKey,
              const std::vector<std::string>& choices) override;
    void Init(OnClick onClick, const std::string& titleLocalKey, const std::string& messageLocalKey,
              int characterLimit, const std::vector<std::string>& choices);
    void SetPlaceHolderText(const std::string& text);
    void SetValidation(std::function<void(const std::string&)> callback);
    void SetInputTextColor(engine::Color color);
    std::string Text() const;
    void Text(const std::string& value);

    void OnOpening() override;
    void OnClosed() override;

    engine::SceneObject* placeHolder = nullptr;
    engine::InputField* field = nullptr;
    std::string placeHolderText;
    int submitIndex = 0;
    bool cheatKeysActive = false;
};
