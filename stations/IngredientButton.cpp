/*
 * Lets the hero add an ingredient to a compound: a tap passes a short lock, then the normal item
 * click, then raises its own event. Whether the work may begin is left to the parent assembler.
 */
#include "stations/IngredientButton.h"

#include <memory>

#include "app/data/GameParameters.h"
#include "engine/FieldVisitor.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFXSingletonPlayer.h"
#include "stations/CompoundAssembler.h"
#include "stations/WorkStateParam.h"

namespace {
constexpr float kLockSeconds = 0.3f;
}

void IngredientButton::Describe(engine::FieldVisitor& visitor) {
    ItemButton::Describe(visitor);
    visitor.Field("parentAssembler", parentAssembler);
    visitor.Field("Locked", Locked);
}

// A tap while Locked returns before the base call, so it raises no click event and plays no sound.
// After a tap at 0 s, one at 0.2 s is ignored and one at 0.4 s counts.
void IngredientButton::OnClicked() {
    if (Locked) return;
    StartRoutine(LockRoutine());
    ItemButton::OnClicked();
    KTN::GameEventSystem::Events().ingredientClicked.Invoke(this);
}

engine::Routine IngredientButton::LockRoutine() {
    Locked = true;
    co_await engine::WaitForSeconds{kLockSeconds};
    Locked = false;
}

GameButton::ParamList IngredientButton::CreateStateParams() {
    return {std::make_shared<WorkStateParam<IngredientButton>>(this, workAnimation)};
}

// The order matters: the assembler is asked only when the item is available, and only after it is
// known to be alive.
bool IngredientButton::CanHeroWorkOnButton(Hero* /*hero*/) {
    return IsAvailable() && engine::IsAlive(parentAssembler) &&
           parentAssembler->HeroWantsToWorkOnIngredient(this);
}

// The sound plays through the game-wide station mixer group, not the button's own audioMixerGroup,
// and is skipped without GameParameters.
void IngredientButton::ConsumeItem() {
    ItemButton::ConsumeItem();
    if (const GameParameters* game = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(onWorkFinishedSFX, game->stationAMG);
}

void RegisterTypesOfIngredientButton(engine::TypeRegistry& registry) {
    registry.Register<IngredientButton>();
}
