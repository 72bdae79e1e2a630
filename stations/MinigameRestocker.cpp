/*
 * Runs a minigame and turns its score into refills for a list of item buttons. StartMinigame
 * launches the game and remembers the name of its template; OnMiniGameFinished, listening from
 * OnEnabled until OnDisabled, compares that name with the game that ended and passes the score on
 * to the buttons.
 */
#include "stations/MinigameRestocker.h"

#include "engine/FieldVisitor.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"
#include "minigames/core/MiniGame.h"
#include "minigames/core/ResultGame.h"
#include "stations/ItemButton.h"
#include "stations/StartGameWithClient.h"

namespace {
constexpr size_t kMaxButtons = 64;
constexpr const char* kTutorialKey = "Bottle_Tutorial_Showed";
}  // namespace

MinigameRestocker::MinigameRestocker() = default;
// Defined here because unique_ptr needs the complete StartGameWithClient to delete it, and the
// header only forward declares that type.
MinigameRestocker::~MinigameRestocker() = default;

void MinigameRestocker::Describe(engine::FieldVisitor& visitor) {
    KTN::KTNComponent::Describe(visitor);
    visitor.Field("resultGame", resultGame);
    visitor.Field("bottlesButtons", bottlesButtons, kMaxButtons);
}

void MinigameRestocker::OnEnabled() {
    KTN::GameEventSystem::Events().miniGameFinished.AddListener(
        KTN::Listener::Of(this, &MinigameRestocker::OnMiniGameFinished), this);
}

void MinigameRestocker::OnDisabled() {
    if (KTN::GameEventSystem::TryInstance()) KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void MinigameRestocker::StartMinigame() {
    const bool firstPlay = KTN::PlayerData::LoadInt(kTutorialKey, 0) == 0;
    // Saved before the game starts, so a first game that is never finished still uses up the first
    // play.
    if (firstPlay) KTN::PlayerData::SaveInt(kTutorialKey, 1);
    aGame = std::make_unique<StartGameWithClient>(&resultGame, nullptr, nullptr);
    // Must be set before Execute, so the name is in place whenever the game ends. Without a live
    // template it is empty, and OnMiniGameFinished then ignores the result.
    minigamePlayed =
        engine::IsAlive(resultGame.gameTemplate) ? resultGame.gameTemplate->GetName() : std::string();
    aGame->Execute(false, firstPlay);
}

void MinigameRestocker::OnMiniGameFinished(MiniGame* game) {
    if (game == nullptr || minigamePlayed.empty() || game->GetName() != minigamePlayed) return;
    // A score of 0 refills nothing; a score of 3 passes 3 to each live button.
    if (game->SucceedEventScore < 1) return;
    for (ItemButton* button : bottlesButtons)
        if (engine::IsAlive(button)) button->RestockAfterMinigameFinished(game->SucceedEventScore);
}

void RegisterTypesOfMinigameRestocker(engine::TypeRegistry& registry) {
    registry.Register<MinigameRestocker>();
}
