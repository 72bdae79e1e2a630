/*
 * Plugs the running level into the host table that other code calls through: small adapters turn
 * the scheduler, the score system and the hint manager into the functions the table expects. The
 * shift and hint adapters look up their singleton at the time of the call, so they follow a
 * scheduler that is replaced between levels. The same call hands the hero the factories of the
 * objective work states.
 */
#include "level/GameLevelHost.h"

#include <memory>

#include "characters/CharacterState.h"
#include "characters/Hero.h"
#include "characters/WorkState.h"
#include "level/BaseObjective.h"
#include "level/LevelComposition.h"
#include "level/LevelScheduler.h"
#include "level/Location.h"
#include "level/ScoreSystem.h"
#include "level/WorkOnObjectiveState.h"
#include "level/clock/LevelHost.h"
#include "level/hints/HintManager.h"
#include "level/objectives/DeliveryMan.h"
#include "level/objectives/DeliveryObjective.h"
#include "level/objectives/RequestAttentionObjective.h"

namespace {

LevelHost::Shift RunningShift() {
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    if (scheduler == nullptr) return {};
    // `running` tells that a scheduler exists, not that its clock has started. The values are a
    // snapshot, to be asked for again rather than kept.
    return {.running = true,
            .bar = scheduler->IsBar,
            .office = scheduler->IsOffice,
            .cinePlaying = scheduler->_isPlayingCine,
            .inMinigame = scheduler->IsInMinigame(),
            .lastCustomer = scheduler->IsLastCustomer(),
            .level = scheduler->CurrentLevel};
}

LevelBalancing* BalancingOf(const LevelComposition* level) {
    return level->balancing;
}

std::string DisplayNameOf(const Location* location) {
    return location->displayName;
}

// The conversion to the button base needs the full class definition, which this file includes; a
// null objective stays null.
GameButton* ObjectiveButton(BaseObjective* objective) {
    return objective;
}

void HideHint() {
    if (HintManager* hints = HintManager::Instance()) hints->HideHint();
}

void ForceShowHint(GameButton* button) {
    if (HintManager* hints = HintManager::Instance()) hints->ForceShowHint(button);
}

// Gives every work state the same factory signature, so that its address can be registered with
// the hero.
template <class State>
std::shared_ptr<CharacterState> Make() {
    return std::make_shared<State>();
}

}  // namespace

void InstallGameLevelHost() {
    LevelHost& host = LevelHost::Installed();
    host.shift = &RunningShift;
    host.balancingOf = &BalancingOf;
    host.displayNameOf = &DisplayNameOf;
    host.objectiveButton = &ObjectiveButton;
    host.increaseScore = &ScoreSystem::IncreaseScoreBy;
    host.hasLevelResult = &ScoreSystem::HasLevelResult;
    host.hideHint = &HideHint;
    host.forceShowHint = &ForceShowHint;
    Hero::AddState(&Make<WorkOnObjectiveState>);
    Hero::AddState(&Make<WorkState<DeliveryObjective>>);
    Hero::AddState(&Make<WorkState<RequestAttentionObjective>>);
    Hero::AddState(&Make<DeliveryStates::StockDeliveryState>);
}
