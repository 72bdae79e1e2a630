#pragma once
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Image;
}

// A clock balloon over a station: its fill follows the level clock from StartTime to EndTime (level
// milliseconds); it removes itself at EndTime or when the outro starts.
class WorkClock_Gameplay : public KTN::KTNComponent {
public:
    ENGINE_TYPE(WorkClock_Gameplay, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    // The elapsed part of the clock, 0 at StartTime to 1 at EndTime.
    float Progress() const;

    int StartTime = 0;
    int EndTime = 0;
    engine::Ref<engine::Image> fill;

private:
    void OnOutroStarted(bool started);
};
