/*
 * Flies objects and interface elements along Catmull-Rom curves that arch between a start and an
 * end. The static move functions build a flight of the fitting kind and pass it to Add, which
 * places the object at its start and gives the flight to the mover. Once a frame the mover steps
 * its flights with one common time; a flight either moves along its curve or arrives, which sets
 * the final position and runs its action. Arrived flights are erased after the pass. Clearing the
 * level drops all flights, even from inside an arrival action, and a counter tells the running
 * pass about it.
 */
#include "app/effects/MoveTransformWithCMR.h"

#include <glm/geometric.hpp>
#include <utility>

#include "engine/Bytes.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/CatmullRom.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"

using Mover = MoveTransformWithCMR;

namespace {
float GameTime() {
    return static_cast<float>(engine::Time::TimeSinceStart());
}
// Lifts the 2D anchored position to z 0, so that elements can share the 3D curve code.
glm::vec3 Anchored(const engine::RectTransform* rect) {
    return {rect->anchoredPosition(), 0.0f};
}
// Places a moved object that still exists: a world position, or an anchored one for an element.
void Place(const engine::Ref<engine::Transform>& object, glm::vec3 position) {
    if (engine::Transform* transform = object.Get()) transform->SetPosition(position);
}
// The z of the curve point is dropped, as an anchored position has only x and y.
void Place(const engine::Ref<engine::RectTransform>& element, glm::vec3 position) {
    if (engine::RectTransform* rect = element.Get()) rect->SetAnchoredPosition({position.x, position.y});
}
}  // namespace

// ---- one flight

Mover::ACMRMovingObject::ACMRMovingObject(int travelDuration, std::function<void()> onArrived, float factor)
    : travelDuration(travelDuration),
      travelSeconds(static_cast<float>(travelDuration) / 1000.0f),
      startTime(GameTime()),
      controlPointInfluenceFactor(factor),
      OnObjectArrived(onArrived ? std::make_unique<std::function<void()>>(std::move(onArrived)) : nullptr) {}

// The outer control point lies straight below the start, by the factor times the flight's length.
// A Catmull-Rom curve leaves P1 in the direction from P0 to P2, so a lower P0 makes it set off
// upwards. From (0, 0, 0) to (10, 0, 0) with factor 1, P0 is (0, -10, 0).
glm::vec3 Mover::ACMRMovingObject::CalculateP0() {
    const glm::vec3 p1 = GetP1();
    return p1 + glm::vec3(0.0f, -1.0f, 0.0f) * GetControlPointInfluenceFactor() * glm::length(GetP2() - p1);
}

// The mirror of CalculateP0 at the other end: the curve reaches P2 in the direction from P1 to P3,
// so a point below the end makes it come down from above. With the same numbers P3 is (10, -10,
// 0).
glm::vec3 Mover::ACMRMovingObject::CalculateP3() {
    const glm::vec3 p2 = GetP2();
    return p2 + glm::vec3(0.0f, -1.0f, 0.0f) * GetControlPointInfluenceFactor() * glm::length(p2 - GetP1());
}

// Besides answering, it stores the elapsed time in timer. The limit itself still counts as flying:
// 500 ms started at 10.0 is on the way at 10.5 and arrives at 10.6.
bool Mover::ACMRMovingObject::OnTheWay(float time) {
    timer = time - startTime;
    // A flight without duration arrives in its first step rather than dividing by it.
    return travelDuration > 0 && timer <= travelSeconds;
}

void Mover::ACMRMovingObject::MoveObject(float time) {
    if (arrived) return;
    // A step either moves or arrives. A late frame therefore lands on the final position instead
    // of running past the end of the curve.
    if (OnTheWay(time))
        DoTheMove();
    else
        ObjectArrived();
}

void Mover::ACMRMovingObject::Step(float time, engine::ParentRectMemo& memo) {
    // This general step may run an arrival action or place something that changes the remembered
    // parent rectangle, so the memo is dropped first. CMRMovingRect overrides it to keep the memo
    // between plain placements.
    memo.Forget();
    MoveObject(time);
}

void Mover::ACMRMovingObject::DoTheMove() {
    // The four points are asked for again at each step, which lets a flight follow an end that
    // moves.
    SetObjectPosition(KTN::CatmullRom::Get(GetP0(), GetP1(), GetP2(), GetP3(), Progress()));
}

