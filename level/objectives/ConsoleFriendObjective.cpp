/*
 * Runs one friend through a shift: the start of the shift spawns it and walks it to its seat, its
 * arrival schedules the drain, and OnFrame then lowers fillAmount until the objective ends or a
 * tap brings the hero. Two flags steer this: dropping says whether the gauge drains or is held
 * full, and heroMoving freezes it between the tap and the start of Work. Work has to clear
 * heroMoving, or the frame updates stay paused.
 */
#include "level/objectives/ConsoleFriendObjective.h"

#include <fmt/format.h>

#include <memory>

#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/FacialExpression.h"
#include "characters/IdleState.h"
#include "characters/MoveToParam.h"
#include "characters/MoveToState.h"
#include "characters/ParamForState.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/WorkOnObjectiveState.h"
#include "level/clock/CustomInvoke.h"
#include "level/objectives/ObjectiveGauge.h"

void ConsoleFriendObjective::FacialExpressionInfo::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("progressValue", progressValue);
    visitor.Field("facialExpression", facialExpression);
}

void ConsoleFriendObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("FriendPoint", FriendPoint);
    visitor.Field("ExitPoint", ExitPoint);
    visitor.Field("SpawnPlace", SpawnPlace);
    visitor.Field("friendTemplate", friendTemplate);
    visitor.Field("dropTimeDelay", dropTimeDelay);
    visitor.Field("dropSpeed", dropSpeed);
    visitor.Field("dropTimeDuration", dropTimeDuration);
    visitor.Field("facialExpressionInfos", facialExpressionInfos);
    visitor.Field("maxCount", maxCount);
}

void ConsoleFriendObjective::OnEnabled() {
    BaseObjective::OnEnabled();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.startOfShift.AddListener(KTN::Listener::Of(this, &ConsoleFriendObjective::StartOfShift), this);
    events.endOfShift.AddListener(KTN::Listener::Of(this, &ConsoleFriendObjective::EndOfShift), this);
    MoveToState::ArrivedEvent().AddListener(
        KTN::Listener::Of(this, &ConsoleFriendObjective::CustomerArrivedAtPoint), this);
}

void ConsoleFriendObjective::OnDisabled() {
    BaseObjective::OnDisabled();
    MoveToState::ArrivedEvent().RemoveListener(
        KTN::Listener::Of(this, &ConsoleFriendObjective::CustomerArrivedAtPoint));
}

void ConsoleFriendObjective::StartOfShift(LevelComposition* /*composition*/) {
    // A missing template is logged but does not stop the objective: it still initializes with a
    // full gauge, and with no friend to arrive the drain is not scheduled.
    if (friendTemplate == nullptr) {
        engine::Debug::LogError(
            fmt::format("ConsoleFriendObjective '{}': friendTemplate is not set", name()));
    } else if (Customer* made = engine::Instantiate(friendTemplate)) {
        friendCharacter = made;
        made->GetTransform()->SetPosition(SpawnPlace.WorldPosition());
        made->IsDummy = true;
        made->ForceSeated = true;
        if (const AnchorPoint* seat = FriendPoint.First()) {
            made->MoveTo(std::make_shared<MoveToParam>(*seat));
            made->EnqueueStateParam(std::make_shared<ParamForState<IdleState>>());
        } else {
            engine::Debug::LogError(
                fmt::format("ConsoleFriendObjective '{}': FriendPoint has no point", name()));
        }
    }
    fillAmount = 1.0f;
    UpdateFacialExpression(1.0f);
    Initialize();
}

void ConsoleFriendObjective::CustomerArrivedAtPoint(CharacterBehaviour* character) {
    // The event can report other characters too, so only the spawned friend may pass. IsFinished()
    // also drops arrivals after the end, such as the walk to ExitPoint.
    if (character == nullptr || character != friendCharacter.Get() || IsFinished()) return;
    KTN::CustomInvoke::Invoke(
        this, [this] { StartDropping(); }, dropTimeDelay);
}

bool ConsoleFriendObjective::ShouldUpdate() {
    if (IsFinished() || heroMoving) return false;
    return BaseObjective::ShouldUpdate();
}

