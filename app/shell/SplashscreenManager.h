#pragma once
#include <string>

#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace KTN {

// The framework's simpler splash screen: a background and the timed pictures of the settings asset
// `SplashScreenParameters`, skipped by a tap when the asset allows it, then `LoadFirstScene`.
class SplashscreenManager : public KTNComponent {
public:
    ENGINE_TYPE(SplashscreenManager, KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    // Under this component's transform, named `name` (the sprite's name when empty), aspect preserved:
    // stretched over the whole parent when `fullscreen`, else at the sprite's own size.
    engine::Image* CreateImage(engine::Sprite* sprite, const std::string& name, bool fullscreen);
    // The base does nothing.
    virtual void LoadFirstScene() {}

    engine::Routine Init() override;
    void OnFrame() override;

    engine::Image* bgImage = nullptr;

private:
    engine::Routine ShowPictures();
    bool loading = false;
};

}  // namespace KTN

// The game's framework splash: loads scene 1 behind the loading screen.
class MorvaneSplashScreenManager : public KTN::SplashscreenManager {
public:
    ENGINE_TYPE(MorvaneSplashScreenManager, KTN::SplashscreenManager)
    void LoadFirstScene() override;
};
