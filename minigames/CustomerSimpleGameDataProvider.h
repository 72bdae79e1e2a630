#pragma once

class Customer;
class SimpleGame;

// The customer's side of a simple game: the customer does not update while it plays; at its end the
// customer updates again and gains one heart.
class CustomerSimpleGameDataProvider {
public:
    CustomerSimpleGameDataProvider(Customer* customer, const SimpleGame* game);
    ~CustomerSimpleGameDataProvider();
    CustomerSimpleGameDataProvider(const CustomerSimpleGameDataProvider&) = delete;
    CustomerSimpleGameDataProvider& operator=(const CustomerSimpleGameDataProvider&) = delete;

    void OnSimpleGameStarted();
    // Only the end of its own game counts.
    void OnSimpleGameFinished(SimpleGame* game);

private:
    Customer* customer = nullptr;
    const SimpleGame* game = nullptr;
    bool playing = false;
};
