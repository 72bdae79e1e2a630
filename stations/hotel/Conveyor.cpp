/*
 * Moves luggage pieces from point to point, first along an entry's side path and then along the
 * main belt. MovingLuggage covers one segment at a time and reports its end through a callback,
 * whose owner either gives it the next segment or finishes with it. ConveyorEntry puts a
 * customer's piece at the start of its path, waits for a delay and a gap, then hands the piece to
 * LuggageConveyor, whose callback replaces the entry's. LuggageConveyor can also spawn random
 * pieces itself, and it destroys each piece that reaches its last point. Station break and fix
 * events pause and resume the movement.
 */
#include "stations/hotel/Conveyor.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "characters/Customer.h"
#include "characters/CustomerParameters.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "stations/Luggage.h"
#include "stations/Service.h"
#include "stations/Station.h"

void ConveyorPoint::Describe(engine::FieldVisitor& visitor) {
    KTN::KTNComponent::Describe(visitor);
    visitor.Field("rotator", rotator);
}

glm::vec3 ConveyorPoint::position() const {
    return GetTransform()->GetPosition();
}

glm::quat ConveyorPoint::rotatorRotation() const {
    const engine::Transform* transform = rotator.Get();
    // A point without a rotator gives the identity rotation; glm's constructor takes w first.
    return transform ? transform->localRotation : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void MovingLuggage::Describe(engine::FieldVisitor& visitor) {
    KTN::KTNComponent::Describe(visitor);
    visitor.Field("speed", speed);
}

void MovingLuggage::OnEnabled() {
    KTN::KTNComponent::OnEnabled();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.stationBreak.AddListener(KTN::Listener::Of(this, &MovingLuggage::StopMoving), this);
    events.stationFixed.AddListener(KTN::Listener::Of(this, &MovingLuggage::OnStationFixed), this);
}

void MovingLuggage::OnStationFixed() {
    // Travel resumes from the distance already covered, as StartMoving is not called again. A
    // piece that has no path yet stays still.
    if (from && to) shouldUpdate = true;
}

void MovingLuggage::SetPath(ConveyorPoint* start, ConveyorPoint* end, float pieceSpeed,
                            ArrivedCallback arrived) {
    from = start;
    to = end;
    speed = pieceSpeed;
    OnArrived = std::move(arrived);
    StartMoving();
}

// Takes a snapshot of both ends, so a point that moves later does not bend a segment already under
// way. Each segment starts from zero distance, and anything travelled beyond the previous end is
// dropped.
void MovingLuggage::StartMoving() {
    if (!from || !to) {
        shouldUpdate = false;
        return;
    }
    fromPosition = from->position();
    toPosition = to->position();
    fromRotation = from->rotatorRotation();
    toRotation = to->rotatorRotation();
    turns = fromRotation != toRotation;
    distance = glm::distance(fromPosition, toPosition);
    traveledDistance = 0.0f;
    shouldUpdate = true;
}

void MovingLuggage::OnFrame() {
    if (shouldUpdate) Advance(engine::Time::DeltaTime());
}

// Adds speed times seconds to the distance and places the piece by the covered fraction: at speed
// 2 over a distance of 4, half a second gives 1 / 4 = 0.25. If either end has been destroyed, the
// piece stops without calling OnArrived.
void MovingLuggage::Advance(float seconds) {
    ConveyorPoint* end = to.Get();
    if (end == nullptr || !from) {
        shouldUpdate = false;
        return;
    }
    traveledDistance += seconds * speed;
    // Two points in the same place would divide by zero; taking 1 instead makes the piece arrive
    // on its first step.
    const float t = distance > 0.0f ? std::clamp(traveledDistance / distance, 0.0f, 1.0f) : 1.0f;
    if (transform == nullptr) transform = GetTransform();
    transform->SetPosition(glm::mix(fromPosition, toPosition, t));
    transform->localRotation = turns ? glm::slerp(fromRotation, toRotation, t) : fromRotation;
    if (traveledDistance < distance) return;
    // Cleared before the callback, because SetPath inside it sets the flag again for the next
    // segment; clearing it afterwards would freeze the piece.
    shouldUpdate = false;
    if (OnArrived) {
        // The callback may give the piece its next segment (and a new callback): call a copy.
        const ArrivedCallback arrived = OnArrived;
        arrived(this, end);
    }
}

void LuggageConveyor::Describe(engine::FieldVisitor& visitor) {
    KTN::KTNComponent::Describe(visitor);
    visitor.Field("conveyorPoints", conveyorPoints);
    visitor.Field("luggageTemplates", luggageTemplates);
    visitor.Field("luggagesSpeed", luggagesSpeed);
    visitor.Field("spawnAutomatically", spawnAutomatically);
    visitor.Field("spawnDelay", spawnDelay);
}

void LuggageConveyor::OnEnabled() {
    KTN::KTNComponent::OnEnabled();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.startOfShift.AddListener(KTN::Listener::Of(this, &LuggageConveyor::OnStartOfShift), this);
    events.endOfShift.AddListener(KTN::Listener::Of([this] { shouldUpdate = false; }), this);
    events.stationBreak.AddListener(KTN::Listener::Of([this] { shouldUpdate = false; }), this);
    events.stationFixed.AddListener(KTN::Listener::Of([this] { shouldUpdate = true; }), this);
}

void LuggageConveyor::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    KTN::Singleton<LuggageConveyor>::OnDisabled();
}

