#pragma once
#include "engine/Component.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"

// Button actions that switch the language without storing the choice.
class LocalizationOptions : public engine::Component {
public:
    ENGINE_TYPE(LocalizationOptions, engine::Component)
    // The button actions, for the scene's bindings.
    static void Reflect(engine::Reflection<LocalizationOptions>& r);

    // A language drawn at random from the offered ones.
    void OnButtonPressed();
    static void ChineseLanguage();
    static void EnglishLanguage();
    static void FrenchLanguage();
};
