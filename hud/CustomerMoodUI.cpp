#include "hud/CustomerMoodUI.h"

#include <algorithm>

#include "engine/CanvasGroup.h"
#include "engine/FieldVisitor.h"
#include "engine/Time.h"

void CustomerMoodUI::Describe(engine::FieldVisitor& visitor) {
    KTN::KTNComponent::Describe(visitor);
    visitor.Field("canvasGroup", canvasGroup);
}

engine::Routine CustomerMoodUI::SetAlpha(float from, float to, float delay, float fadeTime) {
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    for (float elapsed = 0.0f; elapsed < fadeTime; elapsed += engine::Time::DeltaTime()) {
        if (engine::CanvasGroup* group = canvasGroup.Get())
            group->alpha = from + (to - from) * (elapsed / fadeTime);
        co_await engine::WaitForNextFrame{};
    }
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = to;
}
