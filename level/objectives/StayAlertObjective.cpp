/*
 * Drives a runaway character through a state machine whose states hold little logic: each plays or
 * walks, then calls a method of the objective, which picks the next state. The usual round is
 * WaitToRunState, RunAwayState, WaitForHeroState, TalkToHeroState, GoBackState and back to the
 * first, with GoToRestState and RestState after the last counted return. States and objective
 * share moveToParam, which must be set before a walking state begins, and heroIsWorking, which
 * Work raises to release the waiting character. OnFrame advances the machine, while the animated
 * states also run routines of their own.
 */
#include "level/objectives/StayAlertObjective.h"

#include "app/ui/Pointable.h"
#include "characters/Character.h"
#include "characters/CharacterBehaviour.h"
#include "characters/MoveToParam.h"
#include "characters/NavmeshPoint.h"
#include "characters/PlaneProj.h"
#include "characters/TimedAnimationPlayer.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/LevelScheduler.h"
#include "level/WorkOnObjectiveState.h"
#include "level/clock/WaitForLevelTime.h"
#include "level/objectives/ObjectiveBallon.h"
#include "story/cinematics/CinematicCharacter.h"
#include "story/dialogues/BalloonManager.h"

using Objective = StayAlertObjective;

// ---- Animated states

void Objective::AnimatedState::begin() {
    CharacterState::begin();
    _context->SetLookAtCamera();
    StartRoutine(Play());
}

// Common course of the animated states: play, wait as the subclass decides, stop, hand over.
// Finish comes last because it usually changes the state, and by then the clip must be stopped so
// that it does not run into the next state's animation.
engine::Routine Objective::AnimatedState::Play() {
    Character* character = _context->GetCharacter();
    TimedAnimationPlayer::StartPlayOn(animation, character);
    co_await Wait();
    co_await TimedAnimationPlayer::Stop(animation, _context->GetCharacter(), nullptr);
    Finish();
}

engine::Routine Objective::AnimatedState::Wait() {
    co_await KTN::WaitForDurationInLevel(animation.duration);
}

void Objective::WaitToRunState::Finish() {
    // The change to the escape is requested before the event is raised, so listeners are told
    // after the walk has been set up.
    owner->RunAway();
    KTN::GameEventSystem::Events().stayAlertRunAway.Invoke();
}

// Polls the flag each frame instead of waiting for an event, so a hero who began working before
// this state did is noticed too, as long as the work still lasts.
engine::Routine Objective::WaitForHeroState::Wait() {
    while (!owner->heroIsWorking) co_await engine::WaitForNextFrame{};
}

void Objective::WaitForHeroState::Finish() {
    owner->TalkToHero();
}

void Objective::TalkToHeroState::Finish() {
    owner->GoBackToStartPosition();
}

// Since this never returns, Play gets no further and the idle animation is not stopped from there.
engine::Routine Objective::RestState::Wait() {
    for (;;) co_await engine::WaitForNextFrame{};
}

// ---- Walking states

void Objective::GotoState::begin() {
    // The target is taken from the objective at this moment, so moveToParam has to be assigned
    // before ChangeState; a later change does not redirect this walk.
    baseParam = owner->moveToParam;
    MoveToState::begin();
}

void Objective::GotoState::OnStartMoving() {
    MoveToState::OnStartMoving();
    TimedAnimationPlayer::StartPlayOn(movingAnimation, _context->GetCharacter());
}

void Objective::GotoState::Arrived() {
    StopWalk(onArrived);
}

// The continuation is handed to the animation's stop, so the next state is chosen after the walk
// clip has ended rather than on the frame of arrival.
void Objective::GotoState::StopWalk(std::function<void()> then) {
    StartRoutine(TimedAnimationPlayer::Stop(movingAnimation, _context->GetCharacter(), std::move(then)));
}

Objective::RunAwayState::RunAwayState(Objective* owner) : GotoState(owner, [owner] { owner->RanAway(); }) {}

