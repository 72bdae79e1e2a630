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
    StartGameWithClient(const StartGame* game, Customer* client, Product* startedFor = nullptr);
    ~StartGameWithClient();
    StartGameWithClient(const StartGameWithClient&) = delete;
    StartGameWithClient& operator=(const StartGameWithClient&) = delete;

    // Nothing without a game, or for a game of another kind. A minigame takes `infiniteTime` and the
    // product, aboutToOpenMinigame is raised, then it runs for the customer (a tutorial play with
    // `isTutorial`). A simple game plays for the customer whatever the two flags say.
    void Execute(bool isTutorial = false, bool infiniteTime = false);

    const StartGame* gameToStart = nullptr;
    Customer* customer = nullptr;
    Product* product = nullptr;

private:
    std::shared_ptr<CustomerSimpleGameDataProvider> provider;
};