void LuggageConveyor::OnFrame() {
    if (!shouldUpdate || !spawnAutomatically) return;
    // Counts in whole milliseconds, so a frame of 0.0167 s takes off 16.
    spawnTimeDelay -= static_cast<int>(engine::Time::DeltaTime() * 1000.0f);
    if (spawnTimeDelay <= 0) SpawnRandomLuggage();
}

void LuggageConveyor::SpawnRandomLuggage() {
    // A piece needs a start and an end. Since a failure here also switches automatic spawning off,
    // the error is logged once instead of every frame.
    if (luggageTemplates.empty() || conveyorPoints.size() < 2) {
        if (!reportedNoTemplates)
            engine::Debug::LogError(
                "LuggageConveyor '" + GetSceneObject()->GetName() +
                "': luggageTemplates is empty or conveyorPoints has under two points; nothing "
                "is spawned");
        reportedNoTemplates = true;
        spawnAutomatically = false;
        return;
    }
    const int index = engine::Random::Current().Int(0, static_cast<int>(luggageTemplates.size()) - 1);
    const MovingLuggage* luggageTemplate = luggageTemplates[static_cast<size_t>(index)].Get();
    if (luggageTemplate != nullptr) {
        MovingLuggage* piece = engine::Instantiate(luggageTemplate, GetTransform());
        piece->GetSceneObject()->SetActive(true);  // templates lie inactive in the scene
        SetupMovingLuggage(piece, conveyorPoints[0].Get(), conveyorPoints[1].Get());
    }
    // Reset even when the chosen template is gone, so the next attempt waits for a full delay
    // rather than running on the next frame.
    spawnTimeDelay = spawnDelay.Value();
}

// Places the piece, starts its first segment and enters it in movingLuggages, the list that
// entries check for a gap. A null start leaves the piece where it is, and SetPath then keeps it
// still.
void LuggageConveyor::SetupMovingLuggage(MovingLuggage* movingLuggage, ConveyorPoint* p0, ConveyorPoint* p1) {
    if (movingLuggage == nullptr) return;
    if (p0 != nullptr) movingLuggage->GetTransform()->SetPosition(p0->position());
    movingLuggage->SetPath(p0, p1, luggagesSpeed, ArrivalHandler());
    movingLuggages.emplace_back(movingLuggage);
}

MovingLuggage::ArrivedCallback LuggageConveyor::ArrivalHandler() {
    return [this](MovingLuggage* piece, ConveyorPoint* point) { OnMovingLuggageArrived(piece, point); };
}

void LuggageConveyor::AddMovingLuggage(MovingLuggage* movingLuggage, ConveyorPoint* entryPoint) {
    SetupMovingLuggage(movingLuggage, entryPoint, GetNextConveyorPoint(entryPoint));
}

// The last point, or one not on the belt, yields the last point. A piece joining at the very end
// thus gets a segment of zero length, arrives on its next step and is removed like any other.
ConveyorPoint* LuggageConveyor::GetNextConveyorPoint(const ConveyorPoint* conveyorPoint) const {
    if (conveyorPoints.empty()) return nullptr;
    for (size_t i = 0; i + 1 < conveyorPoints.size(); ++i)
        if (conveyorPoints[i].Get() == conveyorPoint) return conveyorPoints[i + 1].Get();
    return conveyorPoints.back().Get();
}

