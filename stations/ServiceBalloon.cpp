#include "stations/ServiceBalloon.h"

#include <algorithm>

#include "app/GameParameters.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Time.h"

namespace {
constexpr float kErrorPeakAlpha = 0.8f;
}  // namespace

void ServiceBalloon::Describe(engine::FieldVisitor& visitor) {
    Balloon::Describe(visitor);
    visitor.Field("serviceImage", serviceImage);
    visitor.Field("errorImage", errorImage);
}

void ServiceBalloon::InitWithMultiSprites(const std::vector<engine::Sprite*>& sprites) {
    shownSprites = sprites;
}

void ServiceBalloon::DisplayMistake() {
    StopRoutine(errorBlink);
    errorBlink = StartRoutine(ErrorBlink());
}

engine::Routine ServiceBalloon::ErrorBlink() {
    const GameParameters* game = GameParameters::Instance();
    const engine::Color color = game ? game->errorBlinkColor : engine::Color{};
    const float blinkLength = game ? game->oneBlinkDuration / 1000.0f : 0.5f;
    const int blinks = game ? game->numberOfBlinks : 3;
    if (engine::Image* picture = serviceImage.Get()) picture->color = engine::Color::white;
    const float half = blinkLength / 2.0f;
    for (int blink = 0; blink < blinks; ++blink) {
        for (float elapsed = 0.0f; elapsed < blinkLength; elapsed += engine::Time::DeltaTime()) {
            // Up over the first half of the blink, down over the second.
            const float rise = half > 0.0f ? std::min(elapsed, blinkLength - elapsed) / half : 0.0f;
            if (engine::Image* overlay = errorImage.Get()) {
                overlay->color = color;
                overlay->color.a = std::clamp(rise, 0.0f, 1.0f) * kErrorPeakAlpha;
            }
            co_await engine::WaitForNextFrame{};
        }
    }
    if (engine::Image* overlay = errorImage.Get()) overlay->color.a = 0.0f;
    if (engine::Image* picture = serviceImage.Get()) picture->color = engine::Color::white;
}
