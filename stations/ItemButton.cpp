/*
 * Keeps the stock of a tappable item in two numbers: the current quantity, which falls when the
 * item is taken, and the predicted one, which PreConsumeItem lowers earlier so that
 * WillBeAvailable already counts the item as gone. Enabling picks the stock limits, fills the
 * stock and subscribes to events; disabling drops the subscriptions. A restock event sends a copy
 * of the sprite flying to the button, and the quantity rises when it lands. Both quantities change
 * through clamping setters, so callers compare against the clamped result.
 */
#include "stations/ItemButton.h"

#include <algorithm>
#include <string>

#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "app/effects/MoveTransformWithCMR.h"
#include "app/ui/Pointable.h"
#include "characters/Hero.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFXSingletonPlayer.h"
#include "level/clock/LevelHost.h"
#include "stations/Inventory.h"
#include "stations/ItemButtonRestock.h"
#include "stations/Restock.h"
#include "stations/RestockButton.h"

namespace {
constexpr int kFlyingSpriteSortingOrder = 600;
// Used when the restock does not come from a RestockButton, which brings its own duration.
constexpr int kDefaultFlightMs = 500;
}  // namespace

void ItemButton::MaxQuantityInfo::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("AfterCompletedBalancing", AfterCompletedBalancing);
    visitor.Field("MaxQuantity", MaxQuantity);
    visitor.Field("InitialQuantity", InitialQuantity);
}

void ItemButton::Describe(engine::FieldVisitor& visitor) {
    ServiceButton::Describe(visitor);
    visitor.Field("hasStock", hasStock);
    visitor.Field("Delivery", Delivery);
    visitor.Field("NoTransformScale", NoTransformScale);
    visitor.Field("initialQuantity", initialQuantity);
    visitor.Field("maxQuantity", maxQuantity);
    visitor.Field("maxQuantityInfos", maxQuantityInfos);
    visitor.Field("workAnimation", workAnimation);
    visitor.Field("stockRenderer", stockRenderer);
    visitor.Field("stockText", stockText);
}

// The limits must be settled before CurrentQuantity(initialQuantity), which clamps against
// maxQuantity: with the maximum still at 3, a new initial quantity of 5 would start as 3.
void ItemButton::OnEnabled() {
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        // Later entries override earlier ones, so with several completed levels the last match in
        // the list wins, not the largest quantity.
        for (const MaxQuantityInfo& info : maxQuantityInfos) {
            if (LevelHost::Installed().HasLevelResult(info.AfterCompletedBalancing)) {
                maxQuantity = info.MaxQuantity;
                initialQuantity = info.InitialQuantity;
            }
        }
        events.workFinished.AddListener(KTN::Listener::Of(this, &ItemButton::OnWorkFinishedHeard));
        CurrentQuantity(initialQuantity);
        events.introStarted.AddListener(KTN::Listener::Of(this, &ItemButton::OnIntroStarted));
        events.introFinished.AddListener(KTN::Listener::Of(this, &ItemButton::OnIntroFinished));
        events.outroStarted.AddListener(KTN::Listener::Of(this, &ItemButton::OnIntroStarted));
        if (hasStock) events.restock.AddListener(KTN::Listener::Of(this, &ItemButton::OnRestock));
    }
    ServiceButton::OnEnabled();
}