void Objective::RunAwayState::begin() {
    // The same state object serves every round, so the index left by the previous escape must be
    // reset. Index 0 is the point RunAway has already put in moveToParam.
    currentIndex = 0;
    GotoState::begin();
    owner->SetInteractible(true);
    // objectiveClicked is raised for other objectives too, hence the comparison with owner.
    // Registering under the state itself lets end and RanAway remove just this listener.
    KTN::GameEventSystem::Events().objectiveClicked.AddListener(
        KTN::Listener::Of([this](BaseObjective* const& o) {
            if (o == owner) StopWalk([this] { owner->WaitForHero(); });
        }),
        this);
}

void Objective::RunAwayState::Arrived() {
    ++currentIndex;
    // The index counts points reached. With 3 points, the first two arrivals lead on to points 1
    // and 2, and the third makes it 3, which ends the walk and, through onArrived, fails the
    // objective.
    if (currentIndex >= owner->gotoTarget.Count()) {
        GotoState::Arrived();
        return;
    }
    if (AnchorPoint* next = owner->gotoTarget.Item(currentIndex))
        myParam = std::make_shared<MoveToParam>(*next);
    // The path is rebuilt within the same state, so the moving animation, the balloon and the tap
    // listener carry on across the intermediate points.
    InitPath();
}

void Objective::RunAwayState::end() {
    // The listener goes first, so a tap after the escape can no longer send the character to
    // WaitForHeroState.
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    GotoState::end();
    owner->SetInteractible(false);
}

Objective::GoBackState::GoBackState(Objective* owner)
    : GotoState(owner, [owner] { owner->ArrivedBackToPosition(); }) {}

Objective::GoToRestState::GoToRestState(Objective* owner) : GotoState(owner, [owner] { owner->Idle(); }) {}

// ---- The objective

void StayAlertObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("gotoTarget", gotoTarget);
    visitor.Field("movingAnimation", movingAnimation);
    visitor.Field("waitingToRunAnimation", waitingToRunAnimation);
    visitor.Field("talkToHeroAnimation", talkToHeroAnimation);
    visitor.Field("waitForHeroAnimation", waitForHeroAnimation);
    visitor.Field("idleAnimation", idleAnimation);
    visitor.Field("characterSpeed", characterSpeed);
    visitor.Field("character", character);
    visitor.Field("maxCount", maxCount);
    visitor.Field("heroOffsetToTalk", heroOffsetToTalk);
}

void StayAlertObjective::OnEnabled() {
    BaseObjective::OnEnabled();
    KTN::GameEventSystem::Events().startOfShift.AddListener(
        KTN::Listener::Of(this, &StayAlertObjective::StartOfShift), this);
}

