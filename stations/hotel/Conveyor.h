#pragma once
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "framework/MinMaxRange.h"
#include "framework/Singleton.h"

class Customer;
class LevelComposition;
class Luggage;
class Station;
namespace engine {
class Animator;
class Transform;
}  // namespace engine

// A point of a belt: its own world position and the local rotation of its rotator.
class ConveyorPoint : public KTN::KTNComponent {
public:
    ENGINE_TYPE(ConveyorPoint, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    glm::vec3 position() const;
    glm::quat rotatorRotation() const;

    engine::Ref<engine::Transform> rotator;
};

// A piece travelling a belt segment on game time; it stops while a station is broken.
class MovingLuggage : public KTN::KTNComponent {
public:
    ENGINE_TYPE(MovingLuggage, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnFrame() override;

    using ArrivedCallback = std::function<void(MovingLuggage*, ConveyorPoint*)>;
    void SetPath(ConveyorPoint* from, ConveyorPoint* to, float speed, ArrivedCallback arrived);
    // Moves when both points exist, from the start of the segment.
    void StartMoving();
    void StopMoving() { shouldUpdate = false; }
    bool IsMoving() const { return shouldUpdate; }
    // One step of `seconds` along the segment; at its end the piece stops and OnArrived is called.
    void Advance(float seconds);

    // What a frame's step reads comes first, side by side, so that a belt of many pieces reads few cache
    // lines per piece; the arrival callback, used once a segment, comes last.
    bool shouldUpdate = false;
    float distance = 0.0f;
    float traveledDistance = 0.0f;
    float speed = 0.0f;
    engine::Ref<ConveyorPoint> from;
    engine::Ref<ConveyorPoint> to;

private:
    void OnStationFixed();
    bool turns = false;
    engine::Transform* transform = nullptr;  // the object's own transform, found at the first step
    // The segment's ends as they were when it started: belt points stand still, and reading them once
    // keeps a frame of many pieces cheap.
    glm::vec3 fromPosition{0.0f};
    glm::vec3 toPosition{0.0f};
    glm::quat fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat toRotation{1.0f, 0.0f, 0.0f, 0.0f};

public:
    ArrivedCallback OnArrived;
};

// The level's main luggage conveyor: pieces ride it point after point and are removed at its end; it may
// spawn pieces of its own while the shift runs.
class LuggageConveyor : public KTN::Singleton<LuggageConveyor> {
public:
    ENGINE_TYPE(LuggageConveyor, KTN::Singleton<LuggageConveyor>)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    // Leaves the events it listens to, so a conveyor of an unloaded scene hears no later shift's.
    void OnDisabled() override;
    void OnFrame() override;

    // A random template on the first segment; the next spawn is drawn from spawnDelay.
    void SpawnRandomLuggage();
    void SetupMovingLuggage(MovingLuggage* movingLuggage, ConveyorPoint* p0, ConveyorPoint* p1);
    void AddMovingLuggage(MovingLuggage* movingLuggage, ConveyorPoint* entryPoint);
    // The point after the given one; the last point for the last one or one not on the conveyor.
    ConveyorPoint* GetNextConveyorPoint(const ConveyorPoint* conveyorPoint) const;
    void OnMovingLuggageArrived(MovingLuggage* movingLuggage, ConveyorPoint* conveyorPoint);
    const std::vector<engine::Ref<MovingLuggage>>& GetMovingLuggages() const { return movingLuggages; }
    void SetSpawnAutomatically(bool value) { spawnAutomatically = value; }

    std::vector<engine::Ref<ConveyorPoint>> conveyorPoints;
    std::vector<engine::Ref<MovingLuggage>> luggageTemplates;
    float luggagesSpeed = 1.0f;
    bool spawnAutomatically = true;
    KTN::Core::MinMaxRangeInt spawnDelay;
    std::vector<engine::Ref<MovingLuggage>> movingLuggages;
    int spawnTimeDelay = 0;
    bool shouldUpdate = false;

private:
    void OnStartOfShift(LevelComposition*) { shouldUpdate = true; }
    MovingLuggage::ArrivedCallback ArrivalHandler();
    bool reportedNoTemplates = false;
};

// The entry belt beside one desk: a weighed customer's piece waits there for `delay` ms, rides the belt when
// the main conveyor has room on either side, and joins the main conveyor at `conveyorPoint`.
class ConveyorEntry : public KTN::KTNComponent {
public:
    ENGINE_TYPE(ConveyorEntry, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    enum class LuggageState { None = 0, Spawned = 1, Ready = 2, Moving = 3 };

    // Puts the luggage's belt piece on the first path point; only while the entry is free.
    void SpawnLuggage(const Luggage* luggage);
    // False while the belt is broken or a main-conveyor piece lies within the clearance on its side.
    bool IsAbleToMove() const;
    void MoveCurrentLuggage();
    void OnMovingLuggageArrived(MovingLuggage* movingLuggage, ConveyorPoint* arrivalPoint);
    // The path point after the given one; conveyorPoint after the last or for one not on the path.
    ConveyorPoint* GetNextPathPoint(const ConveyorPoint* pathPoint) const;
    // One step of `milliseconds` of game time through the states.
    void Advance(int milliseconds);

    engine::Ref<Station> parentStation;
    std::vector<engine::Ref<ConveyorPoint>> path;
    engine::Ref<ConveyorPoint> conveyorPoint;
    engine::Ref<engine::Animator> conveyorBackground;
    int delay = 1000;
    float luggageSpeed = 1.0f;
    float minimalDistanceLeft = 0.0f;
    float minimalDistanceRight = 0.0f;
    engine::Ref<MovingLuggage> currentLuggage;
    int currentDelay = 0;
    LuggageState currentLuggageState = LuggageState::None;
    bool conveyorBeltBroken = false;

private:
    void OnCustomerFinishedWork(Customer* customer);
    void OnCustomerLuggageWeighted(Customer* customer);
    void SetBeltAnimation(bool on);
    bool reportedShortPath = false;
};
