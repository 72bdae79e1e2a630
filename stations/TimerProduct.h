#pragma once
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "stations/ProductButton.h"

namespace engine {
class Transform;
}
class WorkClock_Gameplay;

// A product button that recovers after each use: once the hero has taken its product a work clock runs
// over it for `delay` and until then a tap is a mistake. The recovery runs on game time.
class TimerProduct : public ProductButton {
public:
    ENGINE_TYPE(TimerProduct, ProductButton)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;

    // While recovering: heroMistake and an error blink. Otherwise the click sound and productClicked
    // only (no general click events, no reservation).
    void OnClicked() override;
    // The product button's work end, then the recovery.
    void OnWorkFinished(GameButton* theItemButton) override;
    void StartTimer();
    void EndTimer();

    engine::Ref<engine::Transform> canvas;
    WorkClock_Gameplay* workClockTemplate = nullptr;
    // Milliseconds of game time.
    int delay = 0;
    bool blocked = false;
};
