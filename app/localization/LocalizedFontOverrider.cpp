/*
 * Keeps the font of a rich text in step with the language. OnFirstFrame finds the text, remembers
 * its original font and material, applies a font once and then listens for language loads and
 * changes until OnDestroyed. Each such event chooses again between the fonts forced for this text
 * and the common font list, which also serves when no forced entry fits the current language.
 */
#include "app/localization/LocalizedFontOverrider.h"

#include "app/localization/Localization.h"
#include "app/localization/LocalizedFontList.h"
#include "app/localization/TextLocalizer.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"

namespace {
// Instance is asked for only when the asset exists; callers take null to mean that there is no
// list.
const LocalizedFontList* FontList() {
    return LocalizedFontList::HasAsset() ? LocalizedFontList::Instance() : nullptr;
}
}  // namespace

void LocalizedFontOverrider::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("overrideFonts", overrideFonts);
    visitor.Field("originalFontMaterial", originalFontMaterial);
    visitor.Field("originalFont", originalFont);
}

void LocalizedFontOverrider::OverrideFont::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("language", language);
    visitor.Field("fontAsset", fontAsset);
    visitor.Field("Material", Material);
}

engine::Routine LocalizedFontOverrider::OnFirstFrame() {
    text = GetComponent<engine::RichText>();
    textLocalizer = GetComponent<TextLocalizer>();
    // An object without a rich text stops here and never subscribes to the events.
    if (text == nullptr) co_return;
    // If either one is unset, both are taken from the text, so they stay a matching pair. This
    // must come before the first font is applied, or an override would be remembered as the
    // original.
    if (!originalFontMaterial || !originalFont) {
        originalFontMaterial = text->sharedMaterial;
        originalFont = text->font;
    }
    if (FontList() != nullptr) {
        OnLocalizationLoaded();
    } else {
        engine::Debug::LogWarning("You need a LocalizedFontList to use LocalizedFontOverrider");
    }
    // The subscription is made even without a font list, because each event looks for the list
    // again.
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.localizationLoaded.AddListener(
        KTN::Listener::Of(this, &LocalizedFontOverrider::OnLocalizationLoaded));
    events.localizationChanged.AddListener(
        KTN::Listener::Of(this, &LocalizedFontOverrider::OnLocalizationLoaded));
}

void LocalizedFontOverrider::OnDestroyed() {
    // The listeners point at this component, so they must go before it does.
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void LocalizedFontOverrider::OnLocalizationLoaded() {
    // The forced fonts need the list too: without one, neither path runs and the text keeps its
    // font.
    if (FontList() == nullptr) return;
    if (overrideFonts.empty()) {
        CommonOverrideFont();
    } else {
        ForcedOverrideFont();
    }
}

void LocalizedFontOverrider::ForcedOverrideFont() {
    KTN::Localization* localization = KTN::Localization::Instance();
    const OverrideFont* forced = nullptr;
    if (localization != nullptr) {
        const engine::SystemLanguage current = localization->CurrentLanguage();
        // The first entry for the current language wins. Without a localization asset the language
        // is unknown, and the common path is taken.
        for (const OverrideFont& entry : overrideFonts) {
            if (entry.language == current) {
                forced = &entry;
                break;
            }
        }
    }
    if (forced == nullptr) {
        CommonOverrideFont();
        return;
    }
    // An entry with only one of the two set leaves the text as it is, without trying the common
    // path.
    if (!forced->fontAsset || !forced->Material) {
        engine::Debug::LogError("Assign font override on " + GetSceneObject()->GetName());
        return;
    }
    if (text == nullptr) return;
    text->font = forced->fontAsset;
    text->material = forced->Material;
}

void LocalizedFontOverrider::CommonOverrideFont() {
    const LocalizedFontList* fonts = FontList();
    if (text == nullptr || fonts == nullptr) return;
    // The localizer's original material replaces the one kept here on each call. The list is
    // searched by the original, not by the material now shown, so the entry is still found after
    // earlier switches.
    if (textLocalizer != nullptr) originalFontMaterial = textLocalizer->originalFontMaterial;
    fonts->ApplyFont(*text, originalFontMaterial.Get(), originalFont.Get());
}
