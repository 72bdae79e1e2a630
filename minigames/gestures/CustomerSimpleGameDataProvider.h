#pragma once
#include "engine/Object.h"
#include "minigames/gestures/ISimpleGameDataProvider.h"

class Customer;
class Station;

// The customer's side of a simple game at a station: the customer does not update while it plays; a
// sequence finished before the quick-action deadline gives it one heart and raises quickAction. The
// popups are placed at the station's simple-game points.
class CustomerSimpleGameDataProvider : public ISimpleGameDataProvider {
public:
    explicit CustomerSimpleGameDataProvider(Customer* customer);

    void OnStartGame() override;
    void OnEndGame(int quickActionDeadLine) override;
    // The popup moves to the screen point of the station's simple-game point at this index (modulo).
    void OnNewGesture(int index, BaseGesture* gesture) override;
    void Randomize(const std::vector<int>&) override {}
    // The game parameters' template for the kind; throws when there is none.
    BaseGesture* GetTemplate(GestureType type) override;

    Customer* customer() const { return _customer.Get(); }
    // Moves the popup to the screen point of the station's simple-game point at this index (modulo);
    // nothing without a station, a point or a main camera.
    static void PlaceAtSimpleGamePoint(const Station* station, int index, BaseGesture* gesture);

private:
    engine::Ref<Customer> _customer;
};
