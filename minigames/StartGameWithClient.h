#pragma once
#include <memory>

class Customer;
class CustomerSimpleGameDataProvider;
class Product;
class StartGame;

// Starts a service's game for one customer: a minigame is announced with aboutToOpenMinigame and run for
// the customer; a simple game is played with the customer as its data provider.
class StartGameWithClient {
public:
    StartGameWithClient(const StartGame* game, Customer* client);
    ~StartGameWithClient();
    StartGameWithClient(const StartGameWithClient&) = delete;
    StartGameWithClient& operator=(const StartGameWithClient&) = delete;

    // Nothing without a game.
    void Execute(bool isTutorial = false, bool infiniteTime = false);

    const StartGame* gameToStart = nullptr;
    Customer* customer = nullptr;
    Product* product = nullptr;

private:
    std::unique_ptr<CustomerSimpleGameDataProvider> provider;
};
