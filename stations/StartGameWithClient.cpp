/*
 * Launches the game held by a StartGame for one customer, branching on the game's type: a minigame
 * is set up and run directly, a simple game is played through a runner that shares ownership of
 * the customer's data provider.
 */
#include "stations/StartGameWithClient.h"

#include "characters/CustomerSimpleGameDataProvider.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "minigames/core/MiniGame.h"
#include "minigames/gestures/SimpleGame.h"
#include "minigames/gestures/SimpleGameRunner.h"
#include "stations/StartGame.h"

StartGameWithClient::StartGameWithClient(const StartGame* game, Customer* client, Product* startedFor)
    : gameToStart(game), customer(client), product(startedFor) {}

StartGameWithClient::~StartGameWithClient() = default;

void StartGameWithClient::Execute(bool isTutorial, bool infiniteTime) {
    ResultGame* game = gameToStart ? gameToStart->gameTemplate : nullptr;
    if (game == nullptr) return;
    if (auto* miniGame = dynamic_cast<MiniGame*>(game)) {
        // Both values are written on every run and before the event, so listeners see them and
        // none is left from an earlier play.
        miniGame->InfiniteTime = infiniteTime;
        miniGame->Product = product;
        KTN::GameEventSystem::Events().aboutToOpenMinigame.Invoke(miniGame);
        miniGame->Run(customer, false, isTutorial);
        return;
    }
    if (auto* simpleGame = dynamic_cast<SimpleGame*>(game)) {
        // The runner keeps the provider: the order state holding this command may end before the game.
        provider = std::make_shared<CustomerSimpleGameDataProvider>(customer);
        // Play gets a plain pointer; KeepProvider then gives the runner its own share.
        engine::Ref<SimpleGameRunner> runner = simpleGame->Play(provider.get());
        if (SimpleGameRunner* running = runner.Get()) running->KeepProvider(provider);
    }
}
