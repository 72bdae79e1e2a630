#pragma once
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Image;
class SceneObject;
class Transform;
}  // namespace engine

// Work clocks: little dials over timed work whose ring fills and hand turns once between a start and an end
// time of the level clock (ms). Each removes itself at its end time or when the outro starts; the three
// differ in who sets their times and what they remove.

// The clock a station or objective instantiates, giving it StartTime and EndTime.
class WorkClock_Gameplay : public KTN::KTNComponent {
public:
    ENGINE_TYPE(WorkClock_Gameplay, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    // A copy of the template under the parent, running from the level clock now for `duration` level
    // milliseconds; none without a template.
    static WorkClock_Gameplay* Create(const WorkClock_Gameplay* clockTemplate, engine::Transform* parent,
                                      int duration);

    engine::Ref<engine::Image> filledImage;
    engine::Ref<engine::SceneObject> clockPointer;
    int StartTime = 0;
    int EndTime = 0;

private:
    void HideBalloon(bool outroStarted);
};

// A clock placed in a scene: it runs for `delay` ms from its creation.
class WorkClock_InspectorFields : public KTN::KTNComponent {
public:
    ENGINE_TYPE(WorkClock_InspectorFields, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;

    engine::Ref<engine::Image> filledImage;
    engine::Ref<engine::SceneObject> clockPointer;
    int delay = 0;
    int startTime = 0;
    int endTime = 0;

private:
    void HideBalloon(bool outroStarted);
};

// The clock over a customer busy at a station, on a balloon canvas of its own that it removes at its end.
class WorkClock_UI : public KTN::KTNComponent {
public:
    ENGINE_TYPE(WorkClock_UI, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    engine::Ref<engine::Image> filledImage;
    engine::Ref<engine::SceneObject> clockPointer;
    int StartTime = 0;
    int EndTime = 0;

private:
    void HideBalloon(bool outroStarted);
};

// One frame of a clock: false once the level clock reached `end`; otherwise the ring fills and the hand
// turns clockwise with the progress from `start` to `end`.
bool StepWorkClock(engine::Image* filledImage, engine::SceneObject* clockPointer, int start, int end);
