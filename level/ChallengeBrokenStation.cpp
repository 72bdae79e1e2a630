/*
 * Alternates a wait in level time with one breakdown at a time, until the level finishes.
 * BreakStation raises `isBroken`, pushes that state to the stations, balloons and alarm, then
 * suspends until `stationFixed`. That event comes from FixStation, which Work calls once the hero
 * has worked long enough, so the repair travels back to Play through the event system and not by a
 * direct call. OnLevelFinished sets the flag both routines test and cancels both waits, which lets
 * Play leave its loop, drop its listeners and announce the end.
 */
#include "level/ChallengeBrokenStation.h"

#include "characters/AnchorPoint.h"
#include "characters/Hero.h"
#include "characters/MoveToParam.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/WorkOnObjectiveState.h"
#include "level/clock/LevelClock.h"
#include "level/objectives/ObjectiveBallon.h"
#include "stations/Service.h"
#include "stations/ServiceBalloon.h"
#include "stations/Station.h"
#include "story/dialogues/BalloonManager.h"

void ChallengeBrokenStation::Describe(engine::FieldVisitor& visitor) {
    ChallengeBase::Describe(visitor);
    visitor.Field("alarmAnimator", alarmAnimator);
    visitor.Field("replacementSprite", replacementSprite);
    visitor.Field("breakPeriodicity", breakPeriodicity);
    visitor.Field("breakRandomDelay", breakRandomDelay);
    visitor.Field("unavailableServices", unavailableServices);
    visitor.Field("balloonPoint", balloonPoint);
    visitor.Field("returnToPreviousPosition", returnToPreviousPosition);
    visitor.Field("returnPosition", returnPosition);
    visitor.Field("isBroken", isBroken);
    visitor.Field("levelFinished", levelFinished);
}

int ChallengeBrokenStation::alarmID() {
    static const int id = engine::Animator::StringToHash("alarm");
    return id;
}

ChallengeBrokenStation::Disposable::Disposable(ChallengeBrokenStation* owner) : context(owner) {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    {
        // The context has to live while the two listeners are added: it files them under the
        // owner, the key by which Dispose removes them. The waits below take no part in it.
        auto registering = KTN::GameEventSystem::Context(owner);
        events.onServiceBalloonCreated.AddListener(
            KTN::Listener::Of(owner, &ChallengeBrokenStation::OnServiceBalloonCreated));
        events.levelFinished.AddListener(KTN::Listener::Of(owner, &ChallengeBrokenStation::OnLevelFinished));
    }
    waitRepair = std::make_shared<KTN::WaitForEvent<KTN::GameEvent<>>>(events.stationFixed, owner);
    // The 0 is only a starting value; Play sets the real duration before each wait.
    waitDuration = std::make_shared<KTN::WaitForDurationInLevel>(0);
}

void ChallengeBrokenStation::Disposable::Dispose() {
    waitRepair->Dispose();
    KTN::GameEventSystem::UnregisterFromAllEvents(context);
}

engine::Routine ChallengeBrokenStation::Play(LevelComposition* /*level*/) {
    levelFinished = false;
    disposable = std::make_unique<Disposable>(this);
    // Kept for the whole routine: OnLevelFinished cancels them through the same objects.
    const std::shared_ptr<KTN::WaitForDurationInLevel> waitDuration = disposable->waitDuration;
    while (!levelFinished) {
        // With the defaults 10000 and 5000, the wait is 10000 ms plus a random part of at most
        // 4999 ms. It is drawn anew each round, and only after the previous repair, so breakdowns
        // never overlap.
        waitDuration->Set(breakPeriodicity + engine::Random::Current().Int(0, breakRandomDelay - 1));
        co_await waitDuration;
        // The wait can also end by OnLevelFinished cancelling it, and then no further breakdown
        // may start.
        if (levelFinished) break;
        co_await BreakStation();
    }
    disposable->Dispose();
    SendFinishedEvent();
}

engine::Routine ChallengeBrokenStation::BreakStation() {
    if (levelFinished) co_return;
    // Set before the calls below, because SetServicesState and SetBalloonSprites read it to choose
    // between breaking and restoring.
    isBroken = true;
    SetServicesState();
    SetBalloonSprites();
    SwitchAlarm(true);
    KTN::GameEventSystem::Events().stationBreak.Invoke();
    BalloonManager* manager = BalloonManager::Instance();
    // Without an anchor the balloon appears at the challenge's own position. Without a manager
    // there is no balloon, and Clicked then raises nothing.
    const AnchorPoint* point = balloonPoint.First();
    const glm::vec3 at = point ? point->WorldPosition() : GetTransform()->GetPosition();
    balloon = manager ? manager->CreateObjectiveBalloon(at, this) : nullptr;
    const std::shared_ptr<KTN::WaitForEvent<KTN::GameEvent<>>> waitRepair = disposable->waitRepair;
    // The same wait object serves every breakdown, so the event recorded for the previous repair
    // must be cleared, or this wait could end at once.
    waitRepair->ResetEvent();
    co_await waitRepair;
}

