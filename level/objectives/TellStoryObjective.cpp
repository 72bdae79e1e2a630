/*
 * Runs a repeating cycle of ask, tap and story. Loading the level stores the shift's length, and
 * the start of the shift resets the counters and starts the appearance schedule with that length.
 * When the schedule shows an appearance it is paused and the objective asks; a tap ends the
 * asking, and Work plays one timeline and records progress. Work then either resumes the schedule
 * or ends the objective with success, so a pause lasts until a story has been told.
 */
#include "level/objectives/TellStoryObjective.h"

#include <fmt/format.h>

#include <memory>

#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "app/ui/Pointable.h"
#include "characters/Character.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/MethodBinding.h"
#include "engine/PlayableDirector.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/TimelineAsset.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/debug/CheatFunction.h"
#include "level/LevelComposition.h"
#include "level/WorkOnObjectiveState.h"
#include "level/objectives/ObjectiveBallon.h"
#include "story/cinematics/DirectorController.h"
#include "story/dialogues/BalloonManager.h"

void TellStoryObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("balloonPoint", balloonPoint);
    visitor.Field("director", director);
    visitor.Field("cinematics", cinematics);
    visitor.Field("storyTeller", storyTeller);
    visitor.Field("appearances", appearances);
    visitor.Field("noPointerReaction", noPointerReaction);
}

void TellStoryObjective::OnEnabled() {
    BaseObjective::OnEnabled();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.startOfShift.AddListener(KTN::Listener::Of(this, &TellStoryObjective::OnStartOfShift), this);
    events.levelLoaded.AddListener(KTN::Listener::Of(this, &TellStoryObjective::OnLevelLoaded), this);
    events.objectiveClicked.AddListener(KTN::Listener::Of(this, &TellStoryObjective::OnObjectiveClicked),
                                        this);
}

