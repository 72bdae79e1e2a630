/*
 * Runs the attention drain as one coroutine, Loose, whose handle looseRoutine doubles as the flag
 * for "draining now". The methods here change the value through Attention(float), which stores it,
 * tells the receiver and goes on to SetProgress for the gauge, sound and events. Start of shift
 * leads to Initialize and the first drain; OnClicked stops that drain and Work starts a fresh one
 * once the hero is done. End is reached from Loose on failure and from EndOfLevel on success.
 */
#include "level/objectives/RequestAttentionObjective.h"

#include <memory>

#include "app/effects/WorkGauge.h"
#include "characters/AnchorPoint.h"
#include "characters/Character.h"
#include "characters/CharacterBehaviour.h"
#include "characters/FacialExpression.h"
#include "engine/Canvas.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/WorkOnObjectiveState.h"
#include "level/clock/LevelClock.h"
#include "level/clock/WaitForLevelTime.h"
#include "story/cinematics/CinematicCharacter.h"

void RequestAttentionObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("gaugePoint", gaugePoint);
    visitor.Field("emptyTime", emptyTime);
    visitor.Field("looseAgainDelay", looseAgainDelay);
    visitor.Field("receiver", receiver);
    visitor.Field("_attention", _attention);
}

void RequestAttentionObjective::OnEnabled() {
    BaseObjective::OnEnabled();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    // Both listeners are registered with this as owner, so the single
    // UnregisterFromAllEvents(this) in OnDisabled drops them together.
    events.startOfShift.AddListener(KTN::Listener::Of(this, &RequestAttentionObjective::OnStartOfShift),
                                    this);
    events.levelFinished.AddListener(KTN::Listener::Of(this, &RequestAttentionObjective::EndOfLevel), this);
}

void RequestAttentionObjective::OnDisabled() {
    BaseObjective::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void RequestAttentionObjective::OnStartOfShift(LevelComposition* /*composition*/) {
    Initialize();
}

void RequestAttentionObjective::Initialize() {
    BaseObjective::Initialize();
    // The gauge stands at the anchor (the objective without one), under the objective, hidden until the
    // drain starts.
    const AnchorPoint* point = gaugePoint.First();
    const glm::vec3 at = point ? point->WorldPosition() : GetTransform()->GetPosition();
    // A repeated Initialize keeps the existing gauge instead of creating a second one.
    if (!workGauge) workGauge = WorkGauge::Create(at.x, at.y, at.z, 0.0f);
    if (WorkGauge* gauge = workGauge.Get()) {
        if (engine::Canvas* canvas = gauge->Canvas.Get())
            canvas->GetTransform()->SetParent(GetTransform(), true);
        gauge->Hide(true);
    }
    // This objective counts down from 1, so the previous value is put at full before Attention
    // reports any progress.
    previousProgress = 1.0f;
    Attention(1.0f);
    StartLoosing();
}

void RequestAttentionObjective::Attention(float value) {
    // Comparing first means that setting 1 twice, as Initialize and then Loose do, notifies once.
    // Only the lower end is clamped: a late frame's -0.02 is stored as 0.
    if (value == _attention) return;
    _attention = value < 0.0f ? 0.0f : value;
    if (CinematicCharacter* character = receiver.Get()) character->SetAttention(_attention);
    SetProgress(_attention);
}

void RequestAttentionObjective::SetProgress(float progress) {
    SetGaugeProgess(progress);
    PlaySFXProgress(progress);
    InvokeProgressEvents(progress);
    // The gauge reads the stored attention, not the argument; the two agree when the call comes
    // from Attention(float), which stores before it reports.
    if (WorkGauge* gauge = workGauge.Get()) gauge->SetProgress(Attention());
}

void RequestAttentionObjective::End(bool success) {
    BaseObjective::End(success);
    if (WorkGauge* gauge = workGauge.Get()) gauge->Hide(false);
}

void RequestAttentionObjective::StartLoosing() {
    if (looseRoutine.IsRunning()) {
        engine::Debug::LogError("Error coroutine not stopped!");
        StopRoutine(looseRoutine);
    }
    looseRoutine = StartRoutine(Loose());
}

void RequestAttentionObjective::StopLoosing() {
    StopRoutine(looseRoutine);
    // With the handle cleared, OnClicked ignores further taps until Work starts a new drain.
    looseRoutine = {};
}

engine::Routine RequestAttentionObjective::Loose() {
    previousProgress = 1.0f;
    Attention(1.0f);
    co_await KTN::WaitForDurationInLevel(looseAgainDelay);
    if (WorkGauge* gauge = workGauge.Get()) gauge->Show();
    // The clock is read after the pause, so looseAgainDelay does not eat into emptyTime.
    const int start = LevelClock::levelTime();
    // A duration of 0 or less would divide by zero: the attention runs out at once instead.
    const float duration = emptyTime > 0 ? static_cast<float>(emptyTime) : 1.0f;
    while (Attention() > 0.01f) {
        co_await engine::WaitForEndOfFrame{};
        if (emptyTime <= 0) break;
        // The value comes from the total time elapsed, not from per-frame steps, so the frame rate
        // does not change the drain: with emptyTime 10000, 2500 ms after start gives 1 - 0.25 =
        // 0.75. The loop leaves at 0.01, after about 9900 ms, and the rest is set to 0 below.
        Attention(1.0f - static_cast<float>(LevelClock::levelTime() - start) / duration);
    }
    Attention(0.0f);
    // The handle is dropped before End, so whatever End triggers no longer sees a drain in
    // progress.
    looseRoutine = {};
    End(false);
}

void RequestAttentionObjective::OnClicked() {
    // The routine also runs during its opening pause, so a tap counts even before the gauge shows.
    if (isFinished || !looseRoutine.IsRunning()) return;
    StopLoosing();
    KTN::GameEventSystem::Events().objectiveClicked.Invoke(this);
    if (CinematicCharacter* character = receiver.Get()) character->HighlightBlink();
}

GameButton::ParamList RequestAttentionObjective::CreateStateParams() {
    return {std::make_shared<WorkOnObjectiveStateParam>(this)};
}

engine::Routine RequestAttentionObjective::Work(CharacterBehaviour* worker) {
    // The worker may be gone by the end of the work: its character is held weakly.
    engine::Ref<Character> character = worker ? worker->GetCharacter() : nullptr;
    if (!isFinished) {
        if (WorkGauge* gauge = workGauge.Get()) gauge->Hide(false);
        if (Character* working = character.Get()) working->work(true);
        if (CinematicCharacter* asking = receiver.Get()) asking->StopHighlightBlink();
        co_await KTN::WaitForDurationInLevel(workAnimation.duration);
        // Loose refills the attention itself; until then the value stays where the tap froze it.
        StartLoosing();
    }
    if (Character* working = character.Get()) working->work(false);
}

void RequestAttentionObjective::OnPointerEnter() {
    if (isFinished) return;
    if (CinematicCharacter* character = receiver.Get()) character->OnPointerEnter();
}

void RequestAttentionObjective::OnPointerExit() {
    if (isFinished) return;
    if (CinematicCharacter* character = receiver.Get()) character->OnPointerExit();
}

void RequestAttentionObjective::EndOfLevel() {
    // Any remainder succeeds, also one frozen by a tap. After a full drain the value is 0, so a
    // failed objective is not ended again as a success.
    if (Attention() > 0.0f) End(true);
}