void ConsoleFriendObjective::OnFrame() {
    if (!ShouldUpdate()) return;
    if (!dropping) {
        fillAmount = 1.0f;
        ShowOnGauge(1.0f);
        return;
    }
    // A duration of zero or less becomes 1 to keep the division valid. With dropSpeed 1, duration
    // 10000 and a frame of 0.02 s the step is 0.02 * 1000 / 10000 = 0.002, so a full gauge lasts
    // 500 frames, or 10 seconds.
    const int duration = dropTimeDuration > 0 ? dropTimeDuration : 1;
    fillAmount -= dropSpeed * engine::Time::DeltaTime() * 1000.0f / static_cast<float>(duration);
    UpdateFacialExpression(fillAmount);
    if (fillAmount <= 0.0f) {
        fillAmount = 0.0f;
        if (Customer* friendOut = friendCharacter.Get(); friendOut != nullptr && ExitPoint.First() != nullptr)
            friendOut->MoveTo(std::make_shared<MoveToParam>(*ExitPoint.First()));
        End(false);
    }
    ShowOnGauge(fillAmount);
}

void ConsoleFriendObjective::ShowOnGauge(float value) {
    if (ObjectiveGauge* opened = Gauge()) opened->SetProgress(value);
}

void ConsoleFriendObjective::Clicked() {
    // A full gauge refuses the tap, which covers the whole wait before the drain, since OnFrame
    // holds fillAmount at 1 while dropping is false.
    if (IsFinished() || fillAmount >= 1.0f) return;
    heroMoving = true;
    KTN::GameEventSystem::Events().objectiveClicked.Invoke(this);
}

GameButton::ParamList ConsoleFriendObjective::CreateStateParams() {
    return {std::make_shared<WorkOnObjectiveStateParam>(this)};
}

engine::Routine ConsoleFriendObjective::Work(CharacterBehaviour* worker) {
    // With both flags false, OnFrame puts the gauge back to full at its next update, so the refill
    // does not wait for the visit to end.
    heroMoving = false;
    dropping = false;
    int elapsed = 0;
    // The routine spans many frames, so the worker is looked up again in each; if it is gone, the
    // visit still runs to its end.
    engine::Ref<CharacterBehaviour> visitor = worker;
    while (true) {
        co_await engine::WaitForEndOfFrame{};
        // Each frame's fraction is cut off: at 60 frames a second 16 is added for 16.67 ms, so
        // 1000 is passed after 63 frames, about 1.05 seconds.
        elapsed += static_cast<int>(engine::Time::DeltaTime() * 1000.0f);
        // Another action queued by the player cuts the visit short: the drain starts again at once.
        if (const CharacterBehaviour* hero = visitor.Get(); hero != nullptr && hero->StateQueueCount() > 1) {
            dropping = true;
            co_return;
        }
        if (elapsed >= 1000) {
            fillAmount = 1.0f;
            ShowOnGauge(1.0f);
            UpdateFacialExpression(1.0f);
            KTN::CustomInvoke::Invoke(
                this, [this] { StartDropping(); }, dropTimeDelay);
            co_return;
        }
    }
}

void ConsoleFriendObjective::End(bool success) {
    UpdateFacialExpression(success ? 1.0f : 0.0f);
    BaseObjective::End(success);
    if (success) InvokeFirstProgressEvent();
}

void ConsoleFriendObjective::UpdateFacialExpression(float progress) {
    for (const FacialExpressionInfo& info : facialExpressionInfos) {
        // The comparison is strict: a threshold of 0.5 qualifies at 0.6 but not at 0.5. List order
        // decides when several entries qualify.
        if (info.progressValue >= progress || info.facialExpression == currentFacialExpression) continue;
        currentFacialExpression = info.facialExpression;
        if (Customer* friendNow = friendCharacter.Get())
            if (Character* character = friendNow->GetCharacter())
                character->BlendInFacialExpression(currentFacialExpression);
        return;
    }
}

void ConsoleFriendObjective::EndOfShift() {
    // Without this check a friend that already left would still end in success.
    if (!IsFinished()) End(true);
}