void TellStoryObjective::OnDisabled() {
    BaseObjective::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

// Reports an unusable story list during the check, before Initialize meets the same condition at
// the start of a shift.
void TellStoryObjective::SanityCheck() {
    BaseObjective::SanityCheck();
    if (!HasCinematics())
        engine::Debug::LogError(fmt::format("TellStoryObjective '{}': cinematics holds no story", name()));
}

void TellStoryObjective::OnLevelLoaded(LevelComposition* composition) {
    // The duration has to be stored before the shift starts, because Initialize passes it to the
    // schedule. Without balancing data the previous value stays, which is 0 at first.
    if (composition != nullptr && composition->balancing != nullptr)
        shiftDuration = composition->balancing->serviceDuration;
}

void TellStoryObjective::OnStartOfShift(LevelComposition* /*composition*/) {
    Initialize();
}

void TellStoryObjective::Initialize() {
    BaseObjective::Initialize();
    // The hitbox is turned off explicitly because IsAskingToTellStory(false) returns early when
    // nothing is being asked, as on the first run, and would then leave the hitbox as it was.
    EnableHitbox(false);
    IsAskingToTellStory(false);
    progressCount = 0;
    storyIndex = 0;
    // Without a story to tell the objective stays idle: it never asks.
    ENGINE_FAIL_IF(
        !HasCinematics(),
        fmt::format("TellStoryObjective '{}': cinematics holds no story, nothing is asked", name()));
    appearances.show.AddListener(KTN::Listener::Of(this, &TellStoryObjective::AskToTellStory));
    StartRoutine(appearances.Tick(shiftDuration));
}

void TellStoryObjective::OnClicked() {
    // Once the ask has been cleared, further taps raise nothing until the schedule asks again.
    if (isAskingToTell) KTN::GameEventSystem::Events().objectiveClicked.Invoke(this);
}

GameButton::ParamList TellStoryObjective::CreateStateParams() {
    return {std::make_shared<WorkOnObjectiveStateParam>(this)};
}

engine::Routine TellStoryObjective::Work(CharacterBehaviour* /*worker*/) {
    // Counted at the start of the story, whereas storyIndex moves on only after it, so storyIndex
    // still selects the current timeline below.
    ++progressCount;
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.tellStoryStarted.Invoke();
    events.startUiFade.Invoke();
    // The list wraps around when there are more appearances than stories: with 3 appearances and 2
    // timelines, the indices played are 0, 1, 0. The empty check also keeps the modulo from
    // dividing by zero.
    engine::TimelineAsset* story =
        cinematics.empty() ? nullptr : cinematics[static_cast<size_t>(storyIndex) % cinematics.size()];
    engine::PlayableDirector* player = director.Get();
    // A null entry, a timeline without length or a missing director skips the playback only; the
    // finished event and the progress below still happen, so the cycle can't stall on it.
    if (story != nullptr && story->duration > 0.0 && player != nullptr) {
        player->playableAsset = story;
        // Tracks are bound again after the new timeline is assigned and before Play, so that
        // playback starts with the bindings of this story.
        if (auto* controller = player->GetSceneObject()->GetComponent<DirectorController>())
            controller->RebindTracks();
        player->Play();
        // The story has ended once the director's time is back at 0.
        while (director.Get() != nullptr && director.Get()->time == 0.0) co_await engine::WaitForNextFrame{};
        while (director.Get() != nullptr && director.Get()->time > 0.0) co_await engine::WaitForNextFrame{};
    }
    events.tellStoryFinished.Invoke();
    const int count = appearances.appearanceCount;
    // With 4 appearances the first story gives 1 / 4 = 0.25. A count of 0 reports full progress
    // instead of dividing by zero.
    SetProgress(count > 0 ? static_cast<float>(progressCount) / static_cast<float>(count) : 1.0f);
    ++storyIndex;
    // The index has already moved on: with 3 appearances it is 1 and then 2 after the first two
    // stories, which resumes the schedule, and 3 after the last, which ends the objective.
    if (storyIndex < count)
        appearances.SetPause(false);
    else
        End(true);
}

void TellStoryObjective::OnPointerEnter() {
    BaseObjective::OnPointerEnter();
    // Entering changes the scale only if the press is still held, as when a finger slides off the
    // hitbox and back on; a plain hover leaves it alone.
    if (const KTN::Pointable* hitbox = pointable.Get(); hitbox != nullptr && hitbox->isPressed())
        SetPointerReaction(1.0f);
}

void TellStoryObjective::OnPointerExit() {
    BaseObjective::OnPointerExit();
    SetPointerReaction(0.0f);
}

void TellStoryObjective::OnPointerPressed() {
    BaseObjective::OnPointerPressed();
    SetPointerReaction(1.0f);
}

void TellStoryObjective::OnPointerReleased() {
    BaseObjective::OnPointerReleased();
    SetPointerReaction(0.0f);
}

void TellStoryObjective::IsAskingToTellStory(bool value) {
    // Repeating the current state does nothing, so a second ask can't raise the event twice or
    // replace a balloon that is still open.
    if (value == isAskingToTell) return;
    // Set before the event is raised, so a listener that queries the objective already sees it
    // asking.
    isAskingToTell = value;
    if (value) {
        KTN::GameEventSystem::Events().tellStoryAsked.Invoke();
        if (BalloonManager* balloons = BalloonManager::Instance())
            objectiveBalloon = balloons->CreateObjectiveBalloon(balloonPoint.WorldPosition(), this);
    } else {
        // The balloon is held by a reference that may be empty, for instance when no
        // BalloonManager existed at the time of the ask. Asking and tapping work without it.
        if (ObjectiveBallon* balloon = objectiveBalloon.Get()) balloon->Close(false);
        objectiveBalloon = nullptr;
    }
    EnableHitbox(value);
}

void TellStoryObjective::AskToTellStory() {
    // Pausing first keeps the schedule from moving on while the ask is open. Work releases it
    // after the story, if appearances remain.
    appearances.SetPause(true);
    IsAskingToTellStory(true);
}

void TellStoryObjective::OnObjectiveClicked(BaseObjective* /*objective*/) {
    // The pressed scale is undone before the ask is cleared, since clearing it also turns the
    // hitbox off.
    SetPointerReaction(0.0f);
    IsAskingToTellStory(false);
}

void TellStoryObjective::SetPointerReaction(float f) {
    if (noPointerReaction) return;
    KTN::Pointable* hitbox = pointable.Get();
    if (hitbox == nullptr) return;
    const GameParameters* parameters = GameParameters::Instance();
    const glm::vec3 pressed = parameters ? parameters->itemButtonScaleOnPressed : glm::vec3(0.9f);
    // Blends between full size and the pressed scale: with the fallback of 0.9, f = 0 gives 1.0, f
    // = 0.5 gives 0.95 and f = 1 gives 0.9 on each axis.
    hitbox->GetTransform()->localScale = glm::vec3(1.0f) + (pressed - glm::vec3(1.0f)) * f;
}

// One usable entry is enough. Null entries may remain in the list, and Work passes over their
// playback.
bool TellStoryObjective::HasCinematics() const {
    for (const engine::TimelineAsset* story : cinematics)
        if (story != nullptr) return true;
    return false;
}

#if GAME_DEVELOPMENT
void TellStoryObjective::TellNextStory() {
    // Takes the same path as a scheduled ask, so it also pauses the schedule, and does nothing new
    // if the objective is already asking.
    if (auto* objective = engine::Runtime::Current().FindObjectOfType<TellStoryObjective>())
        objective->AskToTellStory();
}

void TellStoryObjective::Reflect(engine::Reflection<TellStoryObjective>& r) {
    r.Add(KTN::Cheat(engine::StaticMethod("TellNextStory", &TellStoryObjective::TellNextStory),
                     KTN::CheatCategory::InGame));
}
#endif