void ItemButton::OnDisabled() {
    ServiceButton::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

// A decrease leaves the prediction alone, since PreConsumeItem may have lowered it already. The
// inner std::max keeps the upper bound from falling below 0, which std::clamp does not allow.
// OnQuantityChange runs even if the clamped value is the same as before.
void ItemButton::CurrentQuantity(int value) {
    if (value > _currentQuantity) predictedQuantity(value);
    _currentQuantity = std::clamp(value, 0, std::max(maxQuantity, 0));
    if (engine::Text* text = stockText.Get()) text->text = std::to_string(_currentQuantity);
    OnQuantityChange(this);
}

void ItemButton::predictedQuantity(int value) {
    _predictedQuantity = std::clamp(value, 0, std::max(maxQuantity, 0));
}

// A busy hero makes even an item without stock unavailable; WillBeAvailable leaves the hero out
// and looks at the prediction instead.
bool ItemButton::IsAvailable() {
    if (const Hero* hero = Hero::Instance(); hero != nullptr && hero->Buzy) return false;
    return !hasStock || _currentQuantity > 0;
}

bool ItemButton::WillBeAvailable() {
    return !hasStock || _predictedQuantity > 0;
}

// The prediction drops only if the registered inventory is not full. ConsumeItem later lowers the
// real stock without touching the prediction.
void ItemButton::PreConsumeItem() {
    const Inventory* inventory = Inventory::Current();
    if (hasStock && _predictedQuantity > 0 && inventory != nullptr && !inventory->IsFull())
        predictedQuantity(_predictedQuantity - 1);
}

// The consumeItem event goes out with or without stock and even at quantity 0, so listeners cannot
// take it as proof that the stock fell.
void ItemButton::ConsumeItem() {
    if (hasStock) {
        if (_currentQuantity > 0) CurrentQuantity(_currentQuantity - 1);
        CheckMaterialForQuantity();
    }
    KTN::GameEventSystem::Events().consumeItem.Invoke(this);
}

void ItemButton::CheckMaterialForQuantity() {
    const GameParameters* game = GameParameters::Instance();
    const engine::Color empty = game ? game->productButtonNotAvailableColor : engine::Color{};
    MaterialControllerSetDefaultTintAndApply(_currentQuantity <= 0 ? empty : engine::Color::white);
}

// Empty stock shows at half opacity here, while CheckMaterialForQuantity uses a configured colour.
// Both set the default tint, so the later call wins.
void ItemButton::SetProductTransparency() {
    if (!hasStock) return;
    engine::Color tint = engine::Color::white;
    tint.a = _currentQuantity <= 0 ? 0.5f : 1.0f;
    MaterialControllerSetDefaultTintAndApply(tint);
}

// Adds at once, with no flying sprite and no restockCount event, unlike RestockArrived.
void ItemButton::RestockAfterMinigameFinished(int quantity) {
    CurrentQuantity(_currentQuantity + quantity);
    SetProductTransparency();
    FlickBlink();
}

void ItemButton::HideStock(bool /*started*/) {
    // An in-level cinematic that keeps the stock shown comes with the cinematics director.
    SetStock(false);
}

void ItemButton::SetStock(bool show) {
    if (engine::SpriteRenderer* badge = stockRenderer.Get()) badge->SetEnabled(show);
    if (engine::Text* text = stockText.Get()) {
        text->SetEnabled(show);
        // The text's parent is switched too, so whatever else sits under it disappears with the
        // number.
        if (engine::Transform* parent = text->GetTransform()->GetParent())
            parent->GetSceneObject()->SetActive(show);
    }
}

void ItemButton::SetPressedScale(bool pressed) {
    if (NoTransformScale) return;
    const GameParameters* game = GameParameters::Instance();
    // Release sets the scale to 1 rather than to an earlier value, so a button with a scale of its
    // own needs NoTransformScale.
    GetTransform()->localScale = pressed && game ? game->itemButtonScaleOnPressed : glm::vec3(1.0f);
}

void ItemButton::OnPointerEnter() {
    ServiceButton::OnPointerEnter();
    if (KTN::Pointable* hitbox = pointable.Get(); hitbox && hitbox->isPressed()) SetPressedScale(true);
}

void ItemButton::OnPointerExit() {
    ServiceButton::OnPointerExit();
    if (KTN::Pointable* hitbox = pointable.Get(); hitbox && hitbox->isPressed()) SetPressedScale(false);
}

void ItemButton::OnPointerPressed() {
    SetPressedScale(true);
}

void ItemButton::OnPointerReleased() {
    SetPressedScale(false);
}

void ItemButton::OnClickedSFX() {
    if (IsAvailable()) {
        ServiceButton::OnClickedSFX();
    } else if (const GameParameters* game = GameParameters::Instance()) {
        KTN::SFXSingletonPlayer::StaticPlay(game->noStockSFX, audioMixerGroup);
    }
}

// A full stock is turned away before a sprite is made. The stock can still change during the
// flight, so RestockArrived works out the gain afresh.
void ItemButton::OnRestock(Restock* restock) {
    if (restock == nullptr || !hasStock || !restock->ContainsItem(this) || _currentQuantity >= maxQuantity)
        return;
    const GameParameters* game = GameParameters::Instance();
    if (game) KTN::SFXSingletonPlayer::StaticPlay(game->flyingProductSFX, audioMixerGroup);

    engine::SceneObject* flying = engine::SceneObject::Create(name() + "_restock");
    auto* renderer = flying->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = GetSprite();
    renderer->sortingOrder = kFlyingSpriteSortingOrder;
    int duration = kDefaultFlightMs;
    if (auto* from = dynamic_cast<RestockButton*>(restock->parentButton)) {
        renderer->color = from->movingSpriteColor;
        duration = from->movingSpriteTransitionDuration;
    }
    const glm::vec3 start = engine::IsAlive(restock->parentButton)
                                ? restock->parentButton->GetTransform()->GetPosition()
                                : GetTransform()->GetPosition();
    // The button may be gone when the sprite lands: the arrival then only removes the sprite. The
    // quantity is read at arrival while the restock's button lives, else the one at departure is used.
    engine::Ref<ItemButton> self(this);
    engine::Ref<engine::SceneObject> sprite(flying);
    engine::Ref<GameButton> owner(restock->parentButton);
    const int departureQuantity = restock->quantity;
    MoveTransformWithCMR::MoveTransform(
        flying->GetTransform(), start, GetTransform()->GetPosition(), duration, 1.0f,
        [self, sprite, owner, restock, departureQuantity] {
            if (ItemButton* button = self.Get())
                button->RestockArrived(sprite.Get(), owner ? restock->quantity : departureQuantity);
            else if (engine::SceneObject* object = sprite.Get())
                engine::Destroy(object);
        });
}

// With a maximum of 5, 4 in stock and a delivery of 3, the setter clamps 7 to 5 and the event
// reports 1, the number really added. If another delivery filled the stock during the flight,
// nothing is reported.
void ItemButton::RestockArrived(engine::SceneObject* flyingSprite, int quantity) {
    const int before = _currentQuantity;
    CurrentQuantity(before + quantity);
    if (_currentQuantity > before)
        KTN::GameEventSystem::Events().restockCount.Invoke(
            ItemButtonRestock{this, _currentQuantity - before});
    if (_currentQuantity > 0) MaterialControllerSetDefaultTintAndApply(engine::Color::white);
    if (flyingSprite) engine::Destroy(flyingSprite);
}

// While the limit is 0 or less, the setters hold both quantities at 0 and a button with stock
// stays unavailable.
void ItemButton::SanityCheck() {
    ServiceButton::SanityCheck();
    if (hasStock && maxQuantity <= 0)
        engine::Debug::LogError("ItemButton " + name() +
                                " is supposed to have stock but has no max quantity.");
}

void RegisterTypesOfItemButton(engine::TypeRegistry& registry) {
    registry.Register<ItemButton>();
}