void Mover::ACMRMovingObject::ObjectArrived() {
    SetToFinalPosition();
    // Set before the action runs, so the flight already counts as arrived inside it. After the
    // action no member may be touched, since the flight can be destroyed by then.
    arrived = true;
    // The action may clear every flight, this one included: it runs from a local owner.
    if (auto action = std::move(OnObjectArrived)) (*action)();
}

// ---- the six kinds

Mover::CMRMovingObject::CMRMovingObject(engine::Transform* object, glm::vec3 p0, glm::vec3 start,
                                        glm::vec3 end, glm::vec3 p3, int travelDuration,
                                        std::function<void()> onArrived)
    : ACMRMovingObject(travelDuration, std::move(onArrived), 1.0f),
      theObject(object),
      p0(p0),
      startPosition(start),
      endPosition(end),
      p3(p3) {}

void Mover::CMRMovingObject::DoTheMove() {
    // All four points were fixed at construction, so nothing is recalculated; the factor of 1
    // given to the base has no part in this curve.
    SetObjectPosition(KTN::CatmullRom::Get(p0, startPosition, endPosition, p3, Progress()));
}

void Mover::CMRMovingObject::SetObjectPosition(glm::vec3 position) {
    Place(theObject, position);
}

Mover::CMRMovingRect::CMRMovingRect(engine::RectTransform* rect, glm::vec3 p0, glm::vec3 start, glm::vec3 end,
                                    glm::vec3 p3, int travelDuration, std::function<void()> onArrived)
    : ACMRMovingObject(travelDuration, std::move(onArrived), 1.0f),
      theRect(rect),
      span(
          KTN::CatmullRomSpan<glm::vec2>::Of(glm::vec2(p0), glm::vec2(start), glm::vec2(end), glm::vec2(p3))),
      p0(p0.x, p0.y, 0.0f),
      startPosition(start.x, start.y, 0.0f),
      endPosition(end.x, end.y, 0.0f),
      p3(p3.x, p3.y, 0.0f) {
    // Notes the addresses that a step of this element will read, for the mover to prefetch.
    // Without an element there is nothing to note.
    if (!rect) return;
    ahead[0] = &rect->anchorMin;
    ahead[1] = theRect.RawLife().get();
    if (const engine::Transform* transform = rect->GetTransform()) ahead[2] = &transform->localPosition;
}

void Mover::CMRMovingRect::Step(float time, engine::ParentRectMemo& memo) {
    if (arrived) return;
    // OnTheWay comes before Progress is read, because it brings the timer up to this frame.
    if (!OnTheWay(time)) {
        // The arrival action may change anything.
        memo.Forget();
        ObjectArrived();
        return;
    }
    // The curve was prepared as a 2D span in the constructor, so a step only evaluates it. If the
    // element is gone the placement is skipped, but the flight runs on and its action still comes
    // at the end.
    if (engine::RectTransform* rect = theRect.Get()) rect->SetAnchoredPosition(span.At(Progress()), memo);
}

void Mover::CMRMovingRect::SetObjectPosition(glm::vec3 position) {
    Place(theRect, position);
}

Mover::CMRMovingObjectDynamic::CMRMovingObjectDynamic(engine::Transform* object, glm::vec3 start,
                                                      engine::Transform* end, int travelDuration,
                                                      float factor, std::function<void()> onArrived)
    : ACMRMovingObject(travelDuration, std::move(onArrived), factor),
      theObject(object),
      startPosition(start),
      transformEndPosition(end) {}

glm::vec3 Mover::CMRMovingObjectDynamic::GetP2() {
    const engine::Transform* end = transformEndPosition.Get();
    // The target is read where it is now, so the curve follows it. Once it is destroyed, the end
    // falls back to the start position.
    return end ? end->GetPosition() : startPosition;
}

void Mover::CMRMovingObjectDynamic::SetObjectPosition(glm::vec3 position) {
    Place(theObject, position);
}

Mover::CMRMovingObjectFunc::CMRMovingObjectFunc(engine::Transform* object, glm::vec3 start,
                                                std::function<glm::vec3()> end, int travelDuration,
                                                float factor, std::function<void()> onArrived)
    : ACMRMovingObject(travelDuration, std::move(onArrived), factor),
      theObject(object),
      startPosition(start),
      CalculateEndPosition(std::move(end)) {}

void Mover::CMRMovingObjectFunc::SetObjectPosition(glm::vec3 position) {
    Place(theObject, position);
}

