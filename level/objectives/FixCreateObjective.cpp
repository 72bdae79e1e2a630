/*
 * Runs an object the hero repairs in stints, from the start of the shift to its success. The
 * start-of-shift event launches a delayed routine that makes the balloon and then opens the
 * objective to taps; an accepted tap raises `objectiveClicked`, and `CreateStateParams` hands the
 * work state its target. `Work` then advances one shared counter, `workedTime`, from which the
 * stage, the gauge and the progress are all derived. Because that counter and `workBegun` outlive
 * the routine, a stint cut short is resumed by the next call.
 */
#include "level/objectives/FixCreateObjective.h"

#include <memory>

#include "app/effects/WorkGauge.h"
#include "characters/AnchorPoint.h"
#include "characters/CharacterBehaviour.h"
#include "characters/Hero.h"
#include "engine/Canvas.h"
#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/WorkOnObjectiveState.h"
#include "level/clock/WaitForLevelTime.h"
#include "level/objectives/ObjectiveBallon.h"
#include "story/dialogues/BalloonManager.h"

void FixCreateObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("states", states);
    visitor.Field("startDelay", startDelay);
    visitor.Field("workDuration", workDuration);
    visitor.Field("waitBalloonDelay", waitBalloonDelay);
    visitor.Field("objectsToHideWhileWorking", objectsToHideWhileWorking);
    visitor.Field("heroLookAtCamera", heroLookAtCamera);
    visitor.Field("gaugePoint", gaugePoint);
    visitor.Field("balloonPoint", balloonPoint);
    visitor.Field("checkmarkPoint", checkmarkPoint);
}

// The listeners added here are taken off together in `OnDisabled`, by owner. `balloonReady` is
// cleared so that taps do nothing until `Initialize` sets it.
void FixCreateObjective::OnEnabled() {
    {
        KTN::EventHolder& events = KTN::GameEventSystem::Events();
        auto context = KTN::GameEventSystem::Context(this);
        events.startOfShift.AddListener(KTN::Listener::Of(this, &FixCreateObjective::StartOfShift));
        events.workStarting.AddListener(KTN::Listener::Of(this, &FixCreateObjective::OnWorkStarting));
        events.workFinished.AddListener(KTN::Listener::Of(this, &FixCreateObjective::OnWorkFinished));
        events.outroStarted.AddListener(KTN::Listener::Of(this, &FixCreateObjective::DisableObjective));
    }
    balloonReady = false;
    BaseObjective::OnEnabled();
}

