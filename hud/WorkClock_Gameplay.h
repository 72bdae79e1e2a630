#pragma once
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

// A clock balloon over a station: its fill follows the level clock from StartTime to EndTime (level
// milliseconds); it removes itself at EndTime or when the outro starts.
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

    // The elapsed part of the clock, 0 at StartTime to 1 at EndTime.
    float Progress() const;

    int StartTime = 0;
    int EndTime = 0;
    engine::Ref<engine::Image> fill;

private:
    void OnOutroStarted(bool started);
};
