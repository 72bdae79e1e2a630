/*
 * Drives a canvas group's alpha from two game events. Each event replaces the running fade with a
 * new one, and the fade writes the alpha frame by frame until its real-time end.
 */
#include "characters/TellStoryUIFader.h"

#include <fmt/format.h>

#include "engine/CanvasGroup.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"

void TellStoryUIFader::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("fadeDuration", fadeDuration);
    visitor.Field("debug", debug);
}

void TellStoryUIFader::OnCreated() {
    canvasGroup = GetSceneObject()->GetComponent<engine::CanvasGroup>();
    if (const engine::CanvasGroup* group = canvasGroup.Get()) originalAlpha = group->alpha;
}

void TellStoryUIFader::OnEnabled() {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    // Registered with `this` as owner, which is what OnDisabled uses to remove both listeners.
    events.startUiFade.AddListener(KTN::Listener::Of(this, &TellStoryUIFader::FadeOut), this);
    events.tellStoryFinished.AddListener(KTN::Listener::Of(this, &TellStoryUIFader::FadeIn), this);
}

void TellStoryUIFader::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void TellStoryUIFader::FadeOut() {
    // Stopping the earlier fade first keeps two routines from writing the same alpha. The new fade
    // starts from its fixed value, not from the alpha reached so far.
    StopAllRoutines();
    StartRoutine(Fade(1.0f, 0.0f));
}

void TellStoryUIFader::FadeIn() {
    StopAllRoutines();
    StartRoutine(Fade(0.0f, 1.0f));
}

engine::Routine TellStoryUIFader::Fade(float from, float to) {
    from *= originalAlpha;
    to *= originalAlpha;
    const double start = engine::Time::RealTimeSinceStart();
    const double end = start + fadeDuration / 1000.0;
    while (engine::Time::RealTimeSinceStart() < end) {
        // With originalAlpha 0.8 and 500 ms, a fade out is at t = 0.5 after 250 ms, giving alpha
        // 0.4.
        const float t = static_cast<float>((engine::Time::RealTimeSinceStart() - start) / (end - start));
        const float alpha = from + (to - from) * t;
        if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = alpha;
        if (debug)
            engine::Debug::Log(
                fmt::format("<color=magenta>Fade </color>{} {}", GetSceneObject()->GetName(), alpha));
        co_await engine::WaitForNextFrame{};
    }
    // The loop ends without reaching `to` exactly, so it is set here; a duration of 0 comes
    // straight to this line.
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = to;
}
