#pragma once
#include <memory>
#include <string>
#include <vector>

#include "characters/CharacterBehaviour.h"
#include "characters/CustomerParameters.h"
#include "engine/Object.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"
#include "story/dialogues/BalloonParameters.h"

struct CheckoutSpot;
class CustomerMood;
struct CustomerOutfit;
class DialogBalloon;
class MoveToParam;
class Product;
class SimpleInstancedMaterialControl;
class Service;
class Station;
class StationBalloon;
class StationParameters;
struct TimedAnimation;
class WaitingQueue;
class WaitingStation;
class Luggage;
namespace engine {
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

// One customer of a shift: its parameters, current order, mood and balloons.
class Customer : public CharacterBehaviour {
public:
    ENGINE_TYPE(Customer, CharacterBehaviour)
#if GAME_DEVELOPMENT
    static void Reflect(engine::Reflection<Customer>& r);
#endif
    void Describe(engine::FieldVisitor& visitor) override;
    // How every log line names the customer: its kind and its number among the customers of that kind
    // named so far in the shift ("Tourist 3"). Fixed when first asked, which is normally at its arrival;
    // the kind is the one its spawner drew, else the first word of its object's name.
    std::string LogName() const override;
    // Numbers every kind's customers from 1 again (at the start of each shift).
    static void RestartLogNumbers();
    // The name of the kind the spawner drew for it (its template's); empty for a customer made otherwise.
    std::string kindName;

    // Advances the state machine by the level's frame time.
    void Tick() override;
    // The next queued state, or the exit state when the queue is empty.
    void OnActionFinished() override;
    // Feeds the animator, makes a new machine with the customer's states and an empty queue, listens to
    // its own mood and joins the customers.
    void OnEnabled() override;
    // Leaves the customers and every event, unless an in-level cinematic pauses the level.
    void OnDisabled() override;
    // Listens to endOfShift; replaces the base first-frame step, so no Init runs for a customer.
    engine::Routine OnFirstFrame() override;
    // A plain customer enters the exit state.
    virtual void OnEmptyQueueAfterActionFinished();
    // Tick does nothing while false (a simple game plays with this customer).
    void SetUpdatable(bool value) {
        notInSimpleGame = value;
    }
    // Switches to the parameter; the queue is untouched.
    void ChangeState(std::shared_ptr<KTN::Core::BaseParam> param);
    // The next order, advancing the index; none (index kept) after the last.
    const CustomerParameters::Order* GetNextOrder();
    // The ask state of the order: automatic assignment for an automatic service, else asking for a station.
    std::shared_ptr<KTN::Core::BaseParam> GetStationParam(const CustomerParameters::Order& order) const;
    // At a station of the current order's kind, the state of its service (self treatment, lift ride,
    // bar checkout, else asking for the service); elsewhere the ask state of the order; none without one.
    std::shared_ptr<KTN::Core::BaseParam> GetCurrentOrderParam() const;
    // Walking speed times the customers' speed bonus.
    float Speed() override;
    // Factor on every customer's walking speed (the shop's customer-speed upgrade), for the whole class.
    static float& speedBonus();

    // Request states.
    // Two customers asking for each other's station kinds trade stations; false (nothing changed) otherwise.
    static bool TryToSwapCustomersStations(Customer* customer1, Customer* customer2);
    // The quick-service check of the service request it is in, if any.
    void CheckServiceMood();

    // What its tick and its animator feeding read each frame, kept together so that a crowd of customers
    // costs few cache lines each.
    engine::Ref<CustomerMood> mood;
    // The luggage object carried in the right hand.
    engine::Ref<engine::Transform> luggageTransform;
    // Selected by the player; drives the animator bool "handUp".
    bool handUp = false;
    bool notInSimpleGame = true;

    // Bar and office checkout.
    // The products it still waits for, kept up to date by the request states.
    std::vector<Product*> CurrentAskingProducts;
    // Its checkout gives no likes.
    bool WithoutSMCPoints = false;
    // The companions' reaction, one after another: each, after a random 0.1 to 0.5 s of game time, plays
    // `secondCharacterAnimation` when that has a clip, else `ta`.
    engine::Routine PlayDummiesAnim(TimedAnimation ta, TimedAnimation secondCharacterAnimation);