Mover::CMRMovingRectDynamic::CMRMovingRectDynamic(engine::RectTransform* rect, glm::vec2 start,
                                                  engine::RectTransform* end, int travelDuration,
                                                  float factor, std::function<void()> onArrived)
    : ACMRMovingObject(travelDuration, std::move(onArrived), factor),
      theRect(rect),
      startPosition(start),
      rectTransformEndPosition(end) {}

glm::vec3 Mover::CMRMovingRectDynamic::GetP2() {
    const engine::RectTransform* end = rectTransformEndPosition.Get();
    // The target's anchored position is taken as it is, with no conversion between different
    // parents or anchors. A destroyed target makes the end equal to the start.
    return end ? Anchored(end) : GetP1();
}

void Mover::CMRMovingRectDynamic::SetObjectPosition(glm::vec3 position) {
    Place(theRect, position);
}

Mover::CMRMovingRectFunc::CMRMovingRectFunc(engine::RectTransform* rect, glm::vec2 start,
                                            std::function<glm::vec2()> end, int travelDuration, float factor,
                                            std::function<void()> onArrived)
    : ACMRMovingObject(travelDuration, std::move(onArrived), factor),
      theRect(rect),
      startPosition(start),
      CalculateEndPosition(std::move(end)) {}

glm::vec3 Mover::CMRMovingRectFunc::GetP2() {
    // The function runs at each call, and a moving step makes at least one, so it should be cheap
    // and free of side effects. An empty function makes the end equal to the start.
    return CalculateEndPosition ? glm::vec3(CalculateEndPosition(), 0.0f) : GetP1();
}

void Mover::CMRMovingRectFunc::SetObjectPosition(glm::vec3 position) {
    Place(theRect, position);
}

// ---- the mover

void Mover::CalculateControlPoints(glm::vec3 p1, glm::vec3 p2, float factor, glm::vec3& p0, glm::vec3& p3) {
    // One offset serves both ends. From (0, 0, 0) to (3, 4, 0) the length is 5, so a factor of 0.5
    // gives (0, -2.5, 0), hence P0 (0, -2.5, 0) and P3 (3, 1.5, 0).
    const glm::vec3 below = glm::vec3(0.0f, -1.0f, 0.0f) * factor * glm::length(p2 - p1);
    p0 = p1 + below;
    p3 = p2 + below;
}

void Mover::Add(std::unique_ptr<ACMRMovingObject> flight) {
    // Placed at once, so the object does not show at its old place until the mover's next frame.
    flight->SetObjectPosition(flight->GetP1());
    // The mover takes ownership. When there is none, the flight ends with this function: the
    // object stays at the start and the action is not run.
    if (Mover* mover = Instance()) mover->movingObjects.push_back(std::move(flight));
}

void Mover::MoveTransform(engine::Transform* transform, glm::vec3 start, glm::vec3 end, int travelDuration,
                          float factor, std::function<void()> onArrived) {
    // With a fixed end the control points can be worked out once here; the factor is used up in
    // them, and the next overload ignores it.
    glm::vec3 p0, p3;
    CalculateControlPoints(start, end, factor, p0, p3);
    MoveTransform(transform, p0, start, end, p3, travelDuration, factor, std::move(onArrived));
}

void Mover::MoveTransform(engine::Transform* transform, glm::vec3 p0, glm::vec3 start, glm::vec3 end,
                          glm::vec3 p3, int travelDuration, float /*factor*/,
                          std::function<void()> onArrived) {
    Add(std::make_unique<CMRMovingObject>(transform, p0, start, end, p3, travelDuration,
                                          std::move(onArrived)));
}

void Mover::MoveTransform(engine::Transform* transform, glm::vec3 start, engine::Transform* end,
                          int travelDuration, float factor, std::function<void()> onArrived) {
    // The end is handed over as a transform, not a position, so the control points are left to the
    // flight, which needs the factor for them.
    Add(std::make_unique<CMRMovingObjectDynamic>(transform, start, end, travelDuration, factor,
                                                 std::move(onArrived)));
}

void Mover::MoveTransform(engine::Transform* transform, glm::vec3 start, std::function<glm::vec3()> end,
                          int travelDuration, float factor, std::function<void()> onArrived) {
    Add(std::make_unique<CMRMovingObjectFunc>(transform, start, std::move(end), travelDuration, factor,
                                              std::move(onArrived)));
}

