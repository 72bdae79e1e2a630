/*
 * Runs the shared life of a level objective: Initialize opens the gauge and may listen for the
 * level's end, SetProgress passes a step on to gauge, sound, listeners and progress events, and
 * End stores the result and announces it. The gauge reference, previousProgress and
 * curSequencialEvent carry state from one call to the next. The objective enabled last is also
 * kept for static lookup.
 */
#include "level/BaseObjective.h"

#include <fmt/format.h>

#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "app/ui/PopupManager.h"
#include "engine/EnumField.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFXSingletonPlayer.h"
#include "level/LevelScheduler.h"
#include "level/objectives/BaseObjectiveSettings.h"
#include "level/objectives/ObjectiveGauge.h"
#include "story/cinematics/CineDirectorController.h"

namespace {
struct ObjectiveState {
    engine::Ref<BaseObjective> current;
};
}  // namespace

void BaseObjective::ProgressEvent::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("name", name);
    visitor.Field("percentage", percentage);
    visitor.Field("OnReachedPercentage", OnReachedPercentage);
}

void BaseObjective::Describe(engine::FieldVisitor& visitor) {
    GameButton::Describe(visitor);
    visitor.Field("gauge", gauge);
    visitor.Field("descriptionSprite", descriptionSprite);
    visitor.Field("scoreForObjective", scoreForObjective);
    visitor.Field("smcScoreForObjective", smcScoreForObjective);
    visitor.Field("showEndMessageDelay", showEndMessageDelay);
    visitor.Field("showProgress", showProgress);
    visitor.Field("playSoundOnProgress", playSoundOnProgress);
    visitor.Field("scoreForProgress", scoreForProgress);
    visitor.Field("heartForProgress", heartForProgress);
    visitor.Field("useCustomMessagePosition", useCustomMessagePosition);
    visitor.Field("gaugeWorldZPosition", gaugeWorldZPosition);
    visitor.Field("overrideXValueParser", overrideXValueParser);
    visitor.Field("obsolete_failAtLevelEnd", obsolete_failAtLevelEnd);
    engine::EnumField(visitor, "atLevelEnd", atLevelEnd, AtLevelEnd::DoNothing, AtLevelEnd::Fail);
    visitor.Field("workAnimation", workAnimation);
    visitor.Field("customMessagePosition", customMessagePosition);
    visitor.Field("progressType", progressType);
    visitor.Field("progressEvents", progressEvents);
}

void BaseObjective::Reflect(engine::Reflection<BaseObjective>& r) {
    r.Add(engine::Method("SummonPlayable", &BaseObjective::SummonPlayable, {"index"}));
}

BaseObjective* BaseObjective::CurrentObjective() {
    return engine::RuntimeLocal<ObjectiveState>::Get().current.Get();
}

void BaseObjective::CurrentObjective(BaseObjective* objective) {
    engine::RuntimeLocal<ObjectiveState>::Get().current = objective;
}

// The reference is simply overwritten, so of several enabled objectives the latest one wins.
void BaseObjective::OnEnabled() {
    GameButton::OnEnabled();
    CurrentObjective(this);
}

