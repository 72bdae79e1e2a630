/*
 * Keeps the hero working at a station until a mini-game ends, not for a fixed time. The work
 * animation plays until simpleGameFinished releases the wait; meanwhile the first gesture with a
 * clip replaces it with its own animation. gestureAnimation tells which of the two is current, so
 * the code that ends the work stops the right one. The served customer's rage quit ends the work
 * early.
 */
#include "characters/HeroSimpleGameState.h"

#include "characters/Character.h"
#include "characters/CharacterBehaviour.h"
#include "characters/HeroSimpleGameStateParam.h"
#include "characters/TimedAnimationPlayer.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "minigames/gestures/BaseGesture.h"

HeroSimpleGameStateParam::HeroSimpleGameStateParam(Station* station, const TimedAnimation& animation,
                                                   Customer* customer)
    : StationWorkStateParam(station, animation, customer) {
    stateType = typeid(HeroSimpleGameState);
}

HeroSimpleGameState::EndOfGameYieldInstruction::EndOfGameYieldInstruction() {
    // Listens from construction, so a game that finishes before the routine reaches its wait still
    // releases it.
    KTN::GameEventSystem::Events().simpleGameFinished.AddListener(
        KTN::Listener::Of(this, &EndOfGameYieldInstruction::OnSimpleGameFinished), this);
}

HeroSimpleGameState::EndOfGameYieldInstruction::~EndOfGameYieldInstruction() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void HeroSimpleGameState::EndOfGameYieldInstruction::OnSimpleGameFinished(SimpleGame* /*game*/) {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    _keepWaiting = false;
}

void HeroSimpleGameState::begin() {
    // Made anew for each run, since a finished wait stays finished, and before the base class
    // begins the work that awaits it.
    workYield = std::make_shared<EndOfGameYieldInstruction>();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.onGestureProgress.AddListener(KTN::Listener::Of(this, &HeroSimpleGameState::OnGestureProgress),
                                         this);
    events.OnCustomerRageQuit.AddListener(KTN::Listener::Of(this, &HeroSimpleGameState::OnCustomerRageQuit),
                                          this);
    WorkState<Station>::begin();
    gestureAnimation.reset();
}

engine::Routine HeroSimpleGameState::WaitForEndOfWork() {
    Character* character = _context->GetCharacter();
    // A copy, like the shared wait below, so the suspended routine does not depend on members that
    // may change.
    const TimedAnimation work = myParam->animation;
    TimedAnimationPlayer::StartPlayOn(work, character);
    std::shared_ptr<EndOfGameYieldInstruction> wait = workYield;
    co_await wait;
    // Chosen after the wait, because a gesture may have replaced the work animation in the
    // meantime.
    const TimedAnimation playing = gestureAnimation ? *gestureAnimation : work;
    engine::Routine stop = TimedAnimationPlayer::Stop(playing, character, {});
    co_await std::move(stop);
}

void HeroSimpleGameState::OnGestureProgress(BaseGesture* gesture) {
    if (gesture == nullptr || !TimedAnimationPlayer::HasClip(gesture->heroAnimation)) return;
    Character* character = _context->GetCharacter();
    // Only the first gesture swaps the animation; later ones keep its clip and can still drive its
    // progress.
    if (!gestureAnimation) {
        startedGesture = false;
        gestureAnimation = gesture->heroAnimation;
        const bool follows = gesture->animationProgressType != GestureParameters::AnimationProgressType::Time;
        _context->StartRoutine(
            TimedAnimationPlayer::Stop(myParam->animation, character, [this, character, follows] {
                // Runs once the work animation has stopped, by which time the hero may have left
                // this state; starting the clip then would disturb the next one.
                if (!gestureAnimation || _machine->currentState() != this) return;
                TimedAnimationPlayer::StartPlayOn(*gestureAnimation, character);
                // Stays false for a Time gesture, whose clip runs by itself. For the others it
                // turns true only once the clip has started, so no progress is applied before
                // that.
                startedGesture = follows;
            }));
    }
    if (startedGesture)
        TimedAnimationPlayer::SetAdvance(*gestureAnimation, character, gesture->AnimProgess());
}

void HeroSimpleGameState::OnCustomerRageQuit(Customer* customer) {
    const auto* param = dynamic_cast<const StationWorkStateParam*>(myParam.get());
    // Other customers' rage quits are ignored, as is one that comes when this state is not
    // current.
    if (customer == nullptr || param == nullptr || param->customer.Get() != customer ||
        _machine->currentState() != this)
        return;
    TimedAnimationPlayer::StopPlayOn(gestureAnimation ? *gestureAnimation : myParam->animation,
                                     _context->GetCharacter());
    StopWorking();
}

void HeroSimpleGameState::end() {
    WorkState<Station>::end();
    // Removes this state's own listeners; the wait object is registered separately and removes
    // itself.
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}
