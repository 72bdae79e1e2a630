#include "minigames/StartGameWithClient.h"

#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "minigames/CustomerSimpleGameDataProvider.h"
#include "minigames/core/MiniGame.h"
#include "minigames/core/SimpleGame.h"
#include "stations/StartGame.h"

StartGameWithClient::StartGameWithClient(const StartGame* game, Customer* client)
    : gameToStart(game), customer(client) {}

StartGameWithClient::~StartGameWithClient() = default;

void StartGameWithClient::Execute(bool /*isTutorial*/, bool /*infiniteTime*/) {
    ResultGame* game = gameToStart ? gameToStart->gameTemplate : nullptr;
    if (game == nullptr) return;
    if (auto* miniGame = dynamic_cast<MiniGame*>(game)) {
        KTN::GameEventSystem::Events().aboutToOpenMinigame.Invoke(miniGame);
        return;
    }
    if (auto* simpleGame = dynamic_cast<SimpleGame*>(game)) {
        provider = std::make_unique<CustomerSimpleGameDataProvider>(customer, simpleGame);
        provider->OnSimpleGameStarted();
    }
}