void Mover::MoveRectTransform(engine::RectTransform* rect, glm::vec2 start, glm::vec2 end, int travelDuration,
                              float factor, std::function<void()> onArrived) {
    glm::vec3 p0, p3;
    // The 2D points get z 0, so the length is measured in the plane of the interface.
    CalculateControlPoints({start, 0.0f}, {end, 0.0f}, factor, p0, p3);
    MoveRectTransform(rect, p0, {start, 0.0f}, {end, 0.0f}, p3, travelDuration, factor, std::move(onArrived));
}

void Mover::MoveRectTransform(engine::RectTransform* rect, glm::vec3 p0, glm::vec3 start, glm::vec3 end,
                              glm::vec3 p3, int travelDuration, float /*factor*/,
                              std::function<void()> onArrived) {
    Add(std::make_unique<CMRMovingRect>(rect, p0, start, end, p3, travelDuration, std::move(onArrived)));
}

void Mover::MoveRectTransform(engine::RectTransform* rect, glm::vec2 start, engine::RectTransform* end,
                              int travelDuration, float factor, std::function<void()> onArrived) {
    Add(std::make_unique<CMRMovingRectDynamic>(rect, start, end, travelDuration, factor,
                                               std::move(onArrived)));
}

void Mover::MoveRectTransform(engine::RectTransform* rect, glm::vec2 start, std::function<glm::vec2()> end,
                              int travelDuration, float factor, std::function<void()> onArrived) {
    Add(std::make_unique<CMRMovingRectFunc>(rect, start, std::move(end), travelDuration, factor,
                                            std::move(onArrived)));
}

void Mover::OnCreated() {
    AutoSingleton::OnCreated();
    movingObjects.clear();
    objectsToRemove.clear();
    // Registered for the mover's whole life, not per flight; OnDestroyed takes the listener off
    // again.
    KTN::GameEventSystem::Events().onClearLevel.AddListener(KTN::Listener::Of(this, &Mover::OnClearLevel),
                                                            this);
}

void Mover::OnDestroyed() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    AutoSingleton::OnDestroyed();
}

// Dropped flights do not arrive: their objects stay where they are and their actions are not run.
// The counter lets an OnFrame that is still on the stack notice that its flights are gone.
void Mover::OnClearLevel() {
    movingObjects.clear();
    objectsToRemove.clear();
    ++clears;
}

void Mover::OnFrame() {
    // Read once, so that flights started together stay in step within a frame.
    const float time = GameTime();
    const unsigned clearsAtStart = clears;
    // Elements flying under one canvas share its rectangle, read once while only placements run.
    engine::ParentRectMemo parentRect;
    // Flights appended by an arrival action lie behind the pass and first move next frame.
    // Each step waits on a few scattered lines: the flight four ahead is fetched, and what the flight two
    // ahead will read outside itself, its own lines having arrived by then.
    constexpr size_t kFlightAhead = 4, kTargetsAhead = 2;
    // Runs from the last index to the first; the test comes before the decrement, which keeps the
    // unsigned index from wrapping and lets an empty list skip the loop.
    for (size_t i = movingObjects.size(); i-- > 0;) {
        if (i >= kFlightAhead) engine::Prefetch(movingObjects[i - kFlightAhead].get(), 2 * 64);
        if (i >= kTargetsAhead)
            for (const void* at : movingObjects[i - kTargetsAhead]->ahead) engine::Prefetch(at, 1);
        // A plain pointer to the flight itself stays valid when an arrival action appends flights
        // and the vector moves its storage.
        ACMRMovingObject* flight = movingObjects[i].get();
        flight->Step(time, parentRect);
        // Must come before flight is read again, as it was destroyed with the others. OnClearLevel
        // has emptied objectsToRemove too, so nothing is left to erase, and flights added after
        // the clearing wait for the next frame.
        if (clears != clearsAtStart) return;  // the flights were dropped, this one too
        if (flight->ObjectHasArrived()) objectsToRemove.push_back(static_cast<int>(i));
    }
    // The indices were collected from high to low, so an erase does not shift those still to come.
    // With flights 1 and 3 arrived the list is 3, 1: erasing 3 leaves flight 1 in its place.
    for (const int index : objectsToRemove) movingObjects.erase(movingObjects.begin() + index);
    objectsToRemove.clear();
}