void StayAlertObjective::OnDisabled() {
    BaseObjective::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void StayAlertObjective::OnDestroyed() {
    // The states' routines run on the character: they stop before the states go.
    if (machine && character)
        if (SKState<CharacterBehaviour>* current = machine->currentState()) current->end();
    machine.reset();
    BaseObjective::OnDestroyed();
}

void StayAlertObjective::StartOfShift(LevelComposition* /*composition*/) {
    Initialize();
}

void StayAlertObjective::Initialize() {
    CinematicCharacter* runner = character.Get();
    const std::string name = GetSceneObject()->GetName();
    // A character and at least one escape point are preconditions: the states are built around the
    // first, and RunAway needs the second for its target.
    ENGINE_FAIL_IF(runner == nullptr, name + ": StayAlertObjective has no character");
    ENGINE_FAIL_IF(gotoTarget.Count() == 0, name + ": StayAlertObjective has no escape points in gotoTarget");
    if (maxCount < 1) {
        engine::Debug::LogError(name + ": StayAlertObjective maxCount " + std::to_string(maxCount) +
                                " is below 1, 1 is used");
        // Count divides by maxCount and compares against it, so it must be at least 1 from here
        // on.
        maxCount = 1;
    }
    BaseObjective::Initialize();
    heroIsWorking = false;
    previousProgress = 1.0f;
    static_cast<CharacterBehaviour*>(runner)->Speed(characterSpeed);
    runner->GetSceneObject()->SetActive(true);
    heroPoint = AnchorPoint();
    heroPoint.screenOffset = {heroOffsetToTalk, 0.0f};

    if (const PlaneProj* projection = PlaneProj::Instance()) {
        const glm::vec3 placed = runner->GetTransform()->GetPosition();
        // The character's placed x and y are read as screen coordinates and turned into a world
        // position. Both walks home use this stored value with SpaceParam::WorldSpace, so it has
        // to be in world space.
        originalPosition = projection->ScreenToWorld({placed.x, placed.y});
    } else {
        originalPosition = runner->GetTransform()->GetPosition();
    }
    runner->GetTransform()->SetPosition(originalPosition);

    if (!pointable)
        if (auto* found = runner->GetSceneObject()->GetComponentInChildren<KTN::DynamicPointable>(true)) {
            pointable = found;
            BindPointable();
        }
    // The character can be tapped only during an escape; SetInteractible switches the hitbox on
    // when one begins.
    if (KTN::Pointable* hitbox = pointable.Get()) hitbox->SetEnabled(false);

    droppedMachine.reset();
    // Each state copies its animation from the objective when constructed, so later edits to those
    // fields show only after another Initialize. Every state that ChangeState may ask for has to
    // be added here.
    machine =
        std::make_shared<SKStateMachine<CharacterBehaviour>>(runner, std::make_shared<WaitToRunState>(this));
    machine->addState(std::make_shared<RunAwayState>(this));
    machine->addState(std::make_shared<GoBackState>(this));
    machine->addState(std::make_shared<GoToRestState>(this));
    machine->addState(std::make_shared<WaitForHeroState>(this));
    machine->addState(std::make_shared<TalkToHeroState>(this));
    machine->addState(std::make_shared<RestState>(this));
    machine->addState(std::make_shared<NoopState>());
}

void StayAlertObjective::OnFrame() {
    BaseObjective::OnFrame();
    if (!machine) return;
    // Held here too: a failed escape drops the machine while it is advanced.
    std::shared_ptr<SKStateMachine<CharacterBehaviour>> running = machine;
    // While this flag is up, ChangeState logs an error, which exposes transitions requested from
    // inside the machine's own update.
    inupdate = true;
    running->update(LevelScheduler::floatLevelDeltaTime());
    inupdate = false;
}

void StayAlertObjective::Count(int value) {
    // Clamping comes before the comparison, so counting past maxCount changes nothing and
    // End(true) is not repeated. With maxCount 4, the third return shows 3 / 4 = 0.75 and the
    // fourth ends the objective.
    value = std::clamp(value, 0, maxCount);
    if (value == _count) return;
    _count = value;
    SetProgress(static_cast<float>(_count) / static_cast<float>(maxCount));
    if (_count == maxCount) End(true);
}

void StayAlertObjective::SetInteractible(bool value) {
    // The hitbox is switched even when the character has no visual; only the balloon needs one.
    if (KTN::Pointable* hitbox = pointable.Get()) hitbox->SetEnabled(value);
    CinematicCharacter* runner = character.Get();
    Character* visual = runner ? runner->GetCharacter() : nullptr;
    if (visual == nullptr) return;
    if (!value) {
        visual->CloseBalloon(false);
        return;
    }
    if (BalloonManager* manager = BalloonManager::Instance())
        if (ObjectiveBallon* balloon =
                manager->CreateObjectiveBalloon(visual->GetBalloonAnchorPosition(), this))
            visual->SetBalloon(balloon);
}

void StayAlertObjective::RunAway() {
    // Must precede ChangeState, because GotoState::begin reads moveToParam as it starts.
    if (AnchorPoint* first = gotoTarget.First()) moveToParam = std::make_shared<MoveToParam>(*first);
    ChangeState<RunAwayState>();
}

void StayAlertObjective::RanAway() {
    End(false);
    // The escape never ends as a state: its tap listener and balloon go here.
    if (machine)
        if (SKState<CharacterBehaviour>* escape = machine->currentState())
            KTN::GameEventSystem::UnregisterFromAllEvents(escape);
    SetInteractible(false);
    // Moving the machine out leaves machine null, so OnFrame and ChangeState do nothing from here
    // on, while the object itself survives for the state whose callback is still running.
    droppedMachine = std::move(machine);
    if (CinematicCharacter* runner = character.Get()) runner->GetSceneObject()->SetActive(false);
}

void StayAlertObjective::WaitForHero() {
    ChangeState<WaitForHeroState>();
}

void StayAlertObjective::TalkToHero() {
    ChangeState<TalkToHeroState>();
}

void StayAlertObjective::GoBackToStartPosition() {
    moveToParam = std::make_shared<MoveToParam>(originalPosition, NavmeshPoint::SpaceParam::WorldSpace);
    // The return is counted as soon as the talk ends, before the walk home, because the new count
    // decides which walk follows. With maxCount 1 the first return already leads to GoToRestState,
    // and the objective has succeeded before the character arrives.
    Count(Count() + 1);
    if (Count() < maxCount)
        ChangeState<GoBackState>();
    else
        ChangeState<GoToRestState>();
}

void StayAlertObjective::ArrivedBackToPosition() {
    ChangeState<WaitToRunState>();
}

// Takes the same walk home as a final return, but leaves the count as it is.
void StayAlertObjective::GoToRest() {
    moveToParam = std::make_shared<MoveToParam>(originalPosition, NavmeshPoint::SpaceParam::WorldSpace);
    ChangeState<GoToRestState>();
}

void StayAlertObjective::Idle() {
    ChangeState<RestState>();
}

void StayAlertObjective::OnClicked() {
    if (isFinished) return;
    // The walk is not stopped here: the listener that RunAwayState registers reacts to this event,
    // and it exists only during an escape.
    KTN::GameEventSystem::Events().objectiveClicked.Invoke(this);
    if (CinematicCharacter* runner = character.Get()) runner->HighlightBlink();
}

void StayAlertObjective::OnPointerEnter() {
    if (isFinished) return;
    if (CinematicCharacter* runner = character.Get()) runner->OnPointerEnter();
}

void StayAlertObjective::OnPointerExit() {
    if (isFinished) return;
    if (CinematicCharacter* runner = character.Get()) runner->OnPointerExit();
}

GameButton::ParamList StayAlertObjective::CreateStateParams() {
    return {std::make_shared<WorkOnObjectiveStateParam>(this)};
}

engine::Routine StayAlertObjective::Work(CharacterBehaviour* worker) {
    // The worker may be gone by the end of the work: its character is held weakly.
    engine::Ref<Character> working = worker ? worker->GetCharacter() : nullptr;
    if (!isFinished) {
        // Raised for the whole work time, not for one frame, so a character still stopping its
        // walk can find it set once it starts waiting. The length of the talk comes from
        // talkToHeroAnimation and is independent of this duration.
        heroIsWorking = true;
        if (Character* hero = working.Get()) hero->work(true);
        co_await KTN::WaitForDurationInLevel(workAnimation.duration);
        heroIsWorking = false;
    }
    // Reached on both paths, so a hero who arrives after the objective has finished is taken out
    // of the work pose as well.
    if (Character* hero = working.Get()) hero->work(false);
}

// The one heroPoint is recomputed on each call because the character moves. The pointer stays
// owned by the objective, and the next call overwrites what it points to; without a projection or
// character the last computed point is returned.
AnchorPoint* StayAlertObjective::GetNearestCharacterPoint(CharacterBehaviour* /*hero*/) {
    const PlaneProj* projection = PlaneProj::Instance();
    CinematicCharacter* runner = character.Get();
    if (projection == nullptr || runner == nullptr) return &heroPoint;
    heroPoint.Initialize(projection->WorldToScreen(runner->GetTransform()->GetPosition()), *projection);
    return &heroPoint;
}

glm::vec3 StayAlertObjective::MessagePosition() {
    CinematicCharacter* runner = character.Get();
    Character* visual = runner ? runner->GetCharacter() : nullptr;
    // Messages follow the character's balloon anchor, and fall back to the base position when
    // there is no visual.
    return visual ? visual->GetBalloonAnchorPosition() : BaseObjective::MessagePosition();
}
