/*
 * Holds two kinds of challenge and a small event relay, which share no state. The minigame
 * challenge drives its own loop and learns of each game's end from `miniGameFinished`. The
 * recurring one leaves the timing to `appearances`, which calls Occur at each showing, and ends
 * when that schedule does. The relay listens to `objectiveEnded` while enabled.
 */
#include "level/Challenges.h"

#include <memory>

#include "app/data/LevelBalancing.h"
#include "app/ui/PointerManager.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/WaitForEvent.h"
#include "level/LevelComposition.h"
#include "level/clock/WaitForLevelTime.h"
#include "minigames/core/MiniGame.h"

// ChallengeMinigames

void ChallengeMinigames::Describe(engine::FieldVisitor& visitor) {
    ChallengeBase::Describe(visitor);
    visitor.Field("gamesToLaunch", gamesToLaunch);
    visitor.Field("delayBetweenGames", delayBetweenGames);
    visitor.Field("challengeBackground", challengeBackground);
}

void ChallengeMinigames::Initialize() {
    ChallengeBase::Initialize();
    if (engine::SpriteRenderer* background = challengeBackground.Get()) {
        // Both are needed: an enabled renderer draws nothing while its object is inactive.
        background->SetEnabled(true);
        background->GetSceneObject()->SetActive(true);
    }
    KTN::PointerManager::ClearPointableList();
}

engine::Routine ChallengeMinigames::Play(LevelComposition* /*level*/) {
    auto waitDuration = std::make_shared<KTN::WaitForDurationInLevel>(0);
    auto waitGame = std::make_shared<KTN::WaitForEvent<MiniGameEvent, MiniGame*>>(
        KTN::GameEventSystem::Events().miniGameFinished, this);
    // Null entries are no game: they would be launched as nothing and never end.
    std::vector<MiniGame*> games;
    for (MiniGame* game : gamesToLaunch)
        if (game) games.push_back(game);
    if (games.empty())
        engine::Debug::LogError(GetSceneObject()->GetName() +
                                ": ChallengeMinigames has no game in gamesToLaunch");
    const int gameCount = static_cast<int>(games.size());
    engine::Random& random = engine::Random::Current();
    int index = gameCount > 0 ? random.Int(0, gameCount - 1) : 0;
    // `isRunning` is read once per round, so when it is cleared during a game, the loop still goes
    // through that game's end and the delay.
    while (isRunning) {
        if (gameCount == 0) {
            co_await engine::WaitForNextFrame{};
            continue;
        }
        // A step between 1 and the count less one can never come back to the same game. With 3
        // games, index 1 and step 2 give 3, and 3 % 3 launches game 0. The index itself keeps
        // growing; only the launch reduces it. A single game steps by 1 and is launched each time,
        // as any index % 1 is 0.
        index += gameCount > 1 ? random.Int(1, gameCount - 1) : 1;
        // Cleared before Run, so that a game ending inside Run is still recorded; KeepWaiting then
        // reports false and the wait is skipped.
        waitGame->ResetEvent();
        games[static_cast<size_t>(index % gameCount)]->Run(nullptr, true, false);
        if (waitGame->KeepWaiting()) co_await waitGame;
        waitDuration->Set(delayBetweenGames);
        co_await waitDuration;
    }
    waitGame->Dispose();
    SendFinishedEvent();
}

// RecuringChallenge

void RecuringChallenge::Describe(engine::FieldVisitor& visitor) {
    ChallengeBase::Describe(visitor);
    visitor.Field("appearances", appearances);
    visitor.Field("debugState", debugState);
    visitor.Field("count", count);
}

engine::Routine RecuringChallenge::Play(LevelComposition* level) {
    count = 0;
    appearances.show.AddListener<&RecuringChallenge::Occur>(this);
    debugState = "Ticking";
    const LevelBalancing* balancing = level ? level->balancing : nullptr;
    // Suspends until the schedule is over, with Occur called along the way. Without a level or its
    // balancing the schedule gets a duration of 0.
    co_await appearances.Tick(balancing ? balancing->serviceDuration : 0);
    debugState = "Finished";
    SendFinishedEvent();
}

void RecuringChallenge::Occur() {
    ++count;
    const int total = appearances.appearanceCount;
    // The second of 4 appearances gives 0.5. A total of 0 fills the gauge and avoids the division.
    // An override that does not call this one leaves both the count and the gauge still.
    SetProgress(total > 0 ? static_cast<float>(count) / static_cast<float>(total) : 1.0f);
}

// GlassSlipperEventActivator

void GlassSlipperEventActivator::OnEnabled() {
    KTNComponent::OnEnabled();
    auto context = KTN::GameEventSystem::Context(this);
    KTN::GameEventSystem::Events().objectiveEnded.AddListener(
        KTN::Listener::Of(this, &GlassSlipperEventActivator::OnObjectiveEnded));
}

void GlassSlipperEventActivator::OnDisabled() {
    KTNComponent::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void GlassSlipperEventActivator::OnObjectiveEnded(BaseObjective* objective) {
    // Failed objectives raise `objectiveEnded` too, so the result is checked, and a null objective
    // counts as no success.
    if (objective && objective->IsSuccessfull())
        KTN::GameEventSystem::Events().glassSlipperAchievement.Invoke();
}
