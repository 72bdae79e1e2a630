#pragma once
#include <functional>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
}  // namespace engine

// A progress gauge that an objective shows at a world point on a canvas of its own, fills by progress and
// shows and hides with alpha fades. Hiding deactivates it without destroying it.
class WorkGauge : public KTN::KTNComponent {
public:
    ENGINE_TYPE(WorkGauge, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    // A gauge of the game parameters' template on a new work-gauge canvas at that point (HudHooks'
    // workGaugeCanvas), shown; none without a template or a canvas maker.
    static WorkGauge* Create(float x, float y, float z, float balloonZPosition);

    // Activates the gauge and fades it in (with a canvas group).
    void Show();
    // Fades it out, then deactivates it; at once without a canvas group or when `immediate`.
    void Hide(bool immediate);
    void SetProgress(float progress);

    engine::Ref<engine::Image> progressImage;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    int fadingTime = 1000;
    engine::Ref<engine::Canvas> Canvas;

private:
    engine::Routine Fade(float from, float to, float seconds, std::function<void()> onEnd);
};
