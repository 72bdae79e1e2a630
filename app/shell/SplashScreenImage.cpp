/*
 * Runs one splash picture as a chain of routines. ShowSplash stores the callback, enables the
 * image that `animate` selects and starts the matching sequence, which awaits its fades, scaling
 * and pause and ends in RunCallback. Fade and ScaleIn work from clock times instead of counting
 * frames, so their length does not depend on the frame rate.
 */
#include "app/shell/SplashScreenImage.h"

#include <glm/common.hpp>

#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Time.h"

void SplashScreenImage::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("endSize", endSize);
    visitor.Field("startSize", startSize);
    visitor.Field("scaleTime", scaleTime);
    visitor.Field("fadeInTime", fadeInTime);
    visitor.Field("fadeOutTime", fadeOutTime);
    visitor.Field("stayTime", stayTime);
    visitor.Field("animate", animate);
    visitor.Field("imageAnimated", imageAnimated);
    visitor.Field("imageFullscreen", imageFullscreen);
    visitor.Field("curve", curve);
    visitor.Field("sprite", sprite);
}

void SplashScreenImage::ShowSplash(std::function<void()> onDone) {
    if (imageAnimated) imageAnimated->sprite = sprite;
    callback = std::move(onDone);
    ActivateImage();
    StartRoutine(animate ? AnimatedSplash() : FullscreenSplash());
}

// The two images exclude each other: `animate` enables one and disables the other.
void SplashScreenImage::ActivateImage() {
    GetSceneObject()->SetActive(true);
    if (imageAnimated) imageAnimated->SetEnabled(animate);
    if (imageFullscreen) imageFullscreen->SetEnabled(!animate);
}

engine::Routine SplashScreenImage::AnimatedSplash() {
    SetSize(startSize);
    // Started but not awaited, so the fade runs alongside the scaling. With 2 s of scaling, a 1 s
    // fade-in, 3 s of stay and a 1 s fade-out, the callback comes after about 2 + 3 + 1 = 6 s.
    StartRoutine(FadeIn(imageAnimated));
    engine::Routine scale = ScaleIn();
    co_await std::move(scale);
    co_await engine::WaitForSeconds{stayTime};
    engine::Routine fadeOut = FadeOut(imageAnimated);
    co_await std::move(fadeOut);
    if (imageAnimated) imageAnimated->GetSceneObject()->SetActive(false);
    RunCallback();
}

// Here the steps follow one another; a 1 s fade-in, 3 s of stay and a 1 s fade-out take about 5 s.
engine::Routine SplashScreenImage::FullscreenSplash() {
    engine::Routine fadeIn = FadeIn(imageFullscreen);
    co_await std::move(fadeIn);
    co_await engine::WaitForSeconds{stayTime};
    engine::Routine fadeOut = FadeOut(imageFullscreen);
    co_await std::move(fadeOut);
    RunCallback();
}

engine::Routine SplashScreenImage::FadeIn(engine::Image* image) {
    return Fade(image, fadeInTime, 0.0f, 1.0f);
}

engine::Routine SplashScreenImage::FadeOut(engine::Image* image) {
    return Fade(image, fadeOutTime, 1.0f, 0.0f);
}

engine::Routine SplashScreenImage::Fade(engine::Image* image, float duration, float from, float to) {
    // The image may be destroyed during the fade; the reference then yields null and the routine
    // just runs out its time.
    engine::Ref<engine::Image> target(image);
    const double start = engine::Time::TimeSinceStart();
    const double end = start + duration;
    while (true) {
        const double now = engine::Time::TimeSinceStart();
        // Testing the end first avoids dividing by zero when the duration is 0 and makes the last
        // step land exactly on `to`. Half a second into a 2 s fade-out, t is 0.25 and alpha 0.75.
        const float t = now >= end ? 1.0f : static_cast<float>((now - start) / (end - start));
        if (engine::Image* shown = target.Get()) shown->color.a = from + (to - from) * t;
        if (now >= end) co_return;
        co_await engine::WaitForNextFrame{};
    }
}

engine::Routine SplashScreenImage::ScaleIn() {
    const double start = engine::Time::TimeSinceStart();
    const double end = start + scaleTime;
    while (true) {
        const double now = engine::Time::TimeSinceStart();
        if (now >= end) break;
        const float t = static_cast<float>((now - start) / (end - start));
        // The curve's value is the blend weight: at 0.5, a width going from 100 to 200 is 150.
        SetSize(glm::mix(startSize, endSize, curve.Evaluate(t)));
        co_await engine::WaitForNextFrame{};
    }
    // Sets the exact end size, whatever value the curve ends on; with a `scaleTime` of 0 this is
    // the only step.
    SetSize(endSize);
}

void SplashScreenImage::SetSize(glm::vec2 size) {
    if (imageAnimated) imageAnimated->rectTransform()->sizeDelta = size;
}

void SplashScreenImage::RunCallback() {
    // Runs a copy, so the callback may call ShowSplash and replace the field while it is still
    // running.
    std::function<void()> done = callback;
    if (done) done();
}
