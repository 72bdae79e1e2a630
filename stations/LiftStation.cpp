/*
 * Runs a lift as a station that riders reserve, enter, travel in and leave. The last expected
 * arrival closes the doors and starts a short wait; LiftDelayElevate then blocks the lift and
 * starts the trip, and LiftTravelEnds unblocks it and releases the riders in outroQueue one by
 * one. reserveQueue holds riders on their way and liftQueue those who have arrived; departure
 * needs an empty reserveQueue. The end of service checks out the riders in liftQueue and
 * outroQueue instead. Lift drives the door animator and finds its sounds and settings through
 * LiftStation::Instance().
 */
#include "stations/LiftStation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/data/GameParameters.h"
#include "app/effects/WorkClock_Gameplay.h"
#include "characters/Customer.h"
#include "characters/CustomerMood.h"
#include "characters/Hero.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/LogCheck.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Renderer.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/MinMaxRange.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"
#include "level/clock/WaitForLevelTime.h"
#include "stations/QueueStation.h"
#include "stations/Service.h"
#include "stations/hotel/Keypad.h"

namespace {
// The reference gives no station once the station is gone, so the result of Instance() must be
// tested.
struct LiftStationState {
    engine::Ref<LiftStation> instance;
};
// Riders step out one after the other, this many game seconds apart.
constexpr float kExitSpacing = 0.3f;
// The doors close this long after the last rider stepped out, seconds of game time.
constexpr float kDoorsClosingDelay = 1.0f;

bool Contains(const std::vector<engine::Ref<Customer>>& list, const Customer* customer) {
    return std::any_of(list.begin(), list.end(),
                       [customer](const engine::Ref<Customer>& entry) { return entry.Get() == customer; });
}
void Remove(std::vector<engine::Ref<Customer>>& list, const Customer* customer) {
    std::erase_if(list, [customer](const engine::Ref<Customer>& entry) { return entry.Get() == customer; });
}
}  // namespace

void LiftSettings::Describe(engine::FieldVisitor& visitor) {
    engine::Asset::Describe(visitor);
    visitor.Field("MinCustomerDelay", MinCustomerDelay);
    visitor.Field("MaxCustomerDelay", MaxCustomerDelay);
    visitor.Field("DelayAtDoorClosing", DelayAtDoorClosing);
    visitor.Field("KeypadErrorBlinkDuration", KeypadErrorBlinkDuration);
    visitor.Field("KeypadErrorBlinkCount", KeypadErrorBlinkCount);
    visitor.Field("KeypadAutoCloseDelay", KeypadAutoCloseDelay);
    visitor.Field("KeypadAnimCrossfadeSpeed", KeypadAnimCrossfadeSpeed);
    visitor.Field("DoorsAnimCrossfadeSpeed", DoorsAnimCrossfadeSpeed);
}

void Lift::Describe(engine::FieldVisitor& visitor) {
    KTN::KTNComponent::Describe(visitor);
    visitor.Field("liftAnimator", liftAnimator);
    visitor.Field("isOpening", isOpening);
    visitor.Field("isClosing", isClosing);
}

float Lift::CrossfadeSpeed() const {
    const LiftStation* station = LiftStation::Instance();
    return station != nullptr && station->Settings != nullptr ? station->Settings->DoorsAnimCrossfadeSpeed
                                                              : 0.2f;
}

