#pragma once
#include <vector>

#include "engine/Object.h"
#include "engine/SystemLanguage.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class FontAsset;
class Material;
class RichText;
}  // namespace engine
class TextLocalizer;

// Draws the rich text of its object with the font of the current language: the one forced for this text,
// or the font list's.
class LocalizedFontOverrider : public KTN::KTNComponent {
public:
    ENGINE_TYPE(LocalizedFontOverrider, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    struct OverrideFont {
        void Describe(engine::FieldVisitor& visitor);

        engine::SystemLanguage language = engine::SystemLanguage::English;
        engine::Ref<engine::FontAsset> fontAsset;
        engine::Ref<engine::Material> Material;
    };

    engine::Routine OnFirstFrame() override;
    void OnDestroyed() override;

    void OnLocalizationLoaded();
    void ForcedOverrideFont();
    void CommonOverrideFont();

    std::vector<OverrideFont> overrideFonts;
    engine::RichText* text = nullptr;
    engine::Ref<engine::Material> originalFontMaterial;
    engine::Ref<engine::FontAsset> originalFont;
    TextLocalizer* textLocalizer = nullptr;
};
