#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/CatmullRom.h"
#include "framework/Singleton.h"

namespace engine {
class RectTransform;
class Transform;
struct ParentRectMemo;
}  // namespace engine

// Moves scene objects and interface elements along Catmull-Rom curves, timed in milliseconds of game time,
// and calls back when they arrive. The outer control points lie below start and end (above with a negative
// factor) by the factor times the start-to-end distance, which gives each flight its arc. One component moves
// every flight in one pass per frame; rect flights work in the anchored coordinates of the element's parent.
class MoveTransformWithCMR : public KTN::AutoSingleton<MoveTransformWithCMR> {
public:
    ENGINE_TYPE(MoveTransformWithCMR, KTN::AutoSingleton<MoveTransformWithCMR>)

    // One flight. A duration of 0 ms or less arrives in its first step.
    class alignas(64) ACMRMovingObject {
    public:
        ACMRMovingObject(int travelDuration, std::function<void()> onArrived, float factor);
        virtual ~ACMRMovingObject() = default;

        virtual glm::vec3 GetP0() = 0;
        virtual glm::vec3 GetP1() = 0;
        virtual glm::vec3 GetP2() = 0;
        virtual glm::vec3 GetP3() = 0;
        virtual float GetControlPointInfluenceFactor() { return controlPointInfluenceFactor; }
        virtual glm::vec3 CalculateP0();
        virtual glm::vec3 CalculateP3();
        virtual void MoveObject(float time);
        // MoveObject within the mover's pass, where `memo` holds the parent rectangle of the element placed
        // last; a flight that runs anything but a placement forgets it.
        virtual void Step(float time, engine::ParentRectMemo& memo);
        virtual void DoTheMove();
        virtual void ObjectArrived();
        virtual void SetObjectPosition(glm::vec3 position) = 0;
        virtual void SetToFinalPosition() { SetObjectPosition(GetP2()); }
        bool ObjectHasArrived() const { return arrived; }
        // How far along the flight is, 0 to 1 (while it has a duration).
        float Progress() const { return timer / travelSeconds; }
        // Sets the timer for `time`: true while the flight is on its way, false once it is due to arrive.
        bool OnTheWay(float time);

        // What a step reads fills the flight's first line (flights start on a line) with the kind's own
        // fields right behind it; the arrival action, read once, is held apart.
        int travelDuration = 0;
        float travelSeconds = 0.0f;  // travelDuration in seconds, as each step reads it
        float timer = 0.0f;
        float startTime = 0.0f;
        bool arrived = false;
        float controlPointInfluenceFactor = 1.0f;
        // What a step reads outside the flight (its element, the element's liveness record and transform),
        // fetched a few flights early by the mover's pass: addresses only, never read through.
        const void* ahead[3] = {};
        std::unique_ptr<std::function<void()>> OnObjectArrived;
    };

    // Fixed points; the object is skipped once destroyed and its arrival still runs.
    class CMRMovingObject : public ACMRMovingObject {
    public:
        CMRMovingObject(engine::Transform* object, glm::vec3 p0, glm::vec3 start, glm::vec3 end, glm::vec3 p3,
                        int travelDuration, std::function<void()> onArrived);
        glm::vec3 GetP0() final { return p0; }
        glm::vec3 GetP1() final { return startPosition; }
        glm::vec3 GetP2() final { return endPosition; }
        glm::vec3 GetP3() final { return p3; }
        // The curve through the fixed points, read without a call per point.
        void DoTheMove() override;
        void SetObjectPosition(glm::vec3 position) override;

        engine::Ref<engine::Transform> theObject;
        glm::vec3 p0, startPosition, endPosition, p3;
    };
    // The same for an interface element; its points and element lie together in the flight's first bytes.
    class CMRMovingRect final : public ACMRMovingObject {
    public:
        CMRMovingRect(engine::RectTransform* rect, glm::vec3 p0, glm::vec3 start, glm::vec3 end, glm::vec3 p3,
                      int travelDuration, std::function<void()> onArrived);
        glm::vec3 GetP0() override { return p0; }
        glm::vec3 GetP1() override { return startPosition; }
        glm::vec3 GetP2() override { return endPosition; }
        glm::vec3 GetP3() override { return p3; }
        void Step(float time, engine::ParentRectMemo& memo) override;
        void SetObjectPosition(glm::vec3 position) override;

        engine::Ref<engine::RectTransform> theRect;
        KTN::CatmullRomSpan<glm::vec2> span;  // the curve through the points in the element's plane
        glm::vec3 p0, startPosition, endPosition, p3;
    };
    // Ends followed or asked every frame; control points computed from the factor.
    class CMRMovingObjectDynamic : public ACMRMovingObject {
    public:
        CMRMovingObjectDynamic(engine::Transform* object, glm::vec3 start, engine::Transform* end,
                               int travelDuration, float factor, std::function<void()> onArrived);
        glm::vec3 GetP0() override { return CalculateP0(); }
        glm::vec3 GetP1() override { return startPosition; }
        glm::vec3 GetP2() override;
        glm::vec3 GetP3() override { return CalculateP3(); }
        void SetObjectPosition(glm::vec3 position) override;

