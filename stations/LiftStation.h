#pragma once
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "stations/Station.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class SceneObject;
}  // namespace engine
namespace KTN {
class SFX;
}
class Customer;
class Keypad;
class QueueStation;
class WorkClock_Gameplay;

// Timings of the lift and its keypad, seconds of game time.
class LiftSettings : public engine::Asset {
public:
    ENGINE_TYPE(LiftSettings, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    // Range of a rider's extra stay inside the lift after its ride animation.
    float MinCustomerDelay = 0.0f;
    float MaxCustomerDelay = 0.0f;
    // Wait between the doors closing and the departure.
    float DelayAtDoorClosing = 0.0f;
    float KeypadErrorBlinkDuration = 0.0f;
    int KeypadErrorBlinkCount = 0;
    float KeypadAutoCloseDelay = 0.0f;
    float KeypadAnimCrossfadeSpeed = 0.1f;
    float DoorsAnimCrossfadeSpeed = 0.2f;
};

// The lift's doors, driven through the animator's door states and bools.
class Lift : public KTN::KTNComponent {
public:
    ENGINE_TYPE(Lift, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    void OpenDoors();
    void ForceOpen();
    void CloseDoors();

    engine::Ref<engine::Animator> liftAnimator;
    std::string isOpening = "IsOpening";
    std::string isClosing = "IsClosing";

private:
    void SetBools(bool opening);
    bool InState(const char* state) const;
    float CrossfadeSpeed() const;
};

// Where the customer whose floor is asked waits for the lift. It has the lift's kind, so that the lift's
// queue serves it and the rider standing there asks for the lift, but it stays out of the station
// registry: only the lift's queue sends a rider here, and no search for a free station of the lift's
// kind (an automatic ride, a hint, a balloon) ever answers with it.
class LiftWaitingStation : public Station {
public:
    ENGINE_TYPE(LiftWaitingStation, Station)
    void OnEnabled() override;
};

// The lobby lift. Riders sent in walk to it (reserveQueue), ride hidden inside (liftQueue) and, once their
// stay is over (outroQueue), step out one after the other when the lift is back from its next trip.
class LiftStation : public Station {
public:
    ENGINE_TYPE(LiftStation, Station)
    LiftStation();
    ~LiftStation() override;
    void Describe(engine::FieldVisitor& visitor) override;
    // The last lift created is the level's lift; one free standing point per customer point.
    void OnCreated() override;
    void OnEnabled() override;
    // One free standing point per customer point, in order.
    void BuildCustomerPoints();

    // A trip's duration before the upgrade bonus, seconds of game time.
    struct LiftFloorsData {
        void Describe(engine::FieldVisitor& visitor);
        float TravelDelay = 0.0f;
    };
    // A standing point inside the lift.
    struct LiftCustomerPoint {
        bool IsFree = true;
        AnchorPoint* Point = nullptr;
        engine::Ref<Customer> CustomerOnPoint;
    };

    static LiftStation* Instance();
    // The lift's travel delay is reduced by delay x this (class-wide, set by a shop bonus; 0 at start).
    static float& TravelDelayModifier();

    // Stops a pending door closing, the customer joins reserveQueue and the doors are forced open.
    void ReserveStation(Customer* customer) override;
    // Riders leave through CustomerLeaveLift only.
    void FreeStation() override {}
    // Blinks while travelling; otherwise opens the keypad when someone waits for the lift.
    void OnClicked() override;
    void CustomerHasArrived(Customer* customer) override;
    // Hero points for the hero; otherwise the first free standing point, taken until the next departure.
    AnchorPoint* GetNearestCharacterPoint(CharacterBehaviour* character) override;

    // A uniform draw between the settings' MinCustomerDelay and MaxCustomerDelay, seconds; 0 with an error
    // line without settings.
    float GenerateCustomerLiftDelay() const;
    // A floor to ask for: 2, 3 or 4.
    static int GenerateRandomFloorRequest();
    // The departure: nothing while someone is still on the way; otherwise riders hidden, points freed,
    // the objective raised for more than one rider, the trip clock started and the arrival scheduled.
    void LiftDelayElevate();
    // The trip's data from the keypad's selected floor (entry 0 with an error line when out of range).
    void CalculateCurrentTripDelay();
    // The trip's duration in seconds of game time, after the upgrade bonus.
    float CurrentTripSeconds() const;
    void LiftTravelEnds();
    // Every rider of outroQueue steps out, 0.3 s of game time after the one before; the queue empties.
    void CleanLiftFromCustomers();
    void DisableCustomersInLift();
    void CustomerLeaveLift(Customer* customer);
    // After `delay` seconds of game time: customerFinishedWork, the rider leaves the lift, one heart from
    // the station unless the service is automatic, then the next order's placement or the checkout.
    engine::Routine Exit(engine::Ref<Customer> customer, float delay);
    void StartTimer(int endTime);
    void SetIndicatorValue(float fillAmount);
    void OnEndOfService();
    // Pays the rider's hearts one by one, then it despawns where it is.
    engine::Routine CustomerCheckout(engine::Ref<Customer> customer);
    engine::Routine IndicatorBlinkRoutine(int blinkTimes, float blinkDuration);

    LiftSettings* Settings = nullptr;
    bool isBlocked = false;
    std::vector<engine::Ref<Customer>> reserveQueue;
    std::vector<engine::Ref<Customer>> liftQueue;
    std::vector<engine::Ref<Customer>> outroQueue;
    engine::Ref<::LiftWaitingStation> LiftWaitingStation;
    engine::Ref<QueueStation> SecondLineQueueStation;
    engine::Ref<Lift> lift;
    engine::Ref<engine::Image> liftWorkClockIndicator;
    engine::Ref<engine::SceneObject> liftWorkClockPointer;
    engine::Ref<Keypad> keypad;
    engine::Ref<WorkClock_Gameplay> workClockTemplate;
    engine::Ref<engine::RectTransform> timerCanvas;
    KTN::SFX* LiftNumberClickSFX = nullptr;
    KTN::SFX* LiftIsReadySFX = nullptr;
    KTN::SFX* LiftIsMovingSFX = nullptr;
    KTN::SFX* LiftDoorsOpenSFX = nullptr;
    KTN::SFX* LiftDoorsCloseSFX = nullptr;
    LiftFloorsData currentLiftTripData;
    engine::RoutineHandle travelDelayRoutine;
    engine::RoutineHandle doorsClosingRoutine;
    bool isEndOfServiceCalled = false;
    int objectiveCounter = 0;
    std::vector<LiftFloorsData> LiftFloorsDataValues;
    std::vector<LiftCustomerPoint> liftCustomerPoints;

private:
    void PlayOnStationGroup(KTN::SFX* sound) const;
    static void ShowModel(Customer* customer, bool visible);
};