// CurrentObjective is not cleared here, so a disabled objective can still be the one it returns.
void BaseObjective::OnDisabled() {
    GameButton::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void BaseObjective::SanityCheck() {
    GameButton::SanityCheck();
    // The old flag overrides whatever atLevelEnd held, Succeed included.
    if (obsolete_failAtLevelEnd) atLevelEnd = AtLevelEnd::Fail;
}

engine::Routine BaseObjective::Work(CharacterBehaviour* /*character*/) {
    co_return;
}

glm::vec3 BaseObjective::MessagePosition() {
    if (useCustomMessagePosition) return customMessagePosition.WorldPosition();
    return GetTransform()->GetPosition();
}

void BaseObjective::Initialize() {
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    const LevelBalancing* level = scheduler ? scheduler->CurrentLevel : nullptr;
    // The cast gives null both for missing settings and for settings of another type; the sprite
    // set in the scene then stays.
    if (auto* settings = dynamic_cast<BaseObjectiveSettings*>(level ? level->ObjectiveSettings : nullptr);
        settings && settings->DescriptionSprite)
        descriptionSprite = settings->DescriptionSprite;
    isFinished = false;
    // The template is read out before the field is overwritten with the opened window; from here
    // on SetProgress and End reach that window through the same field.
    if (ObjectiveGauge* gaugeTemplate = gauge.Get()) {
        gauge = KTN::PopupManager::PopWindow<ObjectiveGauge>(gaugeTemplate, false, false, "", false);
        if (ObjectiveGauge* opened = gauge.Get()) opened->Init(this);
    }
    // End removes this listener under the same condition, so the two tests must change together.
    if (atLevelEnd != AtLevelEnd::DoNothing)
        KTN::GameEventSystem::Events().levelFinished.AddListener(
            KTN::Listener::Of(this, &BaseObjective::ExecuteAtLevelEnd), this);
    previousProgress = 0.0f;
}

// The gauge has its new value before the objectiveProgress listeners run, and the scene's own
// progress events come last.
void BaseObjective::SetProgress(float progress) {
    SetGaugeProgess(progress);
    PlaySFXProgress(progress);
    KTN::GameEventSystem::Events().objectiveProgress.Invoke(this);
    InvokeProgressEvents(progress);
}

void BaseObjective::SetGaugeProgess(float progress) {
    if (ObjectiveGauge* opened = gauge.Get()) opened->SetProgress(progress);
}

void BaseObjective::PlaySFXProgress(float progress) {
    // Progress of 0 is silent, so a reset through SetProgress(0) makes no sound.
    if (progress <= 0.0f || !playSoundOnProgress) return;
    // Without a sound nothing plays: the player is not even looked up.
    const GameParameters* parameters = GameParameters::Instance();
    if (parameters != nullptr && parameters->objectiveProgressSFX != nullptr)
        KTN::SFXSingletonPlayer::StaticPlay(parameters->objectiveProgressSFX, parameters->objectiveAMG);
}

void BaseObjective::InvokeProgressEvents(float progress) {
    if (progressEvents.empty()) return;
    switch (progressType) {
        case ProgressType::Sequential: {
            const int count = static_cast<int>(progressEvents.size());
            // Brings the index into the list whatever its value, negative included: with 3 events,
            // 3 becomes 0 and -1 becomes (-1 + 3) % 3 = 2. The increment below can therefore step
            // past the end.
            curSequencialEvent = ((curSequencialEvent % count) + count) % count;
            progressEvents[static_cast<size_t>(curSequencialEvent)].OnReachedPercentage.Invoke();
            ++curSequencialEvent;
            return;
        }
        case ProgressType::Ratio: {
            const float prev = previousProgress;
            // The list is walked from its end, so when one step crosses several percentages the
            // last listed event fires first.
            for (size_t i = progressEvents.size(); i-- > 0;) {
                const float p = progressEvents[i].percentage;
                // A negative product means the percentage lies strictly between the old and the
                // new progress, in either direction: for 0.5, going from 0.25 to 0.75 gives -0.25
                // * 0.25, below 0. Landing exactly on the percentage makes the product 0, so the
                // second test covers a step such as 0.25 to 0.5.
                if ((p - progress) * (p - prev) < 0.0f || (p == progress && prev != 0.0f))
                    progressEvents[i].OnReachedPercentage.Invoke();
            }
            previousProgress = progress;
            return;
        }
    }
    // Bad content: the events of an unknown type never fire, and the listeners that raised the progress
    // carry on.
    engine::Debug::LogError(
        fmt::format("Objective '{}': progressType {} is neither Ratio (0) nor Sequential (1)", name(),
                    static_cast<int>(progressType)));
}

bool BaseObjective::ShouldUpdate() {
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    return scheduler != nullptr && !scheduler->IsInMinigame() && !scheduler->IsPlayingGameplayEvent();
}

void BaseObjective::End(bool success) {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    // Removed first, so an objective that ended during play is not ended again when the level
    // finishes.
    if (atLevelEnd != AtLevelEnd::DoNothing)
        events.levelFinished.RemoveListener(KTN::Listener::Of(this, &BaseObjective::ExecuteAtLevelEnd));
    // The result and the finished flag are set before the events go out, so their listeners can
    // read IsSuccessfull and IsFinished.
    isSuccessfull = success;
    isFinished = true;
    if (success) {
        if (const GameParameters* parameters = GameParameters::Instance())
            KTN::SFXSingletonPlayer::StaticPlay(parameters->objectiveCompletedSFX, parameters->objectiveAMG);
        events.OnSmcScoreObjectiveCompletion.Invoke(this);
    }
    events.objectiveEnded.Invoke(this);
    if (ObjectiveGauge* opened = gauge.Get()) opened->End(success);
}

void BaseObjective::ExecuteAtLevelEnd() {
    // The listener is added only for Succeed or Fail, so a value other than Succeed means failure.
    End(atLevelEnd == AtLevelEnd::Succeed);
}

void BaseObjective::SummonPlayable(int index) {
    if (CineDirectorController* director = CineDirectorController::Instance())
        director->SummonEventPlayable(index);
}

void BaseObjective::InvokeFirstProgressEvent() {
    if (!progressEvents.empty()) progressEvents.front().OnReachedPercentage.Invoke();
}

int BaseObjective::CheckedCountdown(int duration, const char* field) const {
    // A duration above 0 passes unchanged; 0 or -5 is logged and replaced, so the caller gets a
    // positive number in every case.
    if (duration > 0) return duration;
    engine::Debug::LogError(GetSceneObject()->GetName() + ": " + TypeName() + " " + field +
                            " must be above 0, 10000 used");
    return 10000;
}