void FixCreateObjective::OnDisabled() {
    BaseObjective::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

// `_cu` starts at -1, so the first call with 0 does switch the stages. The range test also covers
// an empty `states`, where `Work` asks for stage -1 at the end. Stages that are no longer alive
// are skipped, yet the index still moves on.
void FixCreateObjective::currentState(int value) {
    if (value == _cu || value < 0 || value >= static_cast<int>(states.size())) return;
    for (size_t i = 0; i < states.size(); ++i)
        if (engine::SceneObject* stage = states[i]; engine::IsAlive(stage))
            stage->SetActive(static_cast<int>(i) == value);
    _cu = value;
}

void FixCreateObjective::Initialize() {
    BaseObjective::Initialize();
    balloonReady = true;
    currentState(0);
}

void FixCreateObjective::StartOfShift(LevelComposition* /*composition*/) {
    StartRoutine(DelayedStart());
}

// With the default delays the balloon appears 1000 ms into the shift and taps count from 1300 ms,
// when `Initialize` sets `balloonReady`. Without a balloon manager the balloon is left out but the
// objective still opens.
engine::Routine FixCreateObjective::DelayedStart() {
    balloonReady = false;
    co_await KTN::WaitForDurationInLevel(startDelay);
    if (BalloonManager* manager = BalloonManager::Instance()) {
        const AnchorPoint* point = balloonPoint.First();
        balloon = manager->CreateObjectiveBalloon(
            point ? point->WorldPosition() : GetTransform()->GetPosition(), this);
    }
    co_await KTN::WaitForDurationInLevel(waitBalloonDelay);
    Initialize();
}

void FixCreateObjective::OnClicked() {
    BaseObjective::OnClicked();
    Clicked();
}

// The event is raised only while work remains. The green mark needs both a checkmark point and a
// hero, and its z is flattened to 0.
void FixCreateObjective::Clicked() {
    if (!balloonReady) return;
    if (workedTime < workDuration) KTN::GameEventSystem::Events().objectiveClicked.Invoke(this);
    const AnchorPoint* mark = checkmarkPoint.First();
    Hero* hero = Hero::Instance();
    if (mark != nullptr && hero != nullptr) {
        const glm::vec3 at = mark->WorldPosition();
        hero->CreateGreenMark(GetTransform(), glm::vec3(at.x, at.y, 0.0f), this);
    }
}

// The hero is about to work, so the balloon goes first. `DelayedStart` is the one place in this
// class that makes it, so it does not come back after an interrupted stint.
GameButton::ParamList FixCreateObjective::CreateStateParams() {
    if (ObjectiveBallon* shown = balloon.Get()) shown->Close(false);
    balloon.Reset();
    return {std::make_shared<WorkOnObjectiveStateParam>(this)};
}

engine::Routine FixCreateObjective::Work(CharacterBehaviour* worker) {
    // The worker may disappear while the routine is suspended, so it is looked up again through
    // this reference after each wait.
    engine::Ref<CharacterBehaviour> working(worker);
    if (heroLookAtCamera && worker) worker->SetLookAtCamera();
    if (checkmarkPoint.First() != nullptr)
        if (Hero* hero = Hero::Instance()) hero->RemoveGreenMark(this);
    // Done for the first stint only: a later one must keep the gauge, the stage and `workedTime`.
    // If 4000 of 10000 ms were done before the hero left, the next stint needs 6000 ms more.
    if (!workBegun) {
        workBegun = true;
        const AnchorPoint* point = gaugePoint.First();
        const glm::vec3 at = point ? point->WorldPosition() : GetTransform()->GetPosition();
        workGauge = WorkGauge::Create(at.x, at.y, at.z, gaugeWorldZPosition);
        if (WorkGauge* gauge = workGauge.Get()) {
            if (engine::Canvas* canvas = gauge->Canvas.Get())
                canvas->GetTransform()->SetParent(GetTransform(), true);
            gauge->GetTransform()->SetPosition(glm::vec3(at.x, at.y, gaugeWorldZPosition));
            gauge->SetProgress(0.0f);
        }
        currentState(0);
        workedTime = 0;
    }
    const int stageCount = static_cast<int>(states.size());
    // A `workDuration` of 0 never enters the loop, which also keeps the division below away from
    // zero.
    while (workedTime < workDuration) {
        co_await engine::WaitForEndOfFrame{};
        workedTime += static_cast<int>(engine::Time::DeltaTime() * 1000.0f);
        const float progress = static_cast<float>(workedTime) / static_cast<float>(workDuration);
        // The index is truncated, so the last stage waits for full progress. With 4 stages and
        // 10000 ms, 5000 ms gives 0.5 * 3 = 1.5, so stage 1; stage 3 comes at 10000 ms.
        currentState(static_cast<int>(progress * static_cast<float>(stageCount - 1)));
        if (WorkGauge* gauge = workGauge.Get()) gauge->SetProgress(progress);
        SetProgress(progress);
        // Another action queued: the hero leaves, the work done stays.
        if (CharacterBehaviour* still = working.Get(); still && still->StateQueueCount() > 1) co_return;
    }
    // Reached only when the work is complete, since a hero who leaves returns from inside the
    // loop. The last stage is set explicitly for the case where the loop did not run.
    currentState(stageCount - 1);
    if (WorkGauge* gauge = workGauge.Get()) engine::DestroyImmediate(gauge->GetSceneObject());
    workGauge.Reset();
    ShowObjects(true);
    End(true);
}

void FixCreateObjective::ShowObjects(bool show) {
    for (engine::SceneObject* object : objectsToHideWhileWorking)
        if (engine::IsAlive(object)) object->SetActive(show);
}

// The work events carry the button concerned, so the handlers compare it with this objective
// before touching its objects.
void FixCreateObjective::OnWorkStarting(GameButton* button) {
    if (button == this) ShowObjects(false);
}

void FixCreateObjective::OnWorkFinished(GameButton* button) {
    if (button == this) ShowObjects(true);
}

void FixCreateObjective::OnWorkInterrupted(GameButton* button) {
    if (button == this) ShowObjects(true);
}

// The outro switches the whole scene object off, whatever the flag says.
void FixCreateObjective::DisableObjective(bool /*started*/) {
    GetSceneObject()->SetActive(false);
}
