#pragma once
#include <functional>
#include <glm/vec2.hpp>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// Draws one splash picture: animated (it fades in while it grows from `startSize` to `endSize`, stays,
// fades out) or full screen (fade in, stay, fade out), on the game clock, then runs `callback`.
class SplashScreenImage : public engine::Component {
public:
    ENGINE_TYPE(SplashScreenImage, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    void ShowSplash(std::function<void()> callback);
    void ActivateImage();

    engine::Routine AnimatedSplash();
    engine::Routine FullscreenSplash();
    engine::Routine FadeIn(engine::Image* image);
    engine::Routine FadeOut(engine::Image* image);
    engine::Routine ScaleIn();

    glm::vec2 endSize{0.0f};
    glm::vec2 startSize{0.0f};
    float scaleTime = 0.0f;
    float fadeInTime = 0.0f;
    float fadeOutTime = 0.0f;
    float stayTime = 0.0f;
    bool animate = false;
    engine::Image* imageAnimated = nullptr;
    engine::Image* imageFullscreen = nullptr;
    engine::AnimationCurve curve;
    engine::Sprite* sprite = nullptr;
    std::function<void()> callback;

private:
    // Alpha from `from` to `to` over `duration` seconds of game time.
    engine::Routine Fade(engine::Image* image, float duration, float from, float to);
    void SetSize(glm::vec2 size);
    void RunCallback();
};
