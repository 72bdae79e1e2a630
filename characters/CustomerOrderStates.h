#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/data/TimedAnimation.h"
#include "characters/CharacterState.h"
#include "characters/CustomerParameters.h"
#include "characters/ParamForState.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "stations/CheckoutStation.h"
#include "stations/StartGameWithClient.h"

class Customer;
class GameButton;
class MiniGame;
class Product;
class ProductRequest;
class Service;
class Station;
class StartGameWithClient;

// The customer's request, treatment and checkout states with their parameters. Each selects its state
// by the parameter's type and carries the order it serves.

class AskForStationState;
class AutomaticAssignStationState;
class AskForServiceState;
class AskForCheckoutState;
class SelfTreatmentState;
class LiftTreatmentState;
class CustomerCheckoutState;
class BarCustomCheckoutState;

class AskForStationParam : public ParamForState<AskForStationState> {
public:
    explicit AskForStationParam(CustomerParameters::Order order) : order(order) {}
    CustomerParameters::Order order;
};

// Asks for a station like its base, in the automatic-assign state.
class AutomaticAssignStationParam : public AskForStationParam {
public:
    explicit AutomaticAssignStationParam(CustomerParameters::Order order);
};

class AskForServiceParam : public ParamForState<AskForServiceState> {
public:
    explicit AskForServiceParam(CustomerParameters::Order order) : order(order) {}
    CustomerParameters::Order order;
};

class AskForCheckoutParam : public ParamForState<AskForCheckoutState> {};

class SelfTreatmentParam : public ParamForState<SelfTreatmentState> {
public:
    explicit SelfTreatmentParam(CustomerParameters::Order order) : order(order) {}
    CustomerParameters::Order order;
};

class LiftTreatmentParams : public ParamForState<LiftTreatmentState> {
public:
    explicit LiftTreatmentParams(CustomerParameters::Order order) : order(order) {}
    CustomerParameters::Order order;
};

class CustomerCheckoutParam : public ParamForState<CustomerCheckoutState> {
public:
    CustomerCheckoutParam() = default;
    explicit CustomerCheckoutParam(CheckoutStation::Spot* checkoutSpot) : spot(checkoutSpot) {}
    // The spot reserved for the customer.
    CheckoutStation::Spot* spot = nullptr;
};

class BarCustomCheckoutParams : public ParamForState<BarCustomCheckoutState> {
public:
    explicit BarCustomCheckoutParams(CustomerParameters::Order order) : order(order) {}
    CustomerParameters::Order order;
};

// Shared by the states: nothing happens on a tap while they run, beyond what a state adds.
class CustomerOrderState : public CharacterState {
public:
    void OnSelected() override {}
    void OnDeselected() override {}

protected:
    // The mood counts down with the timings of the station where the customer stands.
    static void StartCountdownAtStation(Customer* customer);
    // The current station's own variant of the order's service (an upgrade may have its own), by name.
    static Service* StationService(const Customer* customer, const CustomerParameters::Order& order);
    // Asks for the request's products unless some are still asked from before: the customer shows them,
    // customerItemRequest is raised and the hand goes up when the request says so.
    static void AskForProducts(Customer* customer, const ProductRequest& request,
                               std::vector<Product*>& needed);
    // A dead mood is a rage quit; true when it was.
    static bool RageQuitWhenDead(Customer* customer);
    // The game started is a minigame, whose hearts come from the minigame itself.
    static bool StartedAMiniGame(const StartGameWithClient* game);
    // The end of the customer's work: its work flag off, a heart from the station when asked, the mood
    // frozen and customerFinishedWork.
    static void FinishWork(Customer* customer, bool increaseMoodAfterWork);
    // The customer's own work on the service: its work flag on, then either the receive animation stopped
    // (the service has no work animation) or customerStartedWork and `animation` played to its end.
    static engine::Routine PlayCustomerWork(Customer* customer, const Service* service,
                                            TimedAnimation animation);
    // The request's products that the hero's inventory holds; none without a hero.
    static std::vector<Product*> CarriedProducts(const ProductRequest& request);
    // Each carried product still needed moves from `needed` to `given`; the customer's asked products
    // follow. Returns the products moved.
    static std::vector<Product*> HandOver(Customer* customer, const std::vector<Product*>& carried,
                                          std::vector<Product*>& needed, std::vector<Product*>& given);
    // Products are still missing: the balloon shows them and the service's receive animation starts.
    static void ShowMissingProducts(Customer* customer, const Service& service,
                                    const std::vector<Product*>& needed);
    // inventoryProductConsumed for each product handed over; the list is emptied.
    static void ConsumeHandedOver(std::vector<Product*>& given);
    // The hearts' sound, then each heart of the mood one heart duration of level time apart, raising
    // customerHeartCheckedout unless `raiseHearts` is false.
    static engine::Routine PayHearts(Customer* customer, bool raiseHearts);
};

// Asks the player for a station of the order's kind: a tap on the customer or its balloon selects it, a tap
// on a fitting station sends it there.
class AskForStationState : public CustomerOrderState {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;
    void OnSelected() override;
    void OnDeselected() override;
    // Balloon, facing and the tap listeners.
    virtual void PrepareCustomer();
    // The quick-assign event and the voice.
    virtual void OnGotoStation();
    // Walks the customer to the station, which it reserves, with the order's state there queued.
    void GoToStation(Station* station);
    void OnGameButtonClicked(GameButton* gameButton);
    void OnBalloonClicked(Customer* aCustomer);
    void StationClicked(Station* station);

