/*
 * Fetches the translated string for a key, writes it into the text component on the same object
 * and then has the font list set the matching font. OnCreated finds the component and subscribes
 * to the localization events; those events and the enabling of the object lead to Localize, which
 * ends in ChangeFont. OnDestroyed drops the subscriptions. The subclass swaps the key through the
 * virtual GetLocalizationId and reuses the rest.
 */
#include "app/localization/TextLocalizer.h"

#include "app/localization/Localization.h"
#include "app/localization/LocalizedFontList.h"
#include "app/localization/LocalizedFontOverrider.h"
#include "engine/FieldVisitor.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"

namespace {
// Upper case independent of any culture: ASCII letters and the accented Latin letters of U+00E0..U+00FE.
std::string ToUpperInvariant(std::string text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 'a' && c <= 'z') {
            text[i] = static_cast<char>(c - 'a' + 'A');
        } else if (c == 0xC3 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            // The capital lies 0x20 lower in the second byte: é is C3 A9 and becomes C3 89, É. B7
            // is the sign ÷, which has no capital, and BF (ÿ) is left out because its capital lies
            // outside this two-byte range.
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7) text[i + 1] = static_cast<char>(next - 0x20);
            ++i;
        }
    }
    return text;
}
}  // namespace

void TextLocalizer::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("localizationId", localizationId);
    visitor.Field("toUpperInvariant", toUpperInvariant);
    visitor.Field("localizeValue", localizeValue);
    visitor.Field("originalFontMaterial", originalFontMaterial);
    visitor.Field("originalFont", originalFont);
}

void TextLocalizer::OnCreated() {
    text = GetComponent<engine::Text>();
    // The plain text wins when the object has both; richText then stays null, which also makes
    // ChangeFont return at once.
    if (text == nullptr) richText = GetComponent<engine::RichText>();
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.localizationLoaded.AddListener(KTN::Listener::Of(this, &TextLocalizer::OnLanguageChanged));
        events.localizationChanged.AddListener(KTN::Listener::Of(this, &TextLocalizer::OnLanguageChanged));
        events.localizationLoaded.AddListener(KTN::Listener::Of(this, &TextLocalizer::ChangeFont));
    }
    // Taken before this component first applies a font, so ApplyFont is later handed the starting
    // font and not one set for an earlier language. A material that is already set keeps both
    // fields untouched.
    if (richText != nullptr && !originalFontMaterial) {
        originalFontMaterial = richText->sharedMaterial;
        originalFont = richText->font;
    }
}

void TextLocalizer::OnEnabled() {
    Localize();
}

void TextLocalizer::OnDestroyed() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void TextLocalizer::Localize() {
    // The value is passed as decimal text, 3 as "3". SetLocalizeValue does not refresh the text;
    // the new number is read at the next Localize.
    const std::string localized =
        KTN::Localization::Localize(GetLocalizationId(), std::to_string(localizeValue));
    if (text != nullptr) {
        text->text = toUpperInvariant ? ToUpperInvariant(localized) : localized;
        // Safe to repeat on each language change: after the first pass the style is BoldAndItalic
        // and the test no longer matches.
        if (text->fontStyle == engine::FontStyle::Italic) text->fontStyle = engine::FontStyle::BoldAndItalic;
    } else if (richText != nullptr) {
        richText->text = toUpperInvariant ? ToUpperInvariant(localized) : localized;
    }
    ChangeFont();
}

std::string TextLocalizer::GetLocalizationId() const {
    return localizationId;
}

void TextLocalizer::ChangeFont() {
    if (richText == nullptr || GetComponent<LocalizedFontOverrider>() != nullptr) return;
    const LocalizedFontList* fonts = LocalizedFontList::HasAsset() ? LocalizedFontList::Instance() : nullptr;
    if (fonts == nullptr) {
        engine::Debug::LogWarning("You need a LocalizedFontList to use LocalizedFontOverrider");
        return;
    }
    fonts->ApplyFont(*richText, originalFontMaterial.Get(), originalFont.Get());
}

void TextLocalizer::OnLanguageChanged() {
    Localize();
}

void MultiPlatformTextLocalizer::Describe(engine::FieldVisitor& visitor) {
    TextLocalizer::Describe(visitor);
    visitor.Field("pcLocalizationId", pcLocalizationId);
}

std::string MultiPlatformTextLocalizer::GetLocalizationId() const {
    return engine::Runtime::Current().GetInput().touchSupported ? localizationId : pcLocalizationId;
}
