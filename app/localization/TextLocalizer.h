#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {
class FontAsset;
class Material;
class RichText;
class Text;
}  // namespace engine

// Keeps one text of its object localized by key: again whenever the language or the tables change, and
// with the font of the current language.
class TextLocalizer : public engine::Component {
public:
    ENGINE_TYPE(TextLocalizer, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

    virtual void Localize();
    virtual std::string GetLocalizationId() const;
    void ChangeFont();
    void OnLanguageChanged();

    int LocalizeValue() const { return localizeValue; }
    void SetLocalizeValue(int value) { localizeValue = value; }

    // A localization key.
    std::string localizationId;
    bool toUpperInvariant = false;
    int localizeValue = 0;
    engine::Ref<engine::Material> originalFontMaterial;
    engine::Ref<engine::FontAsset> originalFont;
    engine::Text* text = nullptr;
    engine::RichText* richText = nullptr;
};

// A text localizer with a second key for devices without touch input.
class MultiPlatformTextLocalizer : public TextLocalizer {
public:
    ENGINE_TYPE(MultiPlatformTextLocalizer, TextLocalizer)
    void Describe(engine::FieldVisitor& visitor) override;

    // `localizationId` on a touch device, `pcLocalizationId` otherwise.
    std::string GetLocalizationId() const override;

    // A localization key.
    std::string pcLocalizationId;
};