// The exact reverse of the breakdown. `stationFixed` is raised last, so that BreakStation resumes
// and other listeners run when stations, balloons and alarm are already restored.
void ChallengeBrokenStation::FixStation() {
    isBroken = false;
    SetServicesState();
    SetBalloonSprites();
    SwitchAlarm(false);
    KTN::GameEventSystem::Events().stationFixed.Invoke();
}

void ChallengeBrokenStation::SwitchAlarm(bool on) {
    if (engine::Animator* animator = alarmAnimator.Get()) animator->SetBool(alarmID(), on);
}

void ChallengeBrokenStation::SetServicesState() {
    // A copy: a station enabled or disabled by the change does not move the list under the loop.
    const std::vector<Station*> stations = Station::allStations();
    // The copied list may hold a station destroyed by an earlier step of this loop, hence the
    // check before each use.
    for (Station* station : stations)
        if (engine::IsAlive(station)) station->SetIsOutOfOrder(isBroken, &unavailableServices);
}

void ChallengeBrokenStation::SetBalloonSprites() {
    BalloonManager* manager = BalloonManager::Instance();
    if (manager == nullptr) return;
    for (ServiceBalloon* shown : manager->GetSceneObject()->GetComponentsInChildren<ServiceBalloon>(true))
        ApplyBalloonSprite(shown->GetSceneObject());
}

// SetBalloonSprites reaches only the balloons that exist when the state changes; one created
// during a breakdown gets its replacement here.
void ChallengeBrokenStation::OnServiceBalloonCreated(engine::SceneObject* balloonObject) {
    if (isBroken) ApplyBalloonSprite(balloonObject);
}

void ChallengeBrokenStation::ApplyBalloonSprite(engine::SceneObject* balloonObject) {
    ServiceBalloon* shown = balloonObject ? balloonObject->GetComponent<ServiceBalloon>() : nullptr;
    if (shown == nullptr) return;
    // Broken: the unavailable services show the replacement; repaired: every balloon its own sprite.
    if (isBroken)
        shown->ReplaceWithFakeService(replacementSprite, &unavailableServices);
    else
        shown->ReplaceWithFakeService(nullptr, &unavailableServices);
}

// The flag goes first, so that whichever routine the cancelled waits wake already reads it as
// true. Before the first Play there is no `disposable` and nothing to cancel.
void ChallengeBrokenStation::OnLevelFinished() {
    levelFinished = true;
    if (disposable) {
        disposable->waitRepair->CancelWait();
        disposable->waitDuration->CancelWait();
    }
}

void ChallengeBrokenStation::Clicked() {
    // CreateStateParams lets go of the balloon, so further clicks raise no event until the next
    // breakdown brings a new one.
    if (balloon) KTN::GameEventSystem::Events().objectiveClicked.Invoke(this);
}

void ChallengeBrokenStation::OnClicked() {
    ChallengeBase::OnClicked();
    Clicked();
}

GameButton::ParamList ChallengeBrokenStation::CreateStateParams() {
    ParamList params;
    params.push_back(std::make_shared<WorkOnObjectiveStateParam>(this, workAnimation));
    Hero* hero = Hero::Instance();
    // The hero's position is read now, before the walk to the work, and so is the place to come
    // back to. Without a hero the choice falls to `returnPosition`; if that is empty too, the work
    // is the sole parameter.
    if (returnToPreviousPosition && hero != nullptr) {
        params.push_back(std::make_shared<MoveToParam>(hero->GetTransform()->GetPosition(),
                                                       NavmeshPoint::SpaceParam::WorldSpace));
    } else if (const AnchorPoint* point = returnPosition.First()) {
        params.push_back(std::make_shared<MoveToParam>(*point));
    }
    if (ObjectiveBallon* shown = balloon.Get()) shown->Close(false);
    balloon.Reset();
    return params;
}

// Progress is the elapsed share of the duration: 1000 ms into a 4000 ms animation gives 0.25.
// Level time is read again each frame, so the work advances only as that clock does. With a
// duration of 0 the loop body never runs, which avoids the division by zero, and the repair is
// immediate.
engine::Routine ChallengeBrokenStation::Work(CharacterBehaviour* /*worker*/) {
    const int start = LevelClock::levelTime();
    const int duration = workAnimation.duration;
    const int end = start + duration;
    while (LevelClock::levelTime() < end) {
        SetProgress(static_cast<float>(LevelClock::levelTime() - start) / static_cast<float>(duration));
        co_await engine::WaitForNextFrame{};
    }
    FixStation();
}