// False without an animator, which is why OpenDoors and CloseDoors may use liftAnimator unchecked
// after a true result.
bool Lift::InState(const char* state) const {
    const engine::Animator* animator = liftAnimator.Get();
    return animator != nullptr && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

void Lift::SetBools(bool opening) {
    engine::Animator* animator = liftAnimator.Get();
    if (animator == nullptr) return;
    animator->SetBool(isOpening, opening);
    animator->SetBool(isClosing, !opening);
}

void Lift::OpenDoors() {
    if (LiftStation* station = LiftStation::Instance()) {
        if (const GameParameters* game = GameParameters::Instance())
            KTN::SFXSingletonPlayer::StaticPlay(station->LiftDoorsOpenSFX, game->stationAMG);
    }
    if (InState("DoorClosing"))
        liftAnimator->CrossFade("DoorOpening", CrossfadeSpeed());
    else
        SetBools(true);
}

// Unlike OpenDoors, blends into the opening animation whatever state the doors are in.
void Lift::ForceOpen() {
    if (LiftStation* station = LiftStation::Instance()) {
        if (const GameParameters* game = GameParameters::Instance())
            KTN::SFXSingletonPlayer::StaticPlay(station->LiftDoorsOpenSFX, game->stationAMG);
    }
    SetBools(true);
    if (engine::Animator* animator = liftAnimator.Get()) animator->CrossFade("DoorOpening", CrossfadeSpeed());
}

void Lift::CloseDoors() {
    if (LiftStation* station = LiftStation::Instance()) {
        if (const GameParameters* game = GameParameters::Instance())
            KTN::SFXSingletonPlayer::StaticPlay(station->LiftDoorsCloseSFX, game->stationAMG);
    }
    if (InState("DoorOpening"))
        liftAnimator->CrossFade("DoorClosing", CrossfadeSpeed());
    else
        SetBools(false);
}

void LiftStation::LiftFloorsData::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("TravelDelay", TravelDelay);
}

LiftStation::LiftStation() = default;
LiftStation::~LiftStation() = default;

void LiftStation::Describe(engine::FieldVisitor& visitor) {
    Station::Describe(visitor);
    visitor.Field("Settings", Settings);
    visitor.Field("LiftWaitingStation", LiftWaitingStation);
    visitor.Field("SecondLineQueueStation", SecondLineQueueStation);
    visitor.Field("lift", lift);
    visitor.Field("liftWorkClockIndicator", liftWorkClockIndicator);
    visitor.Field("liftWorkClockPointer", liftWorkClockPointer);
    visitor.Field("keypad", keypad);
    visitor.Field("workClockTemplate", workClockTemplate);
    visitor.Field("timerCanvas", timerCanvas);
    visitor.Field("LiftNumberClickSFX", LiftNumberClickSFX);
    visitor.Field("LiftIsReadySFX", LiftIsReadySFX);
    visitor.Field("LiftIsMovingSFX", LiftIsMovingSFX);
    visitor.Field("LiftDoorsOpenSFX", LiftDoorsOpenSFX);
    visitor.Field("LiftDoorsCloseSFX", LiftDoorsCloseSFX);
    visitor.Field("LiftFloorsDataValues", LiftFloorsDataValues);
}

void LiftStation::OnCreated() {
    Station::OnCreated();
    engine::RuntimeLocal<LiftStationState>::Get().instance = this;
    BuildCustomerPoints();
}

// Points start out free, in the order of customerPoints, which is also the order in which riders
// are given them.
void LiftStation::BuildCustomerPoints() {
    liftCustomerPoints.clear();
    for (int i = 0; i < customerPoints.Count(); ++i)
        liftCustomerPoints.push_back(LiftCustomerPoint{true, customerPoints.Item(i), {}});
}

void LiftStation::OnEnabled() {
    Station::OnEnabled();
    accessibleByHero = false;
    KTN::GameEventSystem::Events().endOfShift.AddListener(
        KTN::Listener::Of(this, &LiftStation::OnEndOfService), this);
}

// The entry is erased after the base call, so one added there is removed too and searches through
// allStations() pass this station by.
void LiftWaitingStation::OnEnabled() {
    Station::OnEnabled();
    std::erase(allStations(), this);
}

LiftStation* LiftStation::Instance() {
    const auto* state = engine::RuntimeLocal<LiftStationState>::TryGet();
    return state ? state->instance.Get() : nullptr;
}

