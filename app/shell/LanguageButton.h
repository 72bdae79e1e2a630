/*
 * Holds the state that lets one button have at most one language window open.
 */
#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

class LanguageWindow;
namespace engine {
class Button;
class RichText;
}  // namespace engine

// Opens the language window; blocked until that window has closed.
class LanguageButton : public engine::Component {
public:
    ENGINE_TYPE(LanguageButton, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnCreated() override;
    void OnDestroyed() override;

    void UpdateText();
    void OnButtonPressed();

    engine::RichText* languageText = nullptr;
    // Looked up on the same object in OnCreated and not serialized; stays null when there is none.
    engine::Button* myButton = nullptr;
    engine::Ref<LanguageWindow> languageWindow;
    // Serialized, so a scene can start the button blocked.
    bool blocked = false;
};
