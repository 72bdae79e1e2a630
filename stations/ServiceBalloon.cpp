/*
 * Shows what a customer asks for in a balloon and how much of the quick-service window is left.
 * InitWithService starts the window, picks the layout for the balloon type, fills in one picture
 * or a grid of them, colours the filler and then announces the balloon. From then on OnFrame
 * drains the filler by level time until it is empty, and OverrideEndTime can start a new window.
 * Close either hands over to the base class at once or, for a bar checkout, first runs through two
 * timed pictures. Clicks and mistakes are handled apart from this path.
 */
#include "stations/ServiceBalloon.h"

#include <algorithm>

#include "app/data/GameParameters.h"
#include "app/ui/Pointable.h"
#include "characters/Customer.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Layout.h"
#include "engine/LogCheck.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/clock/CustomInvoke.h"
#include "level/clock/LevelClock.h"
#include "minigames/core/MiniGame.h"
#include "stations/Product.h"
#include "stations/Service.h"
#include "stations/StartGame.h"
#include "stations/StoryHook.h"

namespace {
constexpr float kErrorPeakAlpha = 0.8f;
// Layouts and grid cells of one balloon: a handful in any template.
constexpr size_t kMaxEntries = 64;
// The bar balloon's panel: room above and below the grid, and the grid's height in it.
constexpr float kBarPanelMargin = 76.0f;
constexpr float kBarGridY = -130.0f;
constexpr float kBarSingleGridY = -80.0f;
constexpr float kPanelMargin = 20.0f;
constexpr int kCheckmarkMs = 500;
constexpr int kCheckoutPictureMs = 1000;

// Takes scene objects and components alike; for a component its whole scene object is switched. An
// empty reference is skipped, so a template may leave parts out.
template <class T>
void Show(const engine::Ref<T>& target, bool show) {
    if (T* component = target.Get()) {
        if constexpr (std::is_same_v<T, engine::SceneObject>)
            component->SetActive(show);
        else
            component->GetSceneObject()->SetActive(show);
    }
}
}  // namespace

void ServiceBalloon::FillImage::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("ServiceBalloonType", ServiceBalloonType);
    visitor.Field("Image", Image);
    visitor.Field("ErrorImage", ErrorImage);
    visitor.Field("FillObject", FillObject);
    visitor.Field("BalloonInside", BalloonInside);
    visitor.Field("Pointable", Pointable);
}

void ServiceBalloon::Describe(engine::FieldVisitor& visitor) {
    Balloon::Describe(visitor);
    visitor.Field("serviceImage", serviceImage);
    visitor.Field("quickServiceFiller", quickServiceFiller);
    visitor.Field("errorImage", errorImage);
    visitor.Field("grid", grid);
    visitor.Field("gridImages", gridImages, kMaxEntries);
    visitor.Field("balloonDefaultWidth", balloonDefaultWidth);
    visitor.Field("gridAdjustTransforms", gridAdjustTransforms);
    visitor.Field("fillImages", fillImages, kMaxEntries);
    visitor.Field("isBarCheckoutBalloon", isBarCheckoutBalloon);
    visitor.Field("checkoutSprite", checkoutSprite);
    visitor.Field("checkmarkSprite", checkmarkSprite);
    visitor.Field("checkoutScoreText", checkoutScoreText);
}

// The fill is the time left divided by the service's own quickServiceTime: with a length of 4000,
// an end at 10000 and level time 7000 it is 0.75. Once the window is over, 0 is written a single
// time and fillIsEmpty makes later calls return early, until InitWithService or OverrideEndTime
// clears it.
void UpdateQuickServiceFill(engine::Image* filler, const Service* service, int serviceEndTime,
                            bool& fillIsEmpty) {
    if (fillIsEmpty) return;
    const int now = LevelClock::levelTime();
    const int length = service ? service->quickServiceTime : 0;
    // The length test also guards the division below against a missing service or a zero window.
    if (now < serviceEndTime && length > 0) {
        if (filler != nullptr) filler->SetFillAmount(static_cast<float>(serviceEndTime - now) / length);
        return;
    }
    if (filler != nullptr) filler->SetFillAmount(0.0f);
    fillIsEmpty = true;
}

