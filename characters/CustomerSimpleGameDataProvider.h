#pragma once
#include "engine/Object.h"
#include "minigames/gestures/ISimpleGameDataProvider.h"

class AnchorReference;
class Customer;

// The customer's side of a simple game at a station: the customer does not update while it plays; a
// sequence finished before the quick-action deadline gives it one heart and raises quickAction. The
// popups are placed at the station's simple-game points. A game still open when the service is over
// closes unfinished, and the customer leaves without its service, so the shift can end.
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
    bool ClosesWhenServiceEnds() const override { return true; }
    // The customer updates again and leaves angry, as after a failed minigame.
    void OnClosedUnfinished() override;

    Customer* customer() const { return _customer.Get(); }
    // Moves the popup to the main camera's screen point of the points' point `index` (modulo the count);
    // nothing without points or a camera.
    static void PlaceGesture(BaseGesture* gesture, const AnchorReference& points, int index);

private:
    engine::Ref<Customer> _customer;
};