void LuggageConveyor::OnMovingLuggageArrived(MovingLuggage* movingLuggage, ConveyorPoint* conveyorPoint) {
    if (movingLuggage == nullptr || conveyorPoint == nullptr) return;
    if (!conveyorPoints.empty() && conveyorPoints.back().Get() == conveyorPoint) {
        // The piece leaves the list before its object is destroyed, so entries no longer measure
        // their gap against it.
        std::erase_if(movingLuggages, [movingLuggage](const engine::Ref<MovingLuggage>& piece) {
            return piece.Get() == movingLuggage;
        });
        engine::Destroy(movingLuggage->GetSceneObject());
        return;
    }
    movingLuggage->SetPath(conveyorPoint, GetNextConveyorPoint(conveyorPoint), luggagesSpeed,
                           ArrivalHandler());
}

void ConveyorEntry::Describe(engine::FieldVisitor& visitor) {
    KTN::KTNComponent::Describe(visitor);
    visitor.Field("parentStation", parentStation);
    visitor.Field("path", path);
    visitor.Field("conveyorPoint", conveyorPoint);
    visitor.Field("conveyorBackground", conveyorBackground);
    visitor.Field("delay", delay);
    visitor.Field("luggageSpeed", luggageSpeed);
    visitor.Field("minimalDistanceLeft", minimalDistanceLeft);
    visitor.Field("minimalDistanceRight", minimalDistanceRight);
}

void ConveyorEntry::OnEnabled() {
    KTN::KTNComponent::OnEnabled();
    SetBeltAnimation(false);
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.customerLuggageWeighted.AddListener(
        KTN::Listener::Of(this, &ConveyorEntry::OnCustomerLuggageWeighted), this);
    events.customerFinishedWork.AddListener(KTN::Listener::Of(this, &ConveyorEntry::OnCustomerFinishedWork),
                                            this);
    // The flag only holds back pieces that have not set off; those already moving stop through
    // their own listener.
    events.stationBreak.AddListener(KTN::Listener::Of([this] { conveyorBeltBroken = true; }), this);
    events.stationFixed.AddListener(KTN::Listener::Of([this] { conveyorBeltBroken = false; }), this);
}

void ConveyorEntry::OnDisabled() {
    SetBeltAnimation(false);
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    KTN::KTNComponent::OnDisabled();
}

void ConveyorEntry::SetBeltAnimation(bool on) {
    if (engine::Animator* animator = conveyorBackground.Get()) animator->SetEnabled(on);
}

// A finished treatment with luggage is passed on as a weighing event, so both cases reach
// SpawnLuggage through OnCustomerLuggageWeighted, which checks that the customer is at this
// entry's station.
void ConveyorEntry::OnCustomerFinishedWork(Customer* customer) {
    if (customer == nullptr) return;
    const CustomerParameters::Order* order = customer->currentOrder();
    if (order == nullptr || dynamic_cast<const TreatmentWithLuggage*>(order->service) == nullptr) return;
    KTN::GameEventSystem::Events().customerLuggageWeighted.Invoke(customer);
}

void ConveyorEntry::OnCustomerLuggageWeighted(Customer* customer) {
    if (customer == nullptr || customer->GetLuggage() == nullptr) return;
    if (customer->currentStation() == nullptr || customer->currentStation() != parentStation.Get()) return;
    SpawnLuggage(customer->GetLuggage());
}

void ConveyorEntry::SpawnLuggage(const Luggage* luggage) {
    // An entry holds one piece at a time: until the current one has been handed over or lost,
    // further requests are dropped, not queued.
    if (currentLuggageState != LuggageState::None || luggage == nullptr) return;
    if (path.size() < 2 || !path[0]) {
        if (!reportedShortPath)
            engine::Debug::LogError("ConveyorEntry '" + GetSceneObject()->GetName() +
                                    "': path has under two points; no piece is put on it");
        reportedShortPath = true;
        return;
    }
    LuggageConveyor* conveyor = LuggageConveyor::Instance();
    // The piece is parented to the main conveyor when there is one, since that is where it ends
    // up; otherwise to this entry.
    MovingLuggage* piece =
        luggage->InstantiateForConveyor(conveyor ? conveyor->GetTransform() : GetTransform());
    ENGINE_FAIL_IF(piece == nullptr, "Luggage '" + luggage->GetName() + "' has no templateConveyor");
    engine::Transform* transform = piece->GetTransform();
    transform->SetPosition(path[0]->position());
    transform->localRotation = path[0]->rotatorRotation();
    currentLuggage = piece;
    currentDelay = delay;
    currentLuggageState = LuggageState::Spawned;
}

