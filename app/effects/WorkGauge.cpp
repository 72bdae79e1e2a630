/*
 * Builds a progress gauge on its own canvas and runs its alpha fades. Create gathers the template,
 * canvas and canvas group, then calls Show. Show and Hide share the Fade routine, each stopping a
 * running fade before starting its own. Fade writes the alpha frame by frame and, for Hide,
 * deactivates the object at its end.
 */
#include "app/effects/WorkGauge.h"

#include <algorithm>
#include <glm/vec3.hpp>

#include "app/data/GameParameters.h"
#include "app/effects/HudHooks.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

void WorkGauge::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("progressImage", progressImage);
    v.Field("canvasGroup", canvasGroup);
    v.Field("fadingTime", fadingTime);
}

WorkGauge* WorkGauge::Create(float x, float y, float z, float balloonZPosition) {
    const GameParameters* parameters = GameParameters::Instance();
    const engine::SceneObject* gaugeTemplate = parameters ? parameters->workGauge : nullptr;
    const WorkGauge* gaugeComponent = gaugeTemplate ? gaugeTemplate->GetComponent<WorkGauge>() : nullptr;
    const HudHooks& hooks = HudHooks::Installed();
    if (!gaugeComponent || !hooks.workGaugeCanvas) return nullptr;
    engine::Canvas* canvas = hooks.workGaugeCanvas(glm::vec3(x, y, z), balloonZPosition);
    if (auto* rect = canvas->GetComponent<engine::RectTransform>()) rect->pivot = {0.5f, 0.5f};
    WorkGauge* gauge = engine::Instantiate(gaugeComponent, canvas->GetTransform());
    gauge->Canvas = canvas;
    // Filled in before Show, which skips the fade when there is no canvas group.
    if (!gauge->canvasGroup) gauge->canvasGroup = gauge->GetComponent<engine::CanvasGroup>();
    gauge->Show();
    return gauge;
}

void WorkGauge::Show() {
    GetSceneObject()->SetActive(true);
    if (!canvasGroup) return;
    // A Hide still fading would deactivate the gauge at its end; stopping it drops that callback,
    // so the gauge stays shown.
    StopAllRoutines();
    StartRoutine(Fade(0.0f, 1.0f, static_cast<float>(fadingTime) / 1000.0f, nullptr));
}

void WorkGauge::Hide(bool immediate) {
    if (!canvasGroup || immediate) {
        GetSceneObject()->SetActive(false);
        return;
    }
    GetSceneObject()->SetActive(true);
    StopAllRoutines();
    StartRoutine(Fade(1.0f, 0.0f, static_cast<float>(fadingTime) / 1000.0f,
                      [this] { GetSceneObject()->SetActive(false); }));
}

void WorkGauge::SetProgress(float progress) {
    if (engine::Image* image = progressImage.Get()) image->SetFillAmount(progress);
}

// With a fading time of 1000 ms, 0.25 s into the fade gives alpha 0.25 for Show and 0.75 for Hide.
// A time of 0 skips the loop and goes straight to the end value and `onEnd`.
engine::Routine WorkGauge::Fade(float from, float to, float seconds, std::function<void()> onEnd) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = from;
    float t = 0.0f;
    while (t < seconds) {
        co_await engine::WaitForNextFrame{};
        t += engine::Time::DeltaTime();
        // Fetched anew after each wait, as the canvas group may be gone by then.
        if (engine::CanvasGroup* group = canvasGroup.Get())
            group->alpha = seconds > 0.0f ? from + (to - from) * std::min(t / seconds, 1.0f) : to;
    }
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = to;
    if (onEnd) onEnd();
}