    std::shared_ptr<AskForStationParam> myParams;
    Customer* _customer = nullptr;
    engine::Ref<Station> currentStationAsked;
    bool selected = false;
};

// Takes the free station of the order's kind with the highest upgrade level by itself.
class AutomaticAssignStationState : public AskForStationState {
public:
    void update(float deltaTime) override;
    void OnSelected() override {}
    void OnDeselected() override {}
    void PrepareCustomer() override;
    void OnGotoStation() override {}

    std::vector<Station*> potentialStations;
};

// Asks for the service at its station; the hero's work there serves it.
class AskForServiceState : public CustomerOrderState {
public:
    // The quick service: one heart from the hero and quickService when the hero starts within the
    // service's quick-service time and the customer is not working yet.
    void CheckMoodIncrease();
    void begin() override;
    void update(float deltaTime) override;
    void end() override;
    // The hand-over of what the hero brings, the game started for the customer and the quick service.
    void OnHeroStartsWorking(GameButton* button);
    // Consumes what was handed over; once nothing is missing, the customer works.
    void OnHeroFinishedWorking(GameButton* button);
    // Only the failure of the game this state started sends the customer away.
    void MinigameFailed(MiniGame* game);
    engine::Routine CustomerWorks(bool increaseMoodAfterWork);

    std::shared_ptr<AskForServiceParam> myParams;
    Service* serviceAsked = nullptr;
    Customer* _customer = nullptr;
    std::unique_ptr<StartGameWithClient> aGame;
    std::vector<Product*> needToGiveProducts;
    std::vector<Product*> productsGivenOnInteraction;
};

// Waits in the checkout's overflow queue until the checkout hands it a spot (Customer::GiveCheckoutSpot);
// a mood that dies there sends it out angry, without a rage-quit event.
class AskForCheckoutState : public CustomerOrderState {
public:
    // The countdown with the checkout's timings; the customer faces the camera.
    void begin() override;
    // Only the death check: the time in state is not counted.
    void update(float deltaTime) override;

    Customer* _customer = nullptr;
};

// The customer serves itself at the station: at once for an instant service, else after its work
// animation, with the mood frozen meanwhile.
class SelfTreatmentState : public CustomerOrderState {
public:
    void begin() override;
    engine::Routine Play(TimedAnimation animation);
    // customerFinishedWork, a heart from the station unless automatic, then the next order or the checkout.
    void OnStateCompeleted();

    std::shared_ptr<SelfTreatmentParam> myParams;
    Customer* _customer = nullptr;
};

// The lift ride: the boarding animation with the mood frozen, a random stay drawn by the lift, then the
// customer joins the lift's outroQueue. The lift finishes the order; the state never ends by itself.
class LiftTreatmentState : public CustomerOrderState {
public:
    void begin() override;
    engine::Routine Play(TimedAnimation animation);

    std::shared_ptr<LiftTreatmentParams> myParams;
    Customer* _customer = nullptr;
};

// In the checkout line: moves up as spots free, and at the head spot pays its hearts after the hero's
// checkout work, then leaves.
class CustomerCheckoutState : public CustomerOrderState {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;
    // The farthest free spot reachable by following the line forward from `spot`.
    static CheckoutStation::Spot* GetBetterSpot(CheckoutStation::Spot* spot);
    void MoveToNextSpot(CheckoutStation::Spot* spot);
    void OnHeroFinishedWorking(GameButton* button);
    engine::Routine CheckoutRoutine();
    void Leave(bool isAngry);

    std::shared_ptr<CustomerCheckoutParam> myParams;
    Customer* _customer = nullptr;
};

// A custom checkout at the customer's own station in the bar or the office: it asks for drinks or items
// like a service request, works with its companions, pays its hearts there and walks out.
class BarCustomCheckoutState : public CustomerOrderState {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;
    // Only the failure of the game this state started: no hearts are paid and the checkout gives no likes.
    void OnMinigameFailed(MiniGame* game);
    void OnHeroStartsWorking(GameButton* button);
    void OnHeroFinishedWorking(GameButton* button);
    engine::Routine CustomerWorks(bool increaseMoodAfterWork);
    engine::Routine CheckoutPoints();

    // For the whole class: the glasses the champagne minigame asks for (from the last custom checkout that
    // started a game), and whether the blue-bottle upgrade was bought.
    static int& ChampagneNeededAmount();
    static bool& BlueDrinkBonus();

    std::shared_ptr<BarCustomCheckoutParams> myParams;
    Service* serviceAsked = nullptr;
    Customer* _customer = nullptr;
    std::unique_ptr<StartGameWithClient> aGame;
    std::vector<Product*> needToGiveProducts;
    std::vector<Product*> productsGivenOnInteraction;
    int neededProducts = 0;
    // The customer leaves without paying hearts.
    bool anrgyExit = false;
    // Asset name of the game started for the customer.
    std::string currentGamePlayedName;
    bool isBlueCocktail = false;
};
