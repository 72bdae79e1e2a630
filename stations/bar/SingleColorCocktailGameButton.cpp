/*
 * Turns a glass waiting on the counter into a single-colour cocktail. A tap books one unit of
 * stock and raises productClicked; OnWorkFinished clears the bookings, takes the real unit, sets
 * the slot's new type and has the controller spawn the drink and fly the bottle. A tap on an empty
 * counted stock goes to the minigame restocker instead.
 */
#include "stations/bar/SingleColorCocktailGameButton.h"

#include "app/data/GameParameters.h"
#include "characters/Hero.h"
#include "engine/FieldVisitor.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"
#include "stations/CoctailController.h"
#include "stations/MinigameRestocker.h"

namespace {
constexpr float kBottleBounce = 0.5f;
}  // namespace

void SingleColorCocktailGameButton::Describe(engine::FieldVisitor& visitor) {
    ProductButton::Describe(visitor);
    visitor.Field("bottleSprite", bottleSprite);
    visitor.Field("minigameRestocker", minigameRestocker);
    visitor.Field("arriveOnTableSFX", arriveOnTableSFX);
}

void SingleColorCocktailGameButton::OnClicked() {
    if (hasStock && CurrentQuantity() <= 0) {
        if (engine::IsAlive(minigameRestocker)) minigameRestocker->StartMinigame();
        return;
    }
    if (hasStock) --tempQuantitiyValue;
    // With a stock of 2, taps bring the booking to -1, -2 and -3; the sums are 1, 0 and -1, so the
    // third tap is dropped.
    if (CurrentQuantity() + tempQuantitiyValue < 0) return;
    KTN::GameEventSystem::Events().productClicked.Invoke(this);
    OnClickedSFX();
}

void SingleColorCocktailGameButton::OnWorkFinished(GameButton* button) {
    if (button != this) return;
    tempQuantitiyValue = 0;
    CoctailController* bar = CoctailController::Instance();
    CoctailController::CoctailSlot* slot = bar ? bar->GetAvailableSlotForSingleColor() : nullptr;
    // Leaving before the stock is lowered means that a work without a matching slot costs the hero
    // a mistake but no unit.
    if (slot == nullptr) {
        if (Hero* hero = Hero::Instance()) hero->OnHeroMistake(this);
        return;
    }
    if (hasStock) {
        CurrentQuantity(CurrentQuantity() - 1);
        ItemButton::SetProductTransparency();
    }
    // The type must change before SpawnCoctails below, which is given the new value. GreenLime
    // becomes SingleColorGlass1, and any other type becomes SingleColorGlass2.
    slot->Type = slot->Type == CoctailType::GreenLime ? CoctailType::SingleColorGlass1
                                                      : CoctailType::SingleColorGlass2;
    if (const GameParameters* parameters = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(onWorkFinishedSFX, parameters->stationAMG);
    bar->SpawnCoctails(slot->Type, true);
    engine::SpriteRenderer* bottle = bottleSprite.Get();
    bar->FlyAnimation(slot->SlotTransform.Get(), bottle ? bottle->sprite.Get() : nullptr, this, kBottleBounce,
                      arriveOnTableSFX, true);
}

void RegisterTypesOfSingleColorCocktailGameButton(engine::TypeRegistry& registry) {
    registry.Register<SingleColorCocktailGameButton>();
}
