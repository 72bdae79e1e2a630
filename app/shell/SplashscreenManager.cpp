/*
 * Shows the configured splash pictures over a background and then loads the first scene. Init
 * builds the background and starts ShowPictures, which takes the pictures one by one, while
 * OnFrame watches for a tap that cuts the show short. Both paths end in LoadFirstScene, and the
 * shared `loading` flag keeps the tap from starting a second load.
 */
#include "app/shell/SplashscreenManager.h"

#include <algorithm>

#include "app/data/SplashScreenParameters.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"

namespace KTN {

void SplashscreenManager::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("bgImage", bgImage);
}

engine::Image* SplashscreenManager::CreateImage(engine::Sprite* sprite, const std::string& name,
                                                bool fullscreen) {
    // An empty name falls back to the sprite's name; with no sprite either, the object's name
    // stays empty.
    engine::SceneObject* object =
        engine::SceneObject::Create(name.empty() && sprite ? sprite->GetName() : name);
    object->GetTransform()->SetParent(GetTransform(), false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = sprite;
    image->preserveAspect = true;
    if (fullscreen) {
        // Anchors at opposite corners with zero offsets stretch the rectangle over its parent,
        // while `preserveAspect` keeps the picture's proportions inside it.
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 1.0f};
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    } else {
        image->SetNativeSize();
    }
    return image;
}

engine::Routine SplashscreenManager::Init() {
    const SplashScreenParameters* parameters = SplashScreenParameters::Instance();
    if (!parameters) co_return;
    using Background = SplashScreenParameters::eSplashScreenBackgroundType;
    engine::Sprite* background =
        parameters->backgroundType == Background::sprite ? parameters->backgroundSprite.Get() : nullptr;
    bgImage = CreateImage(background, "background", true);
    if (parameters->backgroundType == Background::color) bgImage->color = parameters->backgroundColor;
    // Started as a routine of its own, so Init ends without waiting for the pictures.
    StartRoutine(ShowPictures());
}

engine::Routine SplashscreenManager::ShowPictures() {
    co_await engine::WaitForSeconds{0.1f};
    const SplashScreenParameters* parameters = SplashScreenParameters::Instance();
    // Copied because the loop suspends between pictures. Without parameters the list is empty and
    // the first scene is loaded right after the short wait.
    const std::vector<SplashScreenParameters::Splash> splashs =
        parameters ? parameters->splashs : std::vector<SplashScreenParameters::Splash>{};
    for (const SplashScreenParameters::Splash& splash : splashs) {
        const float d = splash.duration;
        if (bgImage) bgImage->color = splash.backgroundColor;
        engine::Image* picture =
            CreateImage(splash.sprite.Get(), "",
                        splash.imageMode == SplashScreenParameters::eSplashScreenImageMode::fullscreen);
        picture->color.a = 0.0f;
        if (splash.zoom > 0.0f) {
            // Zoom is capped at 1, so the scale ends between 1 and 1.5: a zoom of 0.4 gives 1.2, a
            // zoom of 3 gives 1.5. Zero or less leaves the picture unscaled.
            const float s = 1.0f + 0.5f * std::min(splash.zoom, 1.0f);
            engine::Tweens::ScaleTo(picture->GetTransform(), {s, s, 1.0f}, d);
        }
        // The fades are part of the duration. With 5 s, the picture fades in during the first
        // second, stays until second 4 and fades out during the last.
        engine::Tweens::FadeTo(picture, 1.0f, 0.2f * d);
        co_await engine::WaitForSeconds{0.8f * d};
        engine::Tweens::FadeTo(picture, 0.0f, 0.2f * d);
        co_await engine::WaitForSeconds{0.2f * d};
    }
    // Set before the load, so a tap in a later frame finds it and does nothing.
    loading = true;
    LoadFirstScene();
}

void SplashscreenManager::OnFrame() {
    if (loading) return;
    const SplashScreenParameters* parameters = SplashScreenParameters::Instance();
    if (!parameters || !parameters->canTapToSkip) return;
    if (!engine::Runtime::Current().GetInput().PointerDown()) return;
    // Stops ShowPictures, which would otherwise reach its own LoadFirstScene later and load the
    // scene again.
    StopAllRoutines();
    loading = true;
    LoadFirstScene();
}

}  // namespace KTN

// The loading screen is requested before the load begins, and its closing after LoadScene has
// returned; swapping these would leave the load uncovered.
void MorvaneSplashScreenManager::LoadFirstScene() {
    engine::Debug::Log("Splash screen : load scene at index 1");
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.requestOpenLoadingScreen.Invoke();
    engine::Runtime::Current().Scenes().LoadScene(1);
    events.requestCloseLoadingScreen.Invoke();
}