void LiftStation::PlayOnStationGroup(KTN::SFX* sound) const {
    if (const GameParameters* game = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(sound, game->stationAMG);
}

void LiftStation::ShowModel(Customer* customer, bool visible) {
    if (customer == nullptr) return;
    for (engine::Renderer* renderer :
         customer->GetSceneObject()->GetComponentsInChildren<engine::Renderer>(true))
        renderer->SetEnabled(visible);
}

// Stops a pending door closing, which would otherwise shut the doors on the newcomer. A departure
// already waiting is not stopped: LiftDelayElevate sees the reservation and returns, and the
// newcomer's arrival schedules a fresh one. A repeated reservation adds no second entry.
void LiftStation::ReserveStation(Customer* customer) {
    StopRoutine(doorsClosingRoutine);
    if (customer != nullptr && !Contains(reserveQueue, customer)) reserveQueue.emplace_back(customer);
    if (Lift* doors = lift.Get()) doors->ForceOpen();
}

// During a trip a click only gives the error blink. Otherwise the keypad opens only if the waiting
// station is occupied.
void LiftStation::OnClicked() {
    if (isBlocked) {
        ErrorBlink();
        return;
    }
    const ::LiftWaitingStation* waiting = LiftWaitingStation.Get();
    if (waiting == nullptr || !waiting->IsOccupied()) return;
    if (Keypad* pad = keypad.Get()) pad->OpenKeypad();
}

// The customer must leave reserveQueue before the emptiness test, or the lift would wait for
// somebody already inside. With A and B expected, A's arrival leaves B in the queue and the doors
// open; B's arrival empties it, closes the doors and starts the departure delay.
void LiftStation::CustomerHasArrived(Customer* customer) {
    if (customer == nullptr) return;
    HideMoodWhenKindHides(customer);
    Remove(reserveQueue, customer);
    if (!Contains(liftQueue, customer)) liftQueue.emplace_back(customer);
    ++objectiveCounter;
    if (reserveQueue.empty()) {
        if (Lift* doors = lift.Get()) doors->CloseDoors();
        StopRoutine(travelDelayRoutine);
        travelDelayRoutine = InvokeAfter([this] { LiftDelayElevate(); },
                                         Settings != nullptr ? Settings->DelayAtDoorClosing : 0.0f);
    }
    customer->currentStation(this);
}

// Riders get the first free point in list order, whatever the distance. The call also claims that
// point until DisableCustomersInLift frees it, so calling it twice for one rider takes two points.
// The hero uses the base search instead.
AnchorPoint* LiftStation::GetNearestCharacterPoint(CharacterBehaviour* character) {
    if (dynamic_cast<Hero*>(character) != nullptr) return Station::GetNearestCharacterPoint(character);
    if (customerPoints.Count() == 0 || liftCustomerPoints.empty())
        throw std::runtime_error("No customerPoints defined at Station '" + name() + "'");
    auto free = std::find_if(liftCustomerPoints.begin(), liftCustomerPoints.end(),
                             [](const LiftCustomerPoint& point) { return point.IsFree; });
    if (free == liftCustomerPoints.end()) {
        // More riders than standing points: they share the last one rather than stand nowhere.
        engine::Debug::LogError("LiftStation '" + name() +
                                "' has no free customer point left; the last one is used again");
        free = liftCustomerPoints.end() - 1;
    }
    free->IsFree = false;
    free->CustomerOnPoint = dynamic_cast<Customer*>(character);
    return free->Point;
}

float LiftStation::GenerateCustomerLiftDelay() const {
    ENGINE_FAIL_IF_V(Settings == nullptr, 0.0f,
                     "LiftStation '" + GetSceneObject()->GetName() + "' has no Settings");
    return KTN::Core::MinMaxRange(Settings->MinCustomerDelay, Settings->MaxCustomerDelay).Value();
}

int LiftStation::GenerateRandomFloorRequest() {
    return engine::Random::Current().Int(2, 4);
}

// The order matters: the riders are hidden and the objective reads the size of liftQueue before
// OnEndOfService may empty it, and the trip data is chosen before its seconds are computed. A
// reservation made during the door delay calls off this departure.
void LiftStation::LiftDelayElevate() {
    if (!reserveQueue.empty()) return;
    PlayOnStationGroup(LiftIsMovingSFX);
    isBlocked = true;
    if (Keypad* pad = keypad.Get()) pad->CloseKeypad(true);
    DisableCustomersInLift();
    // objectiveCounter counts arrivals since the last trip ended, so a lone rider raises no event.
    if (objectiveCounter > 1)
        KTN::GameEventSystem::Events().liftTravelObjective.Invoke(static_cast<int>(liftQueue.size()));
    // Checks out riders who boarded after the end of service was announced and so were not in the
    // queues then.
    if (isEndOfServiceCalled) OnEndOfService();
    CalculateCurrentTripDelay();
    const float seconds = CurrentTripSeconds();
    // The clock gets whole seconds as milliseconds: a trip of 4.5 seconds gives it 4000, while
    // LiftTravelEnds comes after 4.5 seconds.
    StartTimer(static_cast<int>(std::floor(seconds)) * 1000);
    StopRoutine(travelDelayRoutine);
    travelDelayRoutine = InvokeAfter([this] { LiftTravelEnds(); }, seconds);
}

// The selected floor is used directly as an index. With four entries, floors 0 to 3 are valid, and
// 4 is logged and replaced by entry 0; an empty list gives a default entry.
void LiftStation::CalculateCurrentTripDelay() {
    const int floor = keypad ? keypad->SelectedFloor : 0;
    if (LiftFloorsDataValues.empty()) {
        engine::Debug::LogError("LiftStation '" + name() +
                                "' has no LiftFloorsDataValues; the trip takes no time");
        currentLiftTripData = LiftFloorsData{};
        return;
    }
    if (floor < 0 || floor >= static_cast<int>(LiftFloorsDataValues.size())) {
        engine::Debug::LogError("LiftStation '" + name() + "': selected floor " + std::to_string(floor) +
                                " is outside LiftFloorsDataValues; entry 0 is used");
        currentLiftTripData = LiftFloorsDataValues[0];
        return;
    }
    currentLiftTripData = LiftFloorsDataValues[static_cast<size_t>(floor)];
}

// The modifier is the share of the delay taken off: 6 seconds with 0.25 become 4.5. A share above
// 1 would go negative, so the result stops at 0.
float LiftStation::CurrentTripSeconds() const {
    const float delay = currentLiftTripData.TravelDelay;
    return std::max(0.0f, delay - delay * TravelDelayModifier());
}

void LiftStation::StartTimer(int endTime) {
    if (const WorkClock_Gameplay* clockTemplate = workClockTemplate.Get())
        WorkClock_Gameplay::Create(
            clockTemplate, timerCanvas ? timerCanvas->GetSceneObject()->GetTransform() : GetTransform(),
            endTime);
    SetIndicatorValue(0.0f);
}

// The pointer turns with the fill: 0.25 gives -90 degrees. Clamping comes first, so image and
// pointer agree.
void LiftStation::SetIndicatorValue(float fillAmount) {
    const float value = std::clamp(fillAmount, 0.0f, 1.0f);
    if (engine::Image* indicator = liftWorkClockIndicator.Get()) indicator->SetFillAmount(value);
    if (engine::SceneObject* pointer = liftWorkClockPointer.Get())
        pointer->GetTransform()->SetEulerAngles(glm::vec3(0.0f, 0.0f, value * -360.0f));
}

void LiftStation::LiftTravelEnds() {
    KTN::SFXSingletonPlayer::StaticStop(LiftIsMovingSFX);
    isBlocked = false;
    KTN::SFXSingletonPlayer::StaticPlay(LiftIsReadySFX, audioMixerGroup);
    CleanLiftFromCustomers();
    StartRoutine(IndicatorBlinkRoutine(3, 0.3f));
    SetIndicatorValue(1.0f);
    objectiveCounter = 0;
}

// Riders are hidden but stay in liftQueue. Their standing points are freed at departure, so the
// next group can claim them.
void LiftStation::DisableCustomersInLift() {
    for (const engine::Ref<Customer>& rider : liftQueue) ShowModel(rider.Get(), false);
    for (LiftCustomerPoint& point : liftCustomerPoints) {
        point.IsFree = true;
        point.CustomerOnPoint.Reset();
    }
}

void LiftStation::CleanLiftFromCustomers() {
    if (outroQueue.empty()) return;
    if (Lift* doors = lift.Get()) doors->ForceOpen();
    std::vector<engine::Ref<Customer>> riders;
    // The queue is emptied before the first exit starts, so a later call cannot release the same
    // entries again.
    riders.swap(outroQueue);
    float delay = 0.0f;
    for (const engine::Ref<Customer>& rider : riders) {
        // Entries whose customer is gone use up no gap: three living riders leave after 0, 0.3 and
        // 0.6 seconds.
        if (!rider) continue;
        ShowModel(rider.Get(), true);
        StartRoutine(Exit(rider, delay));
        delay += kExitSpacing;
    }
}

// A leaving rider restarts the closing delay, so the doors shut one second after the last one
// rather than between two riders. While a reservation is open no closing is scheduled, and the
// doors stay open for the newcomer.
void LiftStation::CustomerLeaveLift(Customer* customer) {
    KTN::GameEventSystem::Events().CustomerLeaveStation.Invoke(this);
    if (Lift* doors = lift.Get()) doors->OpenDoors();
    Remove(liftQueue, customer);
    if (reserveQueue.empty()) {
        StopRoutine(doorsClosingRoutine);
        doorsClosingRoutine = InvokeAfter(
            [this] {
                if (Lift* doors = lift.Get()) doors->CloseDoors();
            },
            kDoorsClosingDelay);
    }
}

// The reference is taken by value, since the coroutine outlives the list in
// CleanLiftFromCustomers, and is resolved after the wait, as the customer may disappear meanwhile.
// An automatic service earns no mood; a missing order counts as not automatic.
engine::Routine LiftStation::Exit(engine::Ref<Customer> customer, float delay) {
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    Customer* rider = customer.Get();
    if (rider == nullptr) co_return;
    KTN::GameEventSystem::Events().customerFinishedWork.Invoke(rider);
    CustomerLeaveLift(rider);
    const CustomerParameters::Order* order = rider->currentOrder();
    const bool automatic = order != nullptr && order->service != nullptr && order->service->IsAutomatic;
    if (CustomerMood* mood = rider->mood.Get(); mood != nullptr && !automatic)
        mood->IncreaseMood(CustomerMood::MoodSource::Station, 1);
    if (rider->GetNextOrder() != nullptr)
        StartRoutine(rider->OnSpawn());
    else
        rider->ValidateCurrentOrder();
}

// Both queues are emptied before the checkouts start, so a later call finds just the riders who
// joined since. The flag makes LiftDelayElevate call this again at departure.
void LiftStation::OnEndOfService() {
    std::vector<engine::Ref<Customer>> riders;
    riders.swap(liftQueue);
    riders.insert(riders.end(), outroQueue.begin(), outroQueue.end());
    outroQueue.clear();
    for (const engine::Ref<Customer>& rider : riders)
        if (rider) StartRoutine(CustomerCheckout(rider));
    isEndOfServiceCalled = true;
}

// The hearts are counted before the first wait and the mood is not used after it; the customer is
// tested again for each heart. With 3 hearts and the fallback of 350, despawning comes after three
// waits, 1050 in all; with no hearts it comes at once.
engine::Routine LiftStation::CustomerCheckout(engine::Ref<Customer> customer) {
    const CustomerMood* mood = customer ? customer->mood.Get() : nullptr;
    const int hearts = mood ? mood->GetTotalHearts() : 0;
    const GameParameters* game = GameParameters::Instance();
    if (game != nullptr) KTN::SFXSingletonPlayer::StaticPlay(game->heartFliesToGUISFX, game->scoreAMG);
    const int duration = game ? game->oneHeartCheckoutDuration : 350;
    for (int i = 0; i < hearts; ++i) {
        if (!customer) co_return;
        KTN::GameEventSystem::Events().customerHeartCheckedout.Invoke(customer.Get());
        co_await KTN::WaitForDurationInLevel(duration);
    }
    if (Customer* rider = customer.Get()) rider->Despawn();
}

// Three blinks of 0.3 take 3 x (0.3 + 0.3) = 1.8 seconds and leave the indicator full.
engine::Routine LiftStation::IndicatorBlinkRoutine(int blinkTimes, float blinkDuration) {
    for (int i = 0; i < blinkTimes; ++i) {
        SetIndicatorValue(0.0f);
        co_await engine::WaitForSeconds{blinkDuration};
        SetIndicatorValue(1.0f);
        co_await engine::WaitForSeconds{blinkDuration};
    }
}

// LiftFloorsData is not registered here; it is a plain value described through LiftStation's own
// fields.
void RegisterTypesOfLiftStation(engine::TypeRegistry& registry) {
    registry.Register<LiftSettings>();
    registry.Register<LiftStation>();
    registry.Register<Lift>();
    registry.Register<LiftWaitingStation>();
}
