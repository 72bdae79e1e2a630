#include "stations/hotel/Conveyor.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"

void ConveyorPoint::Describe(engine::FieldVisitor& visitor) {
    KTN::KTNComponent::Describe(visitor);
    visitor.Field("rotator", rotator);
}

glm::vec3 ConveyorPoint::position() const {
    return GetTransform()->GetPosition();
}

glm::quat ConveyorPoint::rotatorRotation() const {
    const engine::Transform* transform = rotator.Get();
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

void MovingLuggage::StartMoving() {
    if (!from || !to) {
        shouldUpdate = false;
        return;
    }
    distance = glm::distance(from->position(), to->position());
    traveledDistance = 0.0f;
    shouldUpdate = true;
}

void MovingLuggage::OnFrame() {
    if (shouldUpdate) Advance(engine::Time::DeltaTime());
}

void MovingLuggage::Advance(float seconds) {
    const ConveyorPoint* start = from.Get();
    ConveyorPoint* end = to.Get();
    if (start == nullptr || end == nullptr) {
        shouldUpdate = false;
        return;
    }
    traveledDistance += seconds * speed;
    const float t = distance > 0.0f ? std::clamp(traveledDistance / distance, 0.0f, 1.0f) : 1.0f;
    engine::Transform* transform = GetTransform();
    transform->SetPosition(glm::mix(start->position(), end->position(), t));
    transform->localRotation = glm::slerp(start->rotatorRotation(), end->rotatorRotation(), t);
    if (traveledDistance < distance) return;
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

void LuggageConveyor::OnFrame() {
    if (!shouldUpdate || !spawnAutomatically) return;
    spawnTimeDelay -= static_cast<int>(engine::Time::DeltaTime() * 1000.0f);
    if (spawnTimeDelay <= 0) SpawnRandomLuggage();
}

void LuggageConveyor::SpawnRandomLuggage() {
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
    spawnTimeDelay = spawnDelay.Value();
}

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

ConveyorPoint* LuggageConveyor::GetNextConveyorPoint(const ConveyorPoint* conveyorPoint) const {
    if (conveyorPoints.empty()) return nullptr;
    for (size_t i = 0; i + 1 < conveyorPoints.size(); ++i)
        if (conveyorPoints[i].Get() == conveyorPoint) return conveyorPoints[i + 1].Get();
    return conveyorPoints.back().Get();
}

void LuggageConveyor::OnMovingLuggageArrived(MovingLuggage* movingLuggage, ConveyorPoint* conveyorPoint) {
    if (movingLuggage == nullptr || conveyorPoint == nullptr) return;
    if (!conveyorPoints.empty() && conveyorPoints.back().Get() == conveyorPoint) {
        std::erase_if(movingLuggages, [movingLuggage](const engine::Ref<MovingLuggage>& piece) {
            return piece.Get() == movingLuggage;
        });
        engine::Destroy(movingLuggage->GetSceneObject());
        return;
    }
    movingLuggage->SetPath(conveyorPoint, GetNextConveyorPoint(conveyorPoint), luggagesSpeed,
                           ArrivalHandler());
}
