/*
 * Declares the component on each language button; LanguageWindow shows or hides it, hands itself
 * over through `languageWindow` and moves the mark with SetSelected.
 */
#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SystemLanguage.h"
#include "engine/TypeInfo.h"

class LanguageWindow;
namespace engine {
class Image;
class RichText;
class SceneObject;
class Sprite;
}  // namespace engine

// One language of the language window: a click makes it current, stores the choice and reports it.
class LanguageSelectorButton : public engine::Component {
public:
    ENGINE_TYPE(LanguageSelectorButton, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnCreated() override;
    engine::Routine OnFirstFrame() override;
    void OnDestroyed() override;

    void SetSelected(bool selected);
    void OnButtonClicked();
    void SetTextLoca() {}

    // Filled in by LanguageWindow::SetButtonList, which needs at least one offered language to do
    // so.
    engine::Ref<LanguageWindow> languageWindow;
    // Compared with the offered and the current language; buttons sharing a value are shown
    // together.
    engine::SystemLanguage language = engine::SystemLanguage::English;
    engine::SceneObject* checkMark = nullptr;
    engine::RichText* textLanguage = nullptr;
    engine::Image* bgImage = nullptr;
    engine::Sprite* selectedSprite = nullptr;
    engine::Sprite* deselectedSprite = nullptr;
};