    // Walks to the angry exit farthest from it (nearest by path when asked) and leaves.
    void MoveToExit(bool nearestExitPoint);
    void EndOfService() {
        endOfService = true;
    }

    // The visit.
    // Placement, at the end of the frame: the luggage drop, the order's waiting queue, a free station of
    // the order's kind, the waiting room, or a wait behind the scene. A customer without an order or whose
    // order's kind has no station leaves with an error line.
    engine::Routine OnSpawn();
    // Waits out of view, idle, for a freed seat (then placed again); despawned at the end of the shift.
    void WaitBehindTheScene();
    void RespawnCustomer(Station* station);
    // At the end of the shift: a customer behind the scene leaves; in a bar or an office, so does one on a
    // seat that deletes its customer then.
    void CheckOutdoorStation();
    // An order is done: the next one, at once or after placement.
    virtual void ValidateCurrentOrder();
    // From the checkout station when a spot frees for this queued customer: walk there and check out.
    void GiveCheckoutSpot(CheckoutSpot* spot);
    // Every checkout spot taken: angry for 2 s of level time, then off to an exit.
    engine::Routine AngryOnFullCheckout();
    // Fades the hearts display out after a second.
    void HideMoodHearts();
    bool InWaitingBehindSceneState = false;
    bool luggageLeft = false;
    // The animator bool for waiting ("seated" when forced); an empty name clears the one set.
    void SetCurrentWaitingAnimation(const std::string& waitingAnimation, bool value);
    // After a second of game time, a customer of likes type A takes out its phone ("angryPost" on).
    engine::Routine AddPhoneProp();
    void RemovePhoneProp();
    // "handUp" and "luggage" on the animator.
    void UpdateAnimatorParameters();
    // Every enabled customer, in order of enabling.
    static std::vector<Customer*>& customers();

    // The scheduled record.
    CustomerParameters* Parameters() const {
        return parameters;
    }

    // A luggage has been handed to it (none counts too).
    bool LuggageHasBeenSet() const {
        return _luggageSet;
    }
    Luggage* GetLuggage() const {
        return _luggage;
    }
    // Hands it a luggage (or none), carried in the character's right hand; a second one throws.
    void SetLuggage(Luggage* value);
    // Re-parents the carried luggage (keeping its local placement) now, or after that many frame ends.
    void ChangeLuggageParent(engine::Transform* luggageParent, int frameDelay);
    // Gives the carried luggage away, placed under newParent with its handle retracted; none when none.
    engine::Transform* DepositLuggage(engine::Transform* newParent);
    // Carries that luggage in the character's right hand with its handle extended.
    void PickupLuggage(engine::Transform* luggage);

    // The order at currentOrderIndex of the parameters' order list; none without parameters or orders.
    const CustomerParameters::Order* currentOrder() const;
    // The current station's heart point multiplier times the current order's service's (1 for each missing).
    float HeartPointMultiplier() const;

    // The hero is needed here: always with the test flag (the request states set it too).
    // True while the customer asks for a service, or when the test flag is set.
    bool RequiresHero() const;
    // Blinks the error overlay of the character's balloon when it is a service balloon.
    void DisplayMistake();
    // The current state asks for a station (automatic assignment included).
    bool IsAskingForStation() const;
    // The station kind of the order asked for while asking for a station; none otherwise.
    StationParameters* IsAskingForWhichStation() const;
    // While asking for a station: every material control of the customer fades its highlight in or out.
    virtual void OnPointerEnter();
    virtual void OnPointerExit();
    // Selection and highlight, on every material control from the last to the first: the endless highlight
    // blink, its stop, the emission fade in and out with the game parameters' values, and the stop of every
    // highlight.
    void HighlightBlink();
    virtual void StopHighlightBlink();
    void HighlightFade();
    void StopHighlightFade();
    void StopAllHighlights();
    // Highlight and blink control per renderer: the controls of the object and its active children, found
    // by LinkParameters.
    std::vector<engine::Ref<SimpleInstancedMaterialControl>> materialControlers;

    // Makes RequiresHero answer true (set by scene data for tests, and by the request states).
    bool TestRequireHeroFlag = false;
    // A group companion or a story extra: the end of the shift does not wait for it.
    bool IsDummy = false;
    // A tap on its service balloon validates its order directly.
    bool IsMoneyDeliveryGuy = false;
    CustomerParameters* parameters = nullptr;
    int currentOrderIndex = 0;
    Luggage* _luggage = nullptr;
    bool _luggageSet = false;

