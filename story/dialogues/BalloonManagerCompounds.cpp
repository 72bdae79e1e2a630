// The balloon manager's driving of the compound balloon, on the compound events.
#include "app/data/GameParameters.h"
#include "characters/PlaneProjHelper.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFXSingletonPlayer.h"
#include "stations/CompoundAssembler.h"
#include "stations/CompoundBalloon.h"
#include "stations/CompoundRecipe.h"
#include "stations/IngredientButton.h"
#include "stations/Inventory.h"
#include "stations/ProductButton.h"
#include "story/dialogues/BalloonManager.h"

namespace {
// Without game parameters there is no sound to name, so the merge stays silent.
void PlayMerge() {
    if (const GameParameters* game = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(game->compoundMergeSFX, game->compoundAMG);
}
}  // namespace

// Called from OnEnabled while its event context is open. The handlers share
// currentCompoundAssembler and currentCompoundBalloon, which hold one compound at a time.
void BalloonManager::ListenToCompounds(KTN::EventHolder& events) {
    using KTN::Listener;
    events.compoundStarting.AddListener(Listener::Of(this, &BalloonManager::OnCompoundStarting));
    events.compoundFirstStep.AddListener(Listener::Of(this, &BalloonManager::OnCompoundFirstStep));
    events.compoundStep.AddListener(Listener::Of(this, &BalloonManager::OnCompoundStep));
    events.compoundStepFinished.AddListener(Listener::Of(this, &BalloonManager::OnCompoundStepFinished));
    events.compoundCancelled.AddListener(Listener::Of(this, &BalloonManager::OnCompoundCancelled));
    events.allCompoundsCancelled.AddListener(Listener::Of(this, &BalloonManager::OnAllCompoundsCancelled));
    events.workFinished.AddListener(Listener::Of(this, &BalloonManager::OnCompoundWorkFinished));
}

void BalloonManager::CloseCompoundBalloon() {
    // The reference is not reset here; the next first step overwrites it.
    if (CompoundBalloon* balloon = currentCompoundBalloon.Get()) balloon->CloseBalloon();
}

glm::vec3 BalloonManager::CompoundBalloonPosition() const {
    const CompoundBalloon* balloon = currentCompoundBalloon.Get();
    return balloon ? balloon->GetTransform()->GetPosition() : glm::vec3(0.0f);
}

void BalloonManager::OnCompoundStarting(CompoundAssembler* assembler) {
    // Only a switch to another assembler drops the old compound's balloon and the inventory's
    // reservations. Starting the same assembler again, or starting with none in progress, leaves
    // both alone.
    if (currentCompoundAssembler && currentCompoundAssembler.Get() != assembler) {
        CloseCompoundBalloon();
        if (Inventory* inventory = Inventory::Current()) inventory->CancelAllReservations();
    }
    currentCompoundAssembler = assembler;
}

void BalloonManager::OnCompoundFirstStep(CompoundRecipeStep* step) {
    // The button gives the balloon its position, so a step whose button has been destroyed shows
    // none.
    if (step == nullptr || !engine::IsAlive(step->button)) return;
    const CompoundAssembler* assembler = currentCompoundAssembler.Get();
    // With no assembler in progress the common template is used.
    CompoundBalloon* balloonTemplate = assembler && assembler->IsCustomBarBalloon
                                           ? Parameters.barCompoundBalloonTemplate
                                           : Parameters.compoundBalloonTemplate;
    if (balloonTemplate == nullptr) {
        engine::Debug::LogError("No CompoundBalloon template in the balloon parameters");
        return;
    }
    // balloonShift is added to the button's world position, so each step can set its balloon off
    // from its button.
    const glm::vec3 position = step->button->GetTransform()->GetPosition() + step->balloonShift;
    engine::Canvas* canvas = PlaneProjHelper::AddBalloonCanvas(position, true, 0.0f);
    canvas->GetSceneObject()->SetName("CompoundBalloonCanvas");
    CompoundBalloon* balloon = engine::Instantiate(balloonTemplate, canvas->GetTransform());
    balloon->parentCanvas = canvas;
    currentCompoundBalloon = balloon;
    // The true marks the first step; OnCompoundStep passes false for the later ones on the same
    // balloon.
    balloon->SetForStep(step, true);
}

void BalloonManager::OnCompoundStep(CompoundRecipeStep* step) {
    if (CompoundBalloon* balloon = currentCompoundBalloon.Get()) balloon->SetForStep(step, false);
    // The merge sound plays even when no balloon is open.
    PlayMerge();
}

void BalloonManager::OnCompoundStepFinished(CompoundRecipeStep* step) {
    CompoundBalloon* balloon = currentCompoundBalloon.Get();
    if (balloon == nullptr)
        engine::Debug::LogError(
            "Trying to animate balloon for last compound step, but there was no step before");
    else
        balloon->SetForFinalStep(step);
    // Both references are let go without closing the balloon, so a later cancel cannot cut short
    // what SetForFinalStep started. This also runs after the error, leaving no stale compound.
    currentCompoundBalloon.Reset();
    currentCompoundAssembler.Reset();
    PlayMerge();
}

void BalloonManager::OnCompoundCancelled(CompoundAssembler* /*assembler*/) {
    CloseCompoundBalloon();
    currentCompoundAssembler.Reset();
}

void BalloonManager::OnAllCompoundsCancelled() {
    // Only one compound is tracked, so cancelling all of them is the same as cancelling that one.
    OnCompoundCancelled(nullptr);
}

void BalloonManager::OnCompoundWorkFinished(GameButton* button) {
    // Work finished on a button that is not a ProductButton, or on a null one, leaves the compound
    // open. After OnCompoundStepFinished both references are already empty, so this changes
    // nothing.
    if (dynamic_cast<ProductButton*>(button) != nullptr) OnCompoundCancelled(nullptr);
}
