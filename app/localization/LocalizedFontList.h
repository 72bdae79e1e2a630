#pragma once
#include <vector>

#include "engine/Asset.h"
#include "engine/Object.h"
#include "engine/SystemLanguage.h"
#include "engine/TypeInfo.h"
#include "framework/SettingsAssetSingleton.h"

namespace engine {
class FontAsset;
class Material;
class RichText;
}  // namespace engine

// One language's font and font material for a default font material.
struct FontMaterialInfo {
    void Describe(engine::FieldVisitor& visitor);

    engine::SystemLanguage Language = engine::SystemLanguage::English;
    engine::Ref<engine::FontAsset> Font;
    engine::Ref<engine::Material> Material;
};

// The fonts per language of one default font material.
class LocalizationFontInfo : public engine::Asset {
public:
    ENGINE_TYPE(LocalizationFontInfo, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    // The record of the current language; none when it has no record.
    const FontMaterialInfo* GetInfo() const;

    engine::Ref<engine::Material> OriginalMaterial;
    std::vector<FontMaterialInfo> FontMaterialInfos;
};

// The game's default font materials, each with its fonts per language (resources path
// "LocalizedFontList").
class LocalizedFontList : public KTN::SettingsAssetSingleton<LocalizedFontList> {
public:
    ENGINE_TYPE(LocalizedFontList, KTN::SettingsAssetSingleton<LocalizedFontList>)
    void Describe(engine::FieldVisitor& visitor) override;

    // The current language's record of the entry whose default material has the name of
    // `originalMaterial`; none, with an error line, when no entry has that material.
    const FontMaterialInfo* GetFontInfo(const engine::Material* originalMaterial) const;

    // Draws `text` with the font and material of the current language for `originalMaterial`, or with
    // the original font and material when the list has none; sets both its materials.
    void ApplyFont(engine::RichText& text, engine::Material* originalMaterial,
                   engine::FontAsset* originalFont) const;

    std::vector<::LocalizationFontInfo*> LocalizationFontInfo;
};
