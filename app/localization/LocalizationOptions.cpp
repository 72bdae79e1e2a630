/*
 * Buttons and cheats switch the game's language here. Each action chooses a language, either drawn
 * from the offered ones or fixed, and hands it to a shared helper, which passes it to the
 * Localization asset. Reflect publishes the actions by name for the scene's bindings.
 */
#include "app/localization/LocalizationOptions.h"

#include "app/localization/Localization.h"
#include "engine/MethodBinding.h"
#include "framework/CollectionsExtensions.h"
#include "framework/debug/CheatFunction.h"

namespace {
void MakeCurrent(engine::SystemLanguage language) {
    // Without a localization asset the request is dropped, so a press has no effect.
    if (KTN::Localization* localization = KTN::Localization::Instance())
        localization->SetCurrentLanguage(language);
}
}  // namespace

void LocalizationOptions::OnButtonPressed() {
    KTN::Localization* localization = KTN::Localization::Instance();
    // The list must hold at least one language before an element can be drawn from it. The draw
    // can also give the language already current, and then nothing is reloaded.
    if (localization == nullptr || localization->supportedLanguages.empty()) return;
    MakeCurrent(KTN::Core::CollectionsExtensions::GetElementAtRandomIndex(localization->supportedLanguages));
}

void LocalizationOptions::ChineseLanguage() {
    MakeCurrent(engine::SystemLanguage::Chinese);
}

void LocalizationOptions::EnglishLanguage() {
    MakeCurrent(engine::SystemLanguage::English);
}

void LocalizationOptions::FrenchLanguage() {
    MakeCurrent(engine::SystemLanguage::French);
}

void LocalizationOptions::Reflect(engine::Reflection<LocalizationOptions>& r) {
    r.Add(engine::Method("OnButtonPressed", &LocalizationOptions::OnButtonPressed));
#if GAME_DEVELOPMENT
    // Both branches register the same three names, so a binding by name resolves in either build;
    // here they are also wrapped as global cheats.
    r.Add(KTN::Cheat(engine::StaticMethod("ChineseLanguage", &LocalizationOptions::ChineseLanguage),
                     KTN::CheatCategory::Global));
    r.Add(KTN::Cheat(engine::StaticMethod("EnglishLanguage", &LocalizationOptions::EnglishLanguage),
                     KTN::CheatCategory::Global));
    r.Add(KTN::Cheat(engine::StaticMethod("FrenchLanguage", &LocalizationOptions::FrenchLanguage),
                     KTN::CheatCategory::Global));
#else
    r.Add(engine::StaticMethod("ChineseLanguage", &LocalizationOptions::ChineseLanguage));
    r.Add(engine::StaticMethod("EnglishLanguage", &LocalizationOptions::EnglishLanguage));
    r.Add(engine::StaticMethod("FrenchLanguage", &LocalizationOptions::FrenchLanguage));
#endif
}
