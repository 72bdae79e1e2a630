/*
 * Declares the settings asset of the splash screen: one background for the whole screen and a list
 * of splash entries, each with its own picture, timing and background colour.
 */
#pragma once
#include <vector>

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/SettingsAssetSingleton.h"

namespace engine {
class Sprite;
}

// The framework splash screen's settings (resources path "SplashScreenParameters"); the build
// configuration writes the background and the tap-to-skip switch.
class SplashScreenParameters : public KTN::SettingsAssetSingleton<SplashScreenParameters> {
public:
    ENGINE_TYPE(SplashScreenParameters, KTN::SettingsAssetSingleton<SplashScreenParameters>)
    void Describe(engine::FieldVisitor& visitor) override;

    // The values are written out, so reordering the names leaves their numbers unchanged.
    enum class eSplashScreenBackgroundType { sprite = 0, color = 1 };
    enum class eSplashScreenImageMode { fullscreen = 0, centered = 1 };

    // A new entry starts with duration and zoom at 0 and the fullscreen mode.
    struct Splash {
        void Describe(engine::FieldVisitor& visitor);

        engine::Ref<engine::Sprite> sprite;
        float duration = 0.0f;
        float zoom = 0.0f;
        eSplashScreenImageMode imageMode = eSplashScreenImageMode::fullscreen;
        engine::Color backgroundColor;
    };

    eSplashScreenBackgroundType backgroundType = eSplashScreenBackgroundType::sprite;
    engine::Color backgroundColor;
    engine::Ref<engine::Sprite> backgroundSprite;
    bool canTapToSkip = false;
    std::vector<Splash> splashs;
};