    // Balloons, made by the balloon manager at the character's balloon anchor and shown by the character.
    // The station kind it looks for; nothing at a queue spot that shows no balloon.
    void CreateStationBalloon(StationParameters* theStation);
    // What it asks for (the bar's big balloon for a service that wants it), lifted to the station's
    // service-balloon point when it has one; only that lift without a service.
    void CreateServiceBalloon(Service* theService);
    // The last station balloon created for it.
    engine::Ref<StationBalloon> CurrentStationBalloon;
    // A post balloon from the balloon manager at the character's balloon anchor, with its default template.
    DialogBalloon* CreatePostBallon(const BalloonParameters::BalloonPointer& pointer,
                                    const std::string& textValue);

    // Set-up at spawning.
    // The renderers named "Head" and "Body" of the object and its children (inactive ones too; a later one
    // of a name wins) and the mood.
    void LinkParameters();
    // The record, the visible model, the mood's hearts and the group companions.
    void SetParameters(CustomerParameters* param);
    // The outfit's materials on the head and body renderers, each when it exists.
    void ChangeOutfit(const CustomerOutfit& outfit);
    // For a record with luggage: a luggage prop from the luggage station, carried; an error line
    // without one.
    void CheckLuggage();
    // Applies the customer constraints of the level balancing and of the orders' services: the ones of
    // the highest priority.
    virtual void FulfillRequirement();
    // A group customer's look-alike companions: MCount of them, each from a random companion template,
    // idle where the customer stands.
    void SetDummies();
    // Appends the walk to the state queue and switches to it at once.
    void MoveTo(std::shared_ptr<MoveToParam> param);
    // Appends an idle parameter and switches to it at once; it stays queued.
    void ToIdle();
    // Group companions.
    // Companion i, after 150 to 449 ms of level time, walks to the station's customer point i + 1 and idles
    // there; a companion without a point of its own stays where it is.
    void MoveDummies(Station* station);
    // Each companion, after 150 to 399 ms of level time, drops its queue, takes the customer's own walk
    // and leaves at its end.
    void DummisExit(std::shared_ptr<MoveToParam> moveTo);

    engine::Ref<engine::SkinnedMeshRenderer> headRenderer;
    engine::Ref<engine::SkinnedMeshRenderer> bodyRenderer;
    // The shift's service has ended.
    bool endOfService = false;

    // Moving and queueing.
    // Reserves the station (and, when asked, occupies it at once), becomes bound to it and walks there.
    void MoveToWorkStation(Station* freeStation, bool shouldCallArrive);
    // Reserves the spot or seat, becomes bound to it and walks there.
    void MoveToWaitingStation(Station* station);
    // A seat given by the waiting room: the state queue is cleared.
    void GiveWaitingStation(WaitingStation* waitingStation);
    // Switches to the exit state at once (the customer leaves at its next tick).
    void Despawn();
    // The rage quit: leaves its station, raises OnCustomerRageQuit, plays its angry exit and leaves.
    virtual void OnMoodDeadWhileAsking(bool nearestExitPoint, bool ignoreLanguage);
    // Selected by the player: hand up, highlight blink, its voice's selection sound, customerSelected.
    void OnSelected();
    // Hand down, blink stopped, customerDeselected.
    void OnDeselected();
    // From the checkout station when the spot ahead frees: the running checkout moves there; nothing in any
    // other state.
    void MoveToNextSpot(CheckoutSpot* spot);

    // The waiting queue it was placed in.
    engine::Ref<WaitingQueue> Queue;
    bool Clickable = false;
    bool IsRageQuitNow = false;
    bool ForceSeated = false;
    std::string currentWaitingAnimation;

#if GAME_DEVELOPMENT
    // Debug: every customer asking for a service, or treating itself, is served at once; one asking for a
    // station goes to the first free one of its kind.
    static void ServeEveryone();
#endif

protected:
    // Reactions to events about this customer itself.
    void OnOwnMoodDecreased(Customer* customer);
    void OnOwnGolden(Customer* customer);
    void OnOwnLuggageWeighted(Customer* customer);
    engine::Routine ChangeLuggageParentLater(engine::Ref<engine::Transform> luggageParent, int frameDelay);

private:
    mutable std::string logName;
};
