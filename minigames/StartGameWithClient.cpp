/*
 * Starts the game held by a StartGame's template, choosing the path by the template's runtime
 * type. A null template, or one of neither type, starts nothing.
 */
#include "minigames/StartGameWithClient.h"

#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "minigames/CustomerSimpleGameDataProvider.h"
#include "minigames/core/MiniGame.h"
#include "minigames/core/SimpleGame.h"
#include "stations/StartGame.h"

StartGameWithClient::StartGameWithClient(const StartGame* game, Customer* client, Product* startedFor)
    : gameToStart(game), customer(client), product(startedFor) {}

// Defined here because the unique_ptr member needs the complete provider type, which the header
// only forward declares.
StartGameWithClient::~StartGameWithClient() = default;

void StartGameWithClient::Execute(bool isTutorial, bool infiniteTime) {
    ResultGame* game = gameToStart ? gameToStart->gameTemplate : nullptr;
    if (game == nullptr) return;
    if (auto* miniGame = dynamic_cast<MiniGame*>(game)) {
        // These are set before the event, so its listeners already see this run's values.
        miniGame->InfiniteTime = infiniteTime;
        miniGame->Product = product;
        KTN::GameEventSystem::Events().aboutToOpenMinigame.Invoke(miniGame);
        miniGame->Run(customer, false, isTutorial);
        return;
    }
    if (auto* simpleGame = dynamic_cast<SimpleGame*>(game)) {
        // Kept as a member so that the provider outlives this call.
        provider = std::make_unique<CustomerSimpleGameDataProvider>(customer, simpleGame);
        provider->OnSimpleGameStarted();
    }
}
