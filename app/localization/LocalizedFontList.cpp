/*
 * Chooses the font and material a text gets in the current language, starting from its default
 * material. ApplyFont asks GetFontInfo, which finds the entry by material name and lets that
 * entry's GetInfo pick the record of the current language. When either step finds nothing, the
 * result is null and the text gets its original pair.
 */
#include "app/localization/LocalizedFontList.h"

#include "app/localization/Localization.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Text.h"

void FontMaterialInfo::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("Language", Language);
    visitor.Field("Font", Font);
    visitor.Field("Material", Material);
}

void LocalizationFontInfo::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("OriginalMaterial", OriginalMaterial);
    visitor.Field("FontMaterialInfos", FontMaterialInfos);
}

const FontMaterialInfo* LocalizationFontInfo::GetInfo() const {
    KTN::Localization* localization = KTN::Localization::Instance();
    if (localization == nullptr) return nullptr;
    const engine::SystemLanguage current = localization->CurrentLanguage();
    // The first record of a language wins over later duplicates. The returned pointer leads into
    // this vector, so it must not be kept across a change to the list.
    for (const FontMaterialInfo& info : FontMaterialInfos)
        if (info.Language == current) return &info;
    return nullptr;
}

void LocalizedFontList::Describe(engine::FieldVisitor& visitor) {
    SettingsAssetSingleton::Describe(visitor);
    visitor.Field("LocalizationFontInfo", LocalizationFontInfo);
}

const FontMaterialInfo* LocalizedFontList::GetFontInfo(const engine::Material* originalMaterial) const {
    // Materials are matched by name: a text's instance copy answers for the shared material it came from.
    if (originalMaterial != nullptr) {
        // Null entries and entries without a material are passed over. The first name match
        // decides: if that entry has no record for the current language, the result is null with
        // no error line, and later entries are not tried.
        for (const ::LocalizationFontInfo* info : LocalizationFontInfo) {
            const engine::Material* material = info != nullptr ? info->OriginalMaterial.Get() : nullptr;
            if (material != nullptr && material->GetName() == originalMaterial->GetName())
                return info->GetInfo();
        }
    }
    engine::Debug::LogError("Can't find info asset for this material -  " + (originalMaterial != nullptr
                                                                                 ? originalMaterial->GetName()
                                                                                 : std::string("null")));
    return nullptr;
}

void LocalizedFontList::ApplyFont(engine::RichText& text, engine::Material* originalMaterial,
                                  engine::FontAsset* originalFont) const {
    // The originals are the starting values, so a list with only a French record for this material
    // gives that record's pair in French and the original pair in English.
    engine::FontAsset* font = originalFont;
    engine::Material* material = originalMaterial;
    if (const FontMaterialInfo* info = GetFontInfo(originalMaterial)) {
        font = info->Font.Get();
        material = info->Material.Get();
    }
    text.font = font;
    text.material = material;
    text.sharedMaterial = material;
}
