/*
 * Alternates between a schedule of appearances and a gesture game, with only one of them advancing
 * at a time. Show pauses the schedule and opens a balloon, Clicked announces the tap,
 * CreateStateParams closes the balloon, and Work starts the game. The game then calls back into
 * this object as its data provider, and OnEndGame both releases the waiting Work and resumes the
 * schedule. The two sides meet in the gameFinished flag.
 */
#include "level/objectives/SimpleGameObjective.h"

#include <fmt/format.h>

#include <memory>

#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "characters/CustomerSimpleGameDataProvider.h"
#include "characters/Hero.h"
#include "characters/TimedAnimationPlayer.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/LevelScheduler.h"
#include "level/WorkOnObjectiveState.h"
#include "level/objectives/ObjectiveBallon.h"
#include "minigames/gestures/BaseGesture.h"
#include "minigames/gestures/SimpleGame.h"
#include "story/dialogues/BalloonManager.h"

void SimpleGameObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("simpleGame", simpleGame);
    visitor.Field("templatesForGestureTypes", templatesForGestureTypes);
    visitor.Field("simpleGamePosition", simpleGamePosition);
    visitor.Field("balloonPoint", balloonPoint);
    visitor.Field("appearances", appearances);
}

void SimpleGameObjective::OnEnabled() {
    KTN::GameEventSystem::Events().startOfShift.AddListener(
        KTN::Listener::Of(this, &SimpleGameObjective::StartOfShift), this);
    BaseObjective::OnEnabled();
}

void SimpleGameObjective::OnDisabled() {
    BaseObjective::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void SimpleGameObjective::StartOfShift(LevelComposition* /*composition*/) {
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    const LevelBalancing* level = scheduler ? scheduler->CurrentLevel : nullptr;
    // Subscribed before Tick is started, so that an appearance due at once still reaches Show.
    appearances.show.AddListener(KTN::Listener::Of(this, &SimpleGameObjective::Show));
    StartRoutine(appearances.Tick(level ? level->serviceDuration : 0));
    count = 0;
    Initialize();
}

void SimpleGameObjective::Show() {
    // The pause lasts until OnEndGame, so a second appearance cannot come due while this one is
    // open or being played.
    appearances.SetPause(true);
    if (BalloonManager* balloons = BalloonManager::Instance())
        balloon = balloons->CreateObjectiveBalloon(balloonPoint.WorldPosition(), this);
}

void SimpleGameObjective::Clicked() {
    if (balloon.Get() != nullptr) KTN::GameEventSystem::Events().objectiveClicked.Invoke(this);
}

GameButton::ParamList SimpleGameObjective::CreateStateParams() {
    if (ObjectiveBallon* open = balloon.Get()) open->Close(false);
    // With the reference cleared, Clicked raises nothing until the next Show.
    balloon = nullptr;
    return {std::make_shared<WorkOnObjectiveStateParam>(this)};
}

engine::Routine SimpleGameObjective::Work(CharacterBehaviour* /*worker*/) {
    // Cleared before Play, because a game that ended inside that call would otherwise have its
    // result overwritten and the loop below would never finish.
    gameFinished = false;
    if (simpleGame == nullptr) {
        engine::Debug::LogError(fmt::format("SimpleGameObjective '{}': simpleGame is not set", name()));
        // Without a game no OnEndGame would come, so the turn counts as played instead of leaving
        // the routine waiting.
        gameFinished = true;
    } else {
        simpleGame->Play(this);
    }
    while (!gameFinished) co_await engine::WaitForNextFrame{};
    ++count;
    const int steps = MaxCount();
    // With 4 appearances, the second game gives 2 / 4 = 0.5. A step count of 0 reports full
    // progress rather than dividing by zero.
    SetProgress(steps > 0 ? static_cast<float>(count) / static_cast<float>(steps) : 1.0f);
    if (count == steps) End(true);
}

void SimpleGameObjective::OnStartGame() {
    // The event is shared by all gestures, so it is listened to only between the start and end of
    // this objective's own game.
    KTN::GameEventSystem::Events().onGestureProgress.AddListener(
        KTN::Listener::Of(this, &SimpleGameObjective::OnGestureProgress), this);
}

void SimpleGameObjective::OnEndGame(int /*quickActionDeadLine*/) {
    gameFinished = true;
    appearances.SetPause(false);
    // Forgetting the animation lets the next game choose its own from its first gesture.
    gestureAnimation.reset();
    KTN::GameEventSystem::Events().onGestureProgress.RemoveListener(
        KTN::Listener::Of(this, &SimpleGameObjective::OnGestureProgress));
}

void SimpleGameObjective::OnNewGesture(int index, BaseGesture* gesture) {
    CustomerSimpleGameDataProvider::PlaceGesture(gesture, simpleGamePosition, index);
}

BaseGesture* SimpleGameObjective::GetTemplate(GestureType type) {
    // The first entry of a type wins when the list holds duplicates.
    for (const GestureTemplate& entry : templatesForGestureTypes)
        if (entry.type == type) return entry.templateForType;
    return GameParameters::GetTemplateForGesture(type);
}

void SimpleGameObjective::OnGestureProgress(BaseGesture* gesture) {
    if (gesture == nullptr || !TimedAnimationPlayer::HasClip(gesture->heroAnimation)) return;
    Hero* hero = Hero::Instance();
    Character* character = hero ? hero->GetCharacter() : nullptr;
    // The first gesture with a clip fixes the animation for the whole game and starts it; later
    // reports only move that same animation to the reporting gesture's progress, even if their own
    // clip differs.
    if (!gestureAnimation) {
        gestureAnimation = gesture->heroAnimation;
        if (character != nullptr) TimedAnimationPlayer::StartPlayOn(*gestureAnimation, character);
    } else if (character != nullptr) {
        TimedAnimationPlayer::SetAdvance(*gestureAnimation, character, gesture->AnimProgess());
    }
}
