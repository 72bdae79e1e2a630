#include "stations/ServiceBalloon.h"

#include <algorithm>

#include "app/data/GameParameters.h"
#include "characters/Customer.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/LevelScheduler.h"
#include "stations/Product.h"
#include "stations/Service.h"
#include "story/cinematics/InGameCinematicSceneLoader.h"

namespace {
constexpr float kErrorPeakAlpha = 0.8f;
}  // namespace

void ServiceBalloon::Describe(engine::FieldVisitor& visitor) {
    Balloon::Describe(visitor);
    visitor.Field("serviceImage", serviceImage);
    visitor.Field("quickServiceFiller", quickServiceFiller);
    visitor.Field("errorImage", errorImage);
}

void UpdateQuickServiceFill(engine::Image* filler, const Service* service, int serviceEndTime,
                            bool& fillIsEmpty) {
    if (fillIsEmpty) return;
    const int now = LevelScheduler::levelTime();
    const int length = service ? service->quickServiceTime : 0;
    if (now < serviceEndTime && length > 0) {
        if (filler != nullptr) filler->SetFillAmount(static_cast<float>(serviceEndTime - now) / length);
        return;
    }
    if (filler != nullptr) filler->SetFillAmount(0.0f);
    fillIsEmpty = true;
}

void ServiceBalloon::InitWithService(Service* theService, ServiceBalloonType /*type*/) {
    service = theService;
    serviceStartTime = LevelScheduler::levelTime();
    serviceEndTime = serviceStartTime + (theService ? theService->quickServiceTime : 0);
    fillIsEmpty = false;
    if (theService != nullptr) {
        const auto* request = dynamic_cast<const ProductRequest*>(theService);
        if (request != nullptr && request->products.size() > 1) {
            std::vector<engine::Sprite*> sprites;
            for (const Product* product : request->products)
                sprites.push_back(product ? product->sprite : nullptr);
            InitWithMultiSprites(sprites);
        } else if (request == nullptr && theService->MultiSprites.size() > 1) {
            InitWithMultiSprites(theService->MultiSprites);
        } else {
            ChangeBalloonDisplayedSprite(theService->GetBalloonSprite());
        }
    }
    ActivatePointableAtCanvas();
    KTN::GameEventSystem::Events().onServiceBalloonCreated.Invoke(GetSceneObject());
}

void ServiceBalloon::InitWithMultiSprites(const std::vector<engine::Sprite*>& sprites) {
    shownSprites = sprites;
}

void ServiceBalloon::ReplaceWithFakeService(engine::Sprite* replacementSprite,
                                            const std::vector<Service*>* unavailable) {
    if (unavailable && std::find(unavailable->begin(), unavailable->end(), service) == unavailable->end())
        return;
    engine::Sprite* own = service ? service->GetBalloonSprite() : nullptr;
    ChangeBalloonDisplayedSprite(replacementSprite ? replacementSprite : own);
}

void ServiceBalloon::ChangeBalloonDisplayedSprite(engine::Sprite* newSprite) {
    if (engine::Image* picture = serviceImage.Get()) picture->sprite = newSprite;
}

void ServiceBalloon::OnClicked() {
    ::Customer* customer = Customer.Get();
    if (customer == nullptr) {
        engine::Debug::LogError("Station balloon was clicked but it has no customer");
        return;
    }
    KTN::GameEventSystem::Events().serviceBalloonClicked.Invoke(customer);
}

void ServiceBalloon::OnFrame() {
    const InGameCinematicSceneLoader* loader = InGameCinematicSceneLoader::Instance();
    if (loader != nullptr && loader->Pause) return;
    UpdateQuickServiceFill(quickServiceFiller.Get(), service, serviceEndTime, fillIsEmpty);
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
