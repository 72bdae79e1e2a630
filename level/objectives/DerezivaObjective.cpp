/*
 * Makes an answered ring start a minigame and turns its result into a finished objective or a new
 * round of ringing. Work picks up the phone, starts the game and keeps its name; the finish event
 * is matched against that name and passes on the result noted by the success event. The success
 * event therefore has to arrive before the finish event for a win to count.
 */
#include "level/objectives/DerezivaObjective.h"

#include "app/data/LevelBalancing.h"
#include "engine/FieldVisitor.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "minigames/core/MiniGame.h"
#include "minigames/core/ResultGame.h"
#include "stations/StartGameWithClient.h"

// Constructor and destructor are defined here because the unique_ptr member needs the full
// StartGameWithClient type, which the header only declares.
DerezivaObjective::DerezivaObjective() = default;
DerezivaObjective::~DerezivaObjective() = default;

void DerezivaObjective::Describe(engine::FieldVisitor& visitor) {
    PhoneObjective::Describe(visitor);
    visitor.Field("resultGame", resultGame);
}

void DerezivaObjective::OnEnabled() {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.miniGameFinished.AddListener(KTN::Listener::Of(this, &DerezivaObjective::OnMinigameFinished),
                                        this);
    events.miniGameSuccess.AddListener(KTN::Listener::Of(this, &DerezivaObjective::OnMinigameSuccess), this);
    PhoneObjective::OnEnabled();
}

bool DerezivaObjective::CountSteps(const LevelBalancing* level) {
    Steps = level ? static_cast<int>(level->IngamePlayableData.size()) : 0;
    // Without a game an answered ring would never end its step.
    if (resultGame.gameTemplate != nullptr) return true;
    StayIdle("resultGame has no gameTemplate");
    return false;
}

engine::Routine DerezivaObjective::Work(CharacterBehaviour* /*worker*/) {
    // The objective may be destroyed during the pick-up, so the reference is tested before members
    // are touched again.
    engine::Ref<DerezivaObjective> self = this;
    co_await PickUp();
    if (!self) co_return;
    aGame = std::make_unique<StartGameWithClient>(&resultGame, nullptr);
    aGame->Execute(false, false);
    minigamePlayed = resultGame.gameTemplate ? resultGame.gameTemplate->GetName() : std::string();
}

void DerezivaObjective::OnMinigameSuccess(int /*score*/) {
    isSucceeded = true;
}

void DerezivaObjective::OnMinigameFinished(MiniGame* game) {
    // Finishes of other games are ignored. Clearing the name afterwards makes a repeated finish
    // event harmless until Work starts another game.
    if (game == nullptr || minigamePlayed.empty() || game->GetName() != minigamePlayed) return;
    minigamePlayed.clear();
    ShowObjects(true);
    SetPhone(false);
    DerezivaFinishWork(isSucceeded);
    isSucceeded = false;
}

// A failure leaves CurrentStep alone and rings again after the warning delay. A win ends the
// objective at once, even when Steps is larger than 1.
void DerezivaObjective::DerezivaFinishWork(bool isSuccess) {
    stopRoutine = false;
    if (!isSuccess) {
        StartRingingLoop(warningBalloonAppearDelay);
        return;
    }
    StartRoutine(FillGauge());
    KTN::GameEventSystem::Events().OnEventSmcScore.Invoke(this);
    ++CurrentStep;
    ShowObjects(true);
    End(true);
    stopRoutine = true;
}