// The order matters: the service must be stored before the helpers that read it, and ApplyLayout
// must come before ApplyFillColor because it may swap the filler to be coloured. A null service
// gets a window of no length and keeps the pictures as they are, but is still announced.
void ServiceBalloon::InitWithService(Service* theService, ServiceBalloonType type) {
    service = theService;
    serviceStartTime = LevelClock::levelTime();
    serviceEndTime = serviceStartTime + (theService ? theService->quickServiceTime : 0);
    ApplyLayout(type);
    fillIsEmpty = false;
    if (theService != nullptr) {
        const auto* request = dynamic_cast<const ProductRequest*>(theService);
        if (request != nullptr && request->products.size() > 1) {
            std::vector<engine::Sprite*> sprites;
            // A null product keeps its place with a null sprite, so the grid still counts one cell
            // per product.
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
    ApplyFillColor();
    // Sent last, so listeners find the balloon with its layout, pictures and colour in place.
    KTN::GameEventSystem::Events().onServiceBalloonCreated.Invoke(GetSceneObject());
}

// Shows the layouts of the given type and hides the others. Except on a bar checkout balloon,
// which keeps its own parts, the chosen layout also supplies the filler, the pointable and the
// error image used by the other methods.
void ServiceBalloon::ApplyLayout(ServiceBalloonType type) {
    for (FillImage& layout : fillImages) {
        const bool chosen = layout.ServiceBalloonType == type;
        Show(layout.FillObject, chosen);
        Show(layout.BalloonInside, chosen);
        if (!chosen || isBarCheckoutBalloon) continue;
        quickServiceFiller = layout.Image;
        // Disabling comes before enabling, so a layout that names the same pointable again leaves
        // it enabled.
        if (KTN::UIPointable* previous = pointable.Get()) previous->SetEnabled(false);
        pointable = layout.Pointable;
        if (KTN::UIPointable* current = pointable.Get()) current->SetEnabled(true);
        errorImage = layout.ErrorImage;
    }
}

// A game whose template is a MiniGame, another game, and no game at all each have their own
// colour. A null service fails the cast and gets the default one. Without game parameters the
// filler keeps its colour.
void ServiceBalloon::ApplyFillColor() {
    const GameParameters* game = GameParameters::Instance();
    engine::Image* filler = quickServiceFiller.Get();
    if (game == nullptr || filler == nullptr) return;
    const auto* heroService = dynamic_cast<const HeroService*>(service);
    if (heroService != nullptr && heroService->HasGame())
        filler->color = dynamic_cast<const MiniGame*>(heroService->result().gameTemplate)
                            ? game->miniGameFillColor
                            : game->simpleGameFillColor;
    else
        filler->color = game->defaultFillColor;
}

void ServiceBalloon::InitWithMultiSprites(const std::vector<engine::Sprite*>& sprites) {
    shownSprites = sprites;
    const auto n = static_cast<float>(sprites.size());
    const glm::vec2 cell = grid ? grid->cellSize : glm::vec2(0.0f);
    if (engine::RectTransform* panel = gridAdjustTransforms.Get()) {
        if (service != nullptr && service->BigBarBalloon) {
            const float before = panel->sizeDelta.y;
            // Three cells of height 100 give 3 * 100 + 76 = 376. If the panel was 200 high, its
            // anchored y becomes -176, the growth taken downwards.
            const float height = cell.y * n + kBarPanelMargin;
            panel->sizeDelta.y = height;
            panel->SetAnchoredPosition({panel->anchoredPosition().x, -(height - before)});
            if (engine::GridLayout* layout = grid.Get()) {
                glm::vec3 position = layout->GetTransform()->localPosition;
                position.y = sprites.size() > 1 ? kBarGridY : kBarSingleGridY;
                layout->GetTransform()->localPosition = position;
            }
        } else {
            // Three cells 80 wide give 3 * 80 + 20 = 260; a single sprite or none uses the default
            // width.
            panel->sizeDelta.x = sprites.size() <= 1 ? balloonDefaultWidth : cell.x * n + kPanelMargin;
        }
    }
    // Everything is hidden first, so images left from an earlier, longer set do not stay visible.
    for (const auto& image : gridImages) Show(image, false);
    for (size_t i = 0; i < sprites.size() && i < gridImages.size(); ++i) {
        if (engine::Image* image = gridImages[i].Get()) {
            image->GetSceneObject()->SetActive(true);
            image->sprite = sprites[i];
        }
    }
    // Sprites beyond the last grid image are not drawn, though the panel was sized for all of
    // them.
    if (sprites.size() > gridImages.size())
        engine::Debug::LogError("ServiceBalloon " + GetSceneObject()->GetName() + ": " +
                                std::to_string(sprites.size()) + " sprites for " +
                                std::to_string(gridImages.size()) + " gridImages");
    Show(serviceImage, false);
}

// Starts a new window at the current level time; a negative duration counts as 0. Clearing
// fillIsEmpty lets a filler that had run out be drawn again.
ServiceBalloon* ServiceBalloon::OverrideEndTime(int newDuration) {
    serviceStartTime = LevelClock::levelTime();
    serviceEndTime = serviceStartTime + std::max(0, newDuration);
    fillIsEmpty = false;
    return this;
}

void ServiceBalloon::SetScore(int score) {
    if (engine::Text* text = checkoutScoreText.Get()) text->text = "+" + std::to_string(score);
}

// Only the first call acts, so a forced close arriving while the checkout pictures run is ignored.
// The pictures are skipped for ordinary balloons, forced closes and customers in a rage quit.
void ServiceBalloon::Close(bool isForced) {
    if (crashTest) return;
    crashTest = true;
    const ::Customer* customer = Customer.Get();
    if (!isBarCheckoutBalloon || isForced || (customer != nullptr && customer->IsRageQuitNow)) {
        Balloon::Close(isForced);
        return;
    }
    CheckoutClose();
}

// Shows the checkmark for 500 ms, then the checkout sprite for 1000 ms, and closes after about
// 1500 ms in all.
void ServiceBalloon::CheckoutClose() {
    if (closing) return;
    closing = true;
    Show(serviceImage, false);
    Show(grid, false);
    Show(quickServiceFiller, false);
    Show(checkmarkSprite, true);
    KTN::CustomInvoke::Invoke(
        this,
        [this] {
            Show(checkmarkSprite, false);
            Show(checkoutSprite, true);
            // Calls the base directly, since this class's own Close would return at the crashTest
            // check.
            KTN::CustomInvoke::Invoke(
                this, [this] { Balloon::Close(true); }, kCheckoutPictureMs);
        },
        kCheckmarkMs);
}

// With a list, only a balloon whose service is in it changes, so an empty list changes none;
// without a list the change applies to whatever service is shown. A null replacement brings back
// the service's own sprite.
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
    ENGINE_FAIL_IF(customer == nullptr, "Station balloon was clicked but it has no customer");
    // This customer's order is validated on the spot, and serviceBalloonClicked is not sent.
    if (customer->IsMoneyDeliveryGuy) {
        customer->ValidateCurrentOrder();
        return;
    }
    KTN::GameEventSystem::Events().serviceBalloonClicked.Invoke(customer);
}

void ServiceBalloon::OnFrame() {
    // Only the drawing pauses here. The end time is not moved, so the next update works from the
    // level time reached by then.
    if (StoryHook::Installed().CinematicPaused()) return;
    UpdateQuickServiceFill(quickServiceFiller.Get(), service, serviceEndTime, fillIsEmpty);
}

// The running blink is stopped first, otherwise two routines would write the same overlay's alpha.
void ServiceBalloon::DisplayMistake() {
    StopRoutine(errorBlink);
    errorBlink = StartRoutine(ErrorBlink());
}

// Runs on engine frame time, not level time. With the fallback values a blink lasts 0.5 s: alpha
// is 0.4 after 0.125 s, peaks at 0.8 after 0.25 s and falls again, three times over.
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
            // Looked up anew in each frame, because the reference may change or empty while the
            // routine waits.
            if (engine::Image* overlay = errorImage.Get()) {
                overlay->color = color;
                overlay->color.a = std::clamp(rise, 0.0f, 1.0f) * kErrorPeakAlpha;
            }
            co_await engine::WaitForNextFrame{};
        }
    }
    // The last frame of a blink usually falls short of its end, so the remaining alpha is cleared
    // here.
    if (engine::Image* overlay = errorImage.Get()) overlay->color.a = 0.0f;
    if (engine::Image* picture = serviceImage.Get()) picture->color = engine::Color::white;
}

void RegisterTypesOfServiceBalloon(engine::TypeRegistry& registry) {
    registry.Register<ServiceBalloon>();
}