void ConveyorEntry::OnFrame() {
    Advance(static_cast<int>(engine::Time::DeltaTime() * 1000.0f));
}

// Takes one step per call: Spawned counts the delay down to Ready, and Ready waits for a gap. With
// a delay of 40 and frames of 16 ms the rest is 24, 8, -8, so the piece is Ready in the third
// frame and can set off in the fourth at the earliest.
void ConveyorEntry::Advance(int milliseconds) {
    if (currentLuggageState == LuggageState::Spawned) {
        currentDelay -= milliseconds;
        if (currentDelay <= 0) currentLuggageState = LuggageState::Ready;
    } else if (currentLuggageState == LuggageState::Ready && IsAbleToMove()) {
        MoveCurrentLuggage();
    }
}

bool ConveyorEntry::IsAbleToMove() const {
    if (conveyorBeltBroken) return false;
    const MovingLuggage* piece = currentLuggage.Get();
    const LuggageConveyor* conveyor = LuggageConveyor::Instance();
    // A lost piece must answer true here, as only MoveCurrentLuggage puts the entry back to None.
    if (piece == nullptr || conveyor == nullptr) return true;
    const glm::vec3 own = piece->GetTransform()->GetPosition();
    // The waiting piece is not in this list yet, because it joins only at the handover, so it is
    // never compared with itself.
    for (const engine::Ref<MovingLuggage>& other : conveyor->GetMovingLuggages()) {
        const MovingLuggage* riding = other.Get();
        if (riding == nullptr) continue;
        const glm::vec3 position = riding->GetTransform()->GetPosition();
        // The side is judged by x alone, and an equal x counts as left. The distance itself uses
        // all three axes, squared to avoid a root: a piece 1.5 to the right with a clearance of 2
        // gives 2.25 < 4 and blocks. A clearance of 0 turns that side's check off.
        const float clearance = position.x > own.x ? minimalDistanceRight : minimalDistanceLeft;
        const glm::vec3 apart = position - own;
        if (clearance > 0.0f && glm::dot(apart, apart) < clearance * clearance) return false;
    }
    return true;
}

void ConveyorEntry::MoveCurrentLuggage() {
    MovingLuggage* piece = currentLuggage.Get();
    if (piece == nullptr) {
        // The piece went (its scene unloaded or it was destroyed): the entry is free again.
        currentLuggageState = LuggageState::None;
        return;
    }
    piece->SetPath(
        path[0].Get(), path[1].Get(), luggageSpeed,
        [this](MovingLuggage* moving, ConveyorPoint* point) { OnMovingLuggageArrived(moving, point); });
    currentLuggageState = LuggageState::Moving;
    SetBeltAnimation(true);
}

// Called at the end of each segment of the side path. Any point other than conveyorPoint leads to
// another segment; at conveyorPoint the piece goes to the main belt and the entry is free for the
// next one.
void ConveyorEntry::OnMovingLuggageArrived(MovingLuggage* movingLuggage, ConveyorPoint* arrivalPoint) {
    if (movingLuggage == nullptr || arrivalPoint == nullptr) return;
    if (arrivalPoint != conveyorPoint.Get()) {
        movingLuggage->SetPath(
            arrivalPoint, GetNextPathPoint(arrivalPoint), luggageSpeed,
            [this](MovingLuggage* moving, ConveyorPoint* point) { OnMovingLuggageArrived(moving, point); });
        return;
    }
    if (LuggageConveyor* conveyor = LuggageConveyor::Instance())
        conveyor->AddMovingLuggage(movingLuggage, conveyorPoint.Get());
    currentLuggageState = LuggageState::None;
    currentLuggage = nullptr;
    SetBeltAnimation(false);
}

// Falls back to conveyorPoint after the last path point, so the path may end with that point or
// just before it: with A, B and conveyorPoint P, the piece goes from A to B and then from B to P.
ConveyorPoint* ConveyorEntry::GetNextPathPoint(const ConveyorPoint* pathPoint) const {
    for (size_t i = 0; i + 1 < path.size(); ++i)
        if (path[i].Get() == pathPoint) return path[i + 1].Get();
    return conveyorPoint.Get();
}

void RegisterTypesOfConveyor(engine::TypeRegistry& registry) {
    registry.Register<ConveyorPoint>();
    registry.Register<MovingLuggage>();
    registry.Register<LuggageConveyor>();
    registry.Register<ConveyorEntry>();
}