        engine::Ref<engine::Transform> theObject;
        glm::vec3 startPosition;
        engine::Ref<engine::Transform> transformEndPosition;
    };
    class CMRMovingObjectFunc : public ACMRMovingObject {
    public:
        CMRMovingObjectFunc(engine::Transform* object, glm::vec3 start, std::function<glm::vec3()> end,
                            int travelDuration, float factor, std::function<void()> onArrived);
        glm::vec3 GetP0() override { return CalculateP0(); }
        glm::vec3 GetP1() override { return startPosition; }
        glm::vec3 GetP2() override { return CalculateEndPosition ? CalculateEndPosition() : startPosition; }
        glm::vec3 GetP3() override { return CalculateP3(); }
        void SetObjectPosition(glm::vec3 position) override;

        engine::Ref<engine::Transform> theObject;
        glm::vec3 startPosition;
        std::function<glm::vec3()> CalculateEndPosition;
    };
    class CMRMovingRectDynamic : public ACMRMovingObject {
    public:
        CMRMovingRectDynamic(engine::RectTransform* rect, glm::vec2 start, engine::RectTransform* end,
                             int travelDuration, float factor, std::function<void()> onArrived);
        glm::vec3 GetP0() override { return CalculateP0(); }
        glm::vec3 GetP1() override { return {startPosition, 0.0f}; }
        glm::vec3 GetP2() override;
        glm::vec3 GetP3() override { return CalculateP3(); }
        void SetObjectPosition(glm::vec3 position) override;

        engine::Ref<engine::RectTransform> theRect;
        glm::vec2 startPosition;
        engine::Ref<engine::RectTransform> rectTransformEndPosition;
    };
    class CMRMovingRectFunc : public ACMRMovingObject {
    public:
        CMRMovingRectFunc(engine::RectTransform* rect, glm::vec2 start, std::function<glm::vec2()> end,
                          int travelDuration, float factor, std::function<void()> onArrived);
        glm::vec3 GetP0() override { return CalculateP0(); }
        glm::vec3 GetP1() override { return {startPosition, 0.0f}; }
        glm::vec3 GetP2() override;
        glm::vec3 GetP3() override { return CalculateP3(); }
        void SetObjectPosition(glm::vec3 position) override;

        engine::Ref<engine::RectTransform> theRect;
        glm::vec2 startPosition;
        std::function<glm::vec2()> CalculateEndPosition;
    };

    // Each creates a flight (the object is placed at its start at once) behind those in progress.
    static void MoveTransform(engine::Transform* transform, glm::vec3 start, glm::vec3 end,
                              int travelDuration, float controlPointInfluenceFactor,
                              std::function<void()> onArrived);
    static void MoveTransform(engine::Transform* transform, glm::vec3 p0, glm::vec3 start, glm::vec3 end,
                              glm::vec3 p3, int travelDuration, float controlPointInfluenceFactor,
                              std::function<void()> onArrived);
    static void MoveTransform(engine::Transform* transform, glm::vec3 start, engine::Transform* end,
                              int travelDuration, float controlPointInfluenceFactor,
                              std::function<void()> onArrived);
    static void MoveTransform(engine::Transform* transform, glm::vec3 start, std::function<glm::vec3()> end,
                              int travelDuration, float controlPointInfluenceFactor,
                              std::function<void()> onArrived);
    static void MoveRectTransform(engine::RectTransform* rect, glm::vec2 start, glm::vec2 end,
                                  int travelDuration, float controlPointInfluenceFactor,
                                  std::function<void()> onArrived);
    static void MoveRectTransform(engine::RectTransform* rect, glm::vec3 p0, glm::vec3 start, glm::vec3 end,
                                  glm::vec3 p3, int travelDuration, float controlPointInfluenceFactor,
                                  std::function<void()> onArrived);
    static void MoveRectTransform(engine::RectTransform* rect, glm::vec2 start, engine::RectTransform* end,
                                  int travelDuration, float controlPointInfluenceFactor,
                                  std::function<void()> onArrived);
    static void MoveRectTransform(engine::RectTransform* rect, glm::vec2 start,
                                  std::function<glm::vec2()> end, int travelDuration,
                                  float controlPointInfluenceFactor, std::function<void()> onArrived);
    // p0 and p3 straight below p1 and p2 by factor x |p2 - p1|.
    static void CalculateControlPoints(glm::vec3 p1, glm::vec3 p2, float factor, glm::vec3& p0,
                                       glm::vec3& p3);

    void OnCreated() override;
    void OnDestroyed() override;
    // Moves every flight from the last to the first, then removes those that arrived.
    void OnFrame() override;

    std::vector<std::unique_ptr<ACMRMovingObject>> movingObjects;
    std::vector<int> objectsToRemove;

private:
    static void Add(std::unique_ptr<ACMRMovingObject> flight);
    // Flights in progress are dropped without their arrival actions.
    void OnClearLevel();
    // Counts the clears, so a pass interrupted by one stops.
    unsigned clears = 0;
};
