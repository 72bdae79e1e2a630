/*
 * Covers the life of a minigame window, from a launch command through countdown, scoring and
 * events to closing. The fixture writes down the minigame events together with the score at that
 * moment, so a test can compare both the order of events and the point at which results change.
 * Launch gives a window that is past its opening, and a test then sets timeLeft or calls the
 * window directly instead of waiting out the countdown. After OnGameFinished, frames have to pass
 * before the window is gone. The thresholds, scores and duration come from the shared preset,
 * which is read when a window opens, so changes to it go before the launch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "app/data/LevelBalancing.h"
#include "app/ui/PopupManager.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/PlayableDirector.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/TimelineAsset.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"
#include "framework/VFXPosition.h"
#include "framework/debug/CheatMessages.h"
#include "level/LevelScheduler.h"
#include "minigames/MinigameTestSupport.h"
#include "stations/Luggage.h"
#include "stations/StartGame.h"
#include "stations/StartGameWithClient.h"
#include "story/cinematics/CineDirectorController.h"

using minigametest::TestWindow;

namespace {

constexpr float kFrame = 0.05f;  // 50 ms of countdown a frame

// The test minigame "Darts" (an opening and a closing of 0.1 s), with every minigame event recorded as
// "<event> <payload> @<FinalScore at that moment>".
class MiniGameWindowTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        game = minigametest::MakeTestMinigame(*runtime, "Darts", 0.1f);
        // Listeners added through this context belong to the fixture, which lets TearDown remove
        // them all by the same key. The local name `events` hides the member list of that name,
        // but only inside SetUp; Record still writes to the member.
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        const auto record = [this](const std::string& what) {
            // `what` is captured by copy because the listener is called long after this string is
            // gone.
            return [this, what](MiniGame* g) { Record(what + (g ? " " + g->GetName() : " none")); };
        };
        events.aboutToOpenMinigame.AddListener(KTN::Listener::Of(record("about")));
        events.miniGameStarted.AddListener(KTN::Listener::Of(record("started")));
        events.miniGameProgress.AddListener(KTN::Listener::Of(record("progress")));
        events.miniGameFailed.AddListener(KTN::Listener::Of(record("failed")));
        events.miniGameFinished.AddListener(KTN::Listener::Of(record("finished")));
        events.miniGameSuccess.AddListener(
            KTN::Listener::Of([this](int hearts) { Record("success " + std::to_string(hearts)); }));
    }
    void TearDown() override {
        // The listeners point at this fixture, so they are removed first; nothing raised while the
        // base class tears down can reach Record any more.
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        GameTestFixture::TearDown();
    }
    // The score is read from the Darts minigame, whichever minigame raised the event. For another
    // one, the number after "@" is still that of Darts.
    void Record(const std::string& what) {
        events.push_back(what + " @" + std::to_string(game.game->FinalScore));
    }

    // Started by a launch command, then played until its opening is over.
    TestWindow* Launch(bool tutorial = false, bool infiniteTime = false) {
        StartGame start;
        start.gameTemplate = game.game;
        StartGameWithClient(&start, nullptr).Execute(tutorial, infiniteTime);
        runtime->StepFrames(4, kFrame);
        return game.Open();
    }
    // The width of the timer's fill (200 for a full countdown).
    float FillWidth(TestWindow* window) const {
        return window->topBar->timer_UI->timerFillImage->GetComponent<engine::RectTransform>()->rect().width;
    }

    minigametest::TestMinigame<> game;
    std::vector<std::string> events;
};

// The starting score of 7 and the threshold's 30 are different on purpose: the number after "@"
// then shows which listeners run before the new score is stored and which after it.
TEST_F(MiniGameWindowTest, ALaunchOpensTheWindowThenRaisesTheEventsOfAPlayInOrder) {
    game.preset->heartsTimes = {1000};
    game.preset->scoreForHeart = {30};
    game.game->FinalScore = 7;
    StartGame start;
    start.gameTemplate = game.game;
    StartGameWithClient(&start, nullptr).Execute(true, false);
    // Pushed, a tutorial, set up; its opening comes with the animation.
    TestWindow* window = game.Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(KTN::PopupManager::stack().back(), window);
    EXPECT_TRUE(window->IsTutorial);
    EXPECT_EQ(window->inits, 1);
    EXPECT_EQ(window->GetOwner(), game.game);
    EXPECT_EQ(events, (std::vector<std::string>{"about Darts @7"}));
    runtime->StepFrames(4, kFrame);
    EXPECT_EQ(events.back(), "started Darts @7");
    // A tutorial play is not scored, so the flag is cleared before finishing to get the success
    // event and the 30 points.
    window->IsTutorial = false;
    window->OnGameCorrect();
    window->OnGameFinished();
    // Success listeners still see the last play's score; finished listeners the new one.
    EXPECT_EQ(events, (std::vector<std::string>{"about Darts @7", "started Darts @7", "progress Darts @7",
                                                "success 1 @7", "finished Darts @30"}));
    EXPECT_EQ(game.game->SucceedEventScore, 1);

    // The next play fails: its listeners see 30, then both results are 0.
    events.clear();
    window = Launch();
    // 500 lies below the only threshold of 1000, so no heart is left and the play counts as
    // failed.
    window->timeLeft = 500;
    window->OnGameFinished();
    EXPECT_EQ(events, (std::vector<std::string>{"about Darts @30", "started Darts @30", "failed Darts @30",
                                                "finished Darts @0"}));
    EXPECT_EQ(game.game->SucceedEventScore, 0) << "a failure after a win leaves no stale win";
}

// InfiniteTime belongs to the launch command and outlives the play. The challenge flag and score
// belong to Run, which sets the flag from its second argument and puts the score back to 0.
TEST_F(MiniGameWindowTest, OnlyTheCommandWritesInfiniteTimeAndRunResetsTheChallengeState) {
    Launch(false, true)->OnGameFinished();
    EXPECT_TRUE(game.game->InfiniteTime);
    runtime->StepFrames(4, kFrame);
    game.game->ChallengeScore = 12;
    game.game->Run(nullptr, true, false);
    EXPECT_TRUE(game.game->InfiniteTime) << "a run alone keeps the last command's value";
    EXPECT_TRUE(game.game->isChallenge);
    EXPECT_EQ(game.game->ChallengeScore, 0);
    game.game->Run(nullptr, false, false);
    EXPECT_FALSE(game.game->isChallenge);
}

// A heart counts only if its threshold is below the time left. At 4000, only 2000 is below, giving
// one heart and the first score, 10; at 4001 both are, giving 20; at 2000 none is, so the play
// fails with 0.
TEST_F(MiniGameWindowTest, HeartsCountTheThresholdsStrictlyBelowTheTimeLeft) {
    game.preset->heartsTimes = {2000, 4000};
    game.preset->scoreForHeart = {10, 20};
    struct Case {
        int timeLeft;
        int hearts;
        int score;
    };
    for (const Case& c : {Case{4000, 1, 10}, Case{4001, 2, 20}, Case{2000, 0, 0}}) {
        SCOPED_TRACE(c.timeLeft);
        events.clear();
        TestWindow* window = Launch();
        // No frame passes between this line and the finish, so the countdown cannot shift a value
        // that sits right on a threshold.
        window->timeLeft = c.timeLeft;
        window->OnGameFinished();
        EXPECT_EQ(game.game->SucceedEventScore, c.hearts);
        EXPECT_EQ(game.game->FinalScore, c.score);
        ASSERT_EQ(events.size(), 4u);
        // After "about" and "started", the third event is the result. The "@0" holds for each
        // round because the score is put back to 0 at the end of the loop.
        EXPECT_EQ(events[2], c.hearts ? "success " + std::to_string(c.hearts) + " @0" : "failed Darts @0");
        runtime->StepFrames(6, kFrame);
        game.game->FinalScore = 0;
    }
}

// One frame takes 50 ms, so 50 becomes 0 and the play goes on; the next frame makes it -50 and
// ends it.
TEST_F(MiniGameWindowTest, TheCountdownTimesOutOnlyBelowZeroAndLosingTimeStopsAtZero) {
    TestWindow* window = Launch();
    window->timeLeft = 50;
    runtime->Step(kFrame);
    EXPECT_EQ(window->timeLeft, 0);
    EXPECT_FALSE(window->IsFinished()) << "0 left is not a time-out";
    runtime->Step(kFrame);
    EXPECT_TRUE(window->IsFinished());
    EXPECT_EQ(events.back(), "finished Darts @0");

    // The argument of LooseTime is a share of the game duration: 0.25 of 8000 is 2000, more than
    // the 1500 left. The result stops at 0 and not at -500, so a penalty alone cannot bring on the
    // time-out.
    game.preset->gameDuration = 8000;
    window = Launch();
    window->timeLeft = 1500;
    // The countdown is stopped so that only LooseTime changes the time here.
    window->StopUpdate();
    window->LooseTime(0.25f);
    EXPECT_EQ(window->timeLeft, 0);
    EXPECT_FALSE(window->IsFinished());
}

// Separates three things that can be held independently: the countdown itself, its display in the
// top bar and the ending of the play. Stopping the update holds all three; the next three cases
// let the time run on below zero but neither show it nor end the play.
TEST_F(MiniGameWindowTest, WhatHoldsTheCountdownTheDisplayAndTheTimeOut) {
    struct Case {
        const char* name;
        std::function<void(TestWindow*)> set;
        bool runs, shown, timesOut;
    };
    const Case cases[] = {
        {"stopUpdate", [](TestWindow* w) { w->StopUpdate(); }, false, false, false},
        {"infinite time", [this](TestWindow*) { game.game->InfiniteTime = true; }, true, false, false},
        {"story cinematic", [](TestWindow*) { CineDirectorController::CinePlaying(true); }, true, false,
         false},
        {"no top bar", [](TestWindow* w) { w->topBar = nullptr; }, true, false, false},
        {"otherwise", [](TestWindow*) {}, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWindow* window = Launch();
        const float fullWidth = FillWidth(window);
        // The bar is remembered before the case is applied, because one case takes it away from
        // the window and its fill still has to be measured.
        MiniGameTopBar_UI* bar = window->topBar.Get();
        window->timeLeft = 40;
        // The case is applied after the launch, since the launch would overwrite InfiniteTime.
        c.set(window);
        runtime->Step(0.0337f);  // 33 ms: frame time x 1000, truncated
        EXPECT_EQ(window->timeLeft, c.runs ? 7 : 40);
        runtime->Step(0.0337f);
        // The fraction cut off is not carried over to the next frame: 40 - 33 - 33 is -26, whereas
        // carrying it would take 67 in all and give -27.
        EXPECT_EQ(window->timeLeft, c.runs ? -26 : 40);
        EXPECT_EQ(window->IsFinished(), c.timesOut);
        const float width =
            bar->timer_UI->timerFillImage->GetComponent<engine::RectTransform>()->rect().width;
        EXPECT_EQ(width != fullWidth, c.shown);
        // These settings outlive the window, so they are put back before the next case. The finish
        // call closes windows that did not time out and has no further effect on the one that did.
        CineDirectorController::CinePlaying(false);
        game.game->InfiniteTime = false;
        window->OnGameFinished();
        runtime->StepFrames(6, kFrame);
    }
    TestWindow* window = Launch();
    window->timeLeft = 1000;
    // At time scale 0 the frames bring no game time, so the countdown has nothing to subtract. The
    // scale is global and is set back to 1 at the end.
    engine::Time::SetTimeScale(0.0f);
    runtime->StepFrames(3, kFrame);
    EXPECT_EQ(window->timeLeft, 1000) << "time scale 0 holds it";
    engine::Time::SetTimeScale(1.0f);
}

// Both results get values other than 0 beforehand, so a reset would show as well as a new score.
// The event list has neither success nor failure in it, only the finish with the old 7. That the
// minigame was played is stored all the same.
TEST_F(MiniGameWindowTest, ATutorialPlayIsNotScoredButStoresThatItWasPlayed) {
    game.game->FinalScore = 7;
    game.game->SucceedEventScore = 2;
    EXPECT_EQ(KTN::PlayerData::LoadInt("Minigame_played_Darts", 0), 0);
    Launch(true)->OnGameFinished();
    runtime->StepFrames(6, kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"about Darts @7", "started Darts @7", "finished Darts @7"}));
    EXPECT_EQ(game.game->FinalScore, 7);
    EXPECT_EQ(game.game->SucceedEventScore, 2);
    EXPECT_EQ(KTN::PlayerData::LoadInt("Minigame_played_Darts", 0), 1);
    EXPECT_EQ(game.Open(), nullptr) << "closed and gone";
}

// The level's entry is placed second, so that picking it can't be confused with taking the first
// one. The two presets also differ in duration, which shows that the picked one is really applied.
TEST_F(MiniGameWindowTest, ThePresetOfTheLevelIsPickedElseTheFirstOneWithoutALine) {
    LevelBalancing level, other;
    auto* scheduler = engine::SceneObject::Create("Scheduler")->AddComponent<LevelScheduler>();
    scheduler->CurrentLevel = &level;
    auto* picked = static_cast<minigametest::TestPreset*>(
        runtime->GetResources().Add("Games/Hard", std::make_unique<minigametest::TestPreset>()));
    picked->gameDuration = 9000;
    game.windowTemplate->levelPresets = {{&other, {game.preset}}, {&level, {picked}}};
    engine::LogCapture log;
    TestWindow* window = Launch();
    EXPECT_EQ(window->currentMinigamePreset, picked);
    EXPECT_EQ(window->GetPresetName(), "Hard");
    EXPECT_EQ(window->gameDuration, 9000);
    EXPECT_EQ(log.Count(engine::LogType::Log, "Selected preset Hard"), 1);
    window->OnGameFinished();
    runtime->StepFrames(6, kFrame);

    // Without a current level the window takes the first preset. It then reports an empty preset
    // name and writes no selection line, unlike a real match.
    scheduler->CurrentLevel = nullptr;
    log.Clear();
    window = Launch();
    EXPECT_EQ(window->currentMinigamePreset, game.preset);
    EXPECT_EQ(window->GetPresetName(), "") << "the fallback names no preset";
    EXPECT_EQ(log.Count(engine::LogType::Log, "Selected preset"), 0);
}

// The description "none" leaves the text field empty, while an empty description shows a fixed
// replacement text.
TEST_F(MiniGameWindowTest, TheObjectiveTextFollowsTheDescription) {
    engine::SceneObject* text =
        engine::SceneObject::Create("Objective", game.windowTemplate->topBarTemplate->GetTransform());
    // The text is added to the bar's template, so the bar of an opened window gets its own copy;
    // the check reads that copy.
    game.windowTemplate->topBarTemplate->objectiveTextField = text->AddComponent<engine::Text>();
    struct Case {
        const char* description;
        const char* shown;
    };
    const Case cases[] = {
        {"none", ""},
        {"", "description text on minigame preset missing, but everything working, hHAHHAHAHA"}};
    for (const Case& c : cases) {
        engine::LogCapture quiet;
        game.preset->Description = c.description;
        TestWindow* window = Launch();
        EXPECT_EQ(window->topBar->objectiveTextField->text, c.shown);
        window->OnGameFinished();
        runtime->StepFrames(6, kFrame);
    }
}

// The background moves under the top bar's mask, where the preset's background sprite shows.
TEST_F(MiniGameWindowTest, TheTopBarIsBuiltFirstAndHoldsTheBackground) {
    TestWindow* window = Launch();
    ASSERT_TRUE(window->topBar);
    EXPECT_EQ(window->topBar->GetTransform()->GetParent(), window->GetTransform());
    EXPECT_EQ(window->topBar->GetTransform()->GetSiblingIndex(), 0);
    // The background is moved, not copied: it is found under the bar's mask and no longer directly
    // under the window.
    EXPECT_NE(window->topBar->GetTransform()->Find("Popup/Mask/Background"), nullptr);
    EXPECT_EQ(window->GetTransform()->Find("Background"), nullptr);
    EXPECT_EQ(window->topBar->timer_UI->heartsRemaining, 1);
}

// Plays the same sequence for an in-game cinematic and for another one. Opening a window sets the
// director's speed to 0 only in the first case; closing it leaves the director playing at speed 1
// in both.
TEST_F(MiniGameWindowTest, CinematicsAreHeldWhileTheWindowIsOpenAndHandedBack) {
    engine::SceneObject* holder = engine::SceneObject::Create("Director");
    auto* director = holder->AddComponent<engine::PlayableDirector>();
    engine::TimelineAsset timeline;
    director->playableAsset = &timeline;
    auto* cine = holder->AddComponent<CineDirectorController>();
    // Each counter looks at one value of its event: the overlay being switched on, and the skip
    // panel not being hidden.
    int overlayTrue = 0, skipPanelFalse = 0;
    KTN::GameEventSystem::Events().overlayDialog.AddListener(
        KTN::Listener::Of([&](bool on) { overlayTrue += on ? 1 : 0; }), this);
    KTN::GameEventSystem::Events().hideSkipDialogPanel.AddListener(
        KTN::Listener::Of([&](bool hide) { skipPanelFalse += hide ? 0 : 1; }), this);
    for (bool inGame : {true, false}) {
        SCOPED_TRACE(inGame);
        overlayTrue = skipPanelFalse = 0;
        CineDirectorController::CinePlaying(true);
        cine->inGameCine = inGame;
        director->speed = 1.0;
        TestWindow* window = Launch();
        EXPECT_EQ(director->speed, inGame ? 0.0 : 1.0) << "held only in an in-game cinematic";
        // The director is paused by hand so that "Playing" after the close can come only from the
        // window resuming it. Hold keeps it from stopping by itself at the end of the empty
        // timeline.
        director->extrapolationMode = engine::DirectorWrapMode::Hold;
        director->Play();
        director->Pause();
        window->Close();
        EXPECT_EQ(director->speed, 1.0);
        EXPECT_EQ(director->state(), engine::PlayState::Playing) << "resumed";
        // The overlay is switched on just for the cinematic that is not in-game; the skip panel
        // comes back in both.
        EXPECT_EQ(overlayTrue, inGame ? 0 : 1);
        EXPECT_EQ(skipPanelFalse, 1);
        runtime->StepFrames(6, kFrame);
        director->Stop();
    }
    // Whether a cinematic plays is global state, so it is cleared for what runs after this test.
    CineDirectorController::CinePlaying(false);
}

TEST_F(MiniGameWindowTest, ALevelClearDestroysTheWindow) {
    TestWindow* window = Launch();
    ASSERT_NE(window, nullptr);
    KTN::GameEventSystem::Events().onClearLevel.Invoke();
    // The clear is only raised here; one frame is allowed for the window to go.
    runtime->Step(kFrame);
    EXPECT_EQ(game.Open(), nullptr);
}

// Tries to end the same play three times, the last time through the score routine. One success and
// one finished event must remain, or listeners would count the play twice.
TEST_F(MiniGameWindowTest, APlayFinishesOnce) {
    TestWindow* window = Launch();
    window->OnGameFinished();
    window->OnGameFinished();
    window->StartRoutine(window->FillScore());
    runtime->StepFrames(6, kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"about Darts @0", "started Darts @0", "success 1 @0",
                                                "finished Darts @10"}));
}

// The 1000 ms need four steps of 250, yet three frames are enough, because the routine takes its
// first step as soon as it is started: 750, then 500, 250 and 0.
TEST_F(MiniGameWindowTest, FillScoreCountsTheTimeLeftDownThenClosesUnscored) {
    TestWindow* window = Launch();
    // With the normal countdown stopped, the routine is the only thing that lowers timeLeft.
    window->StopUpdate();
    window->timeLeft = 1000;
    window->StartRoutine(window->FillScore());  // 5000 ms a second: 250 ms a frame
    runtime->StepFrames(3, kFrame);
    EXPECT_EQ(window->timeLeft, 0);
    // At 0 the play is still open, with just "about" and "started" recorded. The next frame
    // finishes it.
    EXPECT_EQ(events.size(), 2u);
    runtime->Step(kFrame);
    EXPECT_EQ(events.back(), "finished Darts @0");
    EXPECT_EQ(game.game->SucceedEventScore, 0);
}

// Mends: a win with no score table ends the play instead of leaving the window open with the level held;
// a table shorter than the hearts scores its last entry.
TEST_F(MiniGameWindowTest, AScoreTableTooShortForTheHeartsStillEndsThePlay) {
    struct Case {
        std::vector<int> scores;
        int score;
        const char* line;
    };
    const Case cases[] = {
        {{}, 0, "Score for heart are not assigned in minigamePreset DartsPreset"},
        {{15}, 15, "The minigame preset DartsPreset scores 1 hearts at most; 2 hearts score as 1"},
    };
    // Right after a launch the time left is far above both thresholds, so each case wins two
    // hearts while its table has none or one score.
    game.preset->heartsTimes = {0, 100};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        events.clear();
        game.preset->scoreForHeart = c.scores;
        TestWindow* window = Launch();
        engine::LogCapture log;
        window->OnGameFinished();
        EXPECT_EQ(log.Count(engine::LogType::Error, c.line), 1);
        EXPECT_EQ(events, (std::vector<std::string>{"about Darts @0", "started Darts @0", "success 2 @0",
                                                    "finished Darts @" + std::to_string(c.score)}));
        // The number of hearts won is kept as it is; only the score is limited by the table.
        EXPECT_EQ(game.game->SucceedEventScore, 2);
        runtime->StepFrames(6, kFrame);
        EXPECT_EQ(game.Open(), nullptr) << "closed";
        game.game->FinalScore = 0;
    }
}

// Mend: a start that cannot be set up ends at once, leaving no window, so the launcher and the level
// clock go on.
TEST_F(MiniGameWindowTest, AStartThatCannotBeSetUpFailsAtOnceAndLeavesNoWindow) {
    // The two cases fail at different points: `bare` has no window template at all, while `wrong`
    // has one whose window asks for a preset of another type.
    const auto wrong =
        minigametest::MakeTestMinigame<minigametest::WrongPresetWindow>(*runtime, "Wrong", 0.1f);
    MiniGame bare;
    bare.SetName("Bare");
    struct Case {
        MiniGame* minigame;
        const char* line;
    };
    for (const Case& c : {Case{&bare, "The minigame Bare cannot start: it has no window template"},
                          Case{wrong.game, "The minigame Wrong cannot start: Wrong preset type requested"}}) {
        SCOPED_TRACE(c.line);
        events.clear();
        // Results left from an earlier play must not survive the failed start, so both begin above
        // 0.
        c.minigame->FinalScore = 5;
        c.minigame->SucceedEventScore = 2;
        engine::LogCapture log;
        c.minigame->Run(nullptr, false, false);
        EXPECT_EQ(log.Count(engine::LogType::Exception, c.line), 1);
        EXPECT_EQ(c.minigame->FinalScore, 0);
        EXPECT_EQ(c.minigame->SucceedEventScore, 0);
        runtime->StepFrames(4, kFrame);
        EXPECT_EQ(wrong.Open(), nullptr);
        EXPECT_TRUE(KTN::PopupManager::stack().empty());
        // Only the failed and the finished event are raised, in that order. rfind with position 0
        // matches only at the start of the string, so the comparison leaves out the name and the
        // score.
        EXPECT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].rfind("failed ", 0), 0u);
        EXPECT_EQ(events[1].rfind("finished ", 0), 0u);
    }
}

// Given a place and a particle name, OnGameCorrect raises the particle event in place of progress.
// The event list therefore stays at "about" and "started", also after the incorrect and completed
// calls.
TEST_F(MiniGameWindowTest, FeedbackRaisesProgressOrParticlesAndIncorrectOnlyPlays) {
    TestWindow* window = Launch();
    std::vector<std::string> particles;
    KTN::GameEventSystem::Events().vfx.AddListener(
        KTN::Listener::Of([&](VFXPosition at) { particles.push_back(at.particle); }), this);
    window->OnGameCorrect(window->GetTransform(), "Stars", true);
    window->OnGameIncorrect();
    window->OnGameCompleted();
    EXPECT_EQ(particles, (std::vector<std::string>{"Stars"}));
    EXPECT_EQ(events.size(), 2u) << "no progress for a particle feedback";
    EXPECT_TRUE(window->stopUpdate) << "completed stops the countdown";
    EXPECT_FALSE(window->IsFinished()) << "but does not end the play";
}

// The animator is added to the window template before the launch, so the opened window gets its
// own copy of it. The phase has to work on that opened window; pointing back at the template would
// change the wrong object.
TEST_F(MiniGameWindowTest, EveryPhaseOfTheGameplayAnimatorWorksOnItsWindow) {
    auto controller = std::make_unique<engine::AnimatorController>();
    engine::AnimatorControllerLayer layer;
    layer.states = {minigametest::State("Play", 1.0f, "TestPhase", "Play", "go")};
    controller->layers.push_back(layer);
    controller->parameters.push_back({"go", engine::AnimatorControllerParameterType::Trigger});
    auto* asset = static_cast<engine::AnimatorController*>(
        runtime->GetResources().Add("Animation/Gameplay", std::move(controller)));
    engine::SceneObject* gameplay =
        engine::SceneObject::Create("Gameplay", game.windowTemplate->GetTransform());
    auto* animator = gameplay->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = asset;
    game.windowTemplate->gameplayAnimator = animator;
    TestWindow* window = Launch();
    const auto phases = window->gameplayAnimator->GetBehaviours<minigametest::TestPhase>();
    ASSERT_EQ(phases.size(), 1u);
    EXPECT_EQ(phases[0]->Context(), window);
}

#if GAME_DEVELOPMENT
TEST_F(MiniGameWindowTest, DebugCommandsStartFinishAndAlwaysWin) {
    MiniGame::CheatLaunchMinigame(game.game);
    runtime->StepFrames(4, kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"about Darts @0", "started Darts @0"}));
    MiniGameWindow::FinishMiniGame();
    // The debug finish is scored like a normal one: two events from the start, then success and
    // finished, which makes the four counted below.
    EXPECT_EQ(events.back(), "finished Darts @10");
    runtime->StepFrames(6, kFrame);
    MiniGameWindow::FinishMiniGame();  // none open: nothing
    EXPECT_EQ(events.size(), 4u);
    EXPECT_FALSE(MiniGameWindow::cheatMinigameSuccess());
    MiniGameWindow::AlwaysSuccessMinigames();
    EXPECT_TRUE(MiniGameWindow::cheatMinigameSuccess());
}

// The debug start opens the window first and then looks for a slot for the luggage. Without one, a
// message is left and the window goes away before "started" is raised, so only "about" is
// recorded.
TEST_F(MiniGameWindowTest, TheLuggageDebugStartNeedsACheatLuggageSlot) {
    CheatMessages::Clear();
    MiniGame::LuggageMinigame(game.game, nullptr);
    EXPECT_EQ(CheatMessages::Messages().back().text, "Game Darts has no cheat luggage");
    runtime->StepFrames(4, kFrame);
    EXPECT_EQ(game.Open(), nullptr) << "no window left behind";
    EXPECT_EQ(events, (std::vector<std::string>{"about Darts @0"}));

    const auto luggage =
        minigametest::MakeTestMinigame<minigametest::LuggageSlotWindow>(*runtime, "Suitcase", 0.1f);
    events.clear();
    // Both challenge values are set beforehand to show the difference from a plain run: this start
    // clears the flag but keeps the score of 4.
    luggage.game->ChallengeScore = 4;
    luggage.game->isChallenge = true;
    Luggage suitcase;
    MiniGame::LuggageMinigame(luggage.game, &suitcase);
    minigametest::LuggageSlotWindow* window = luggage.Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->cheatLuggage, &suitcase);
    EXPECT_FALSE(luggage.game->isChallenge);
    EXPECT_EQ(luggage.game->ChallengeScore, 4) << "untouched";
    runtime->StepFrames(4, kFrame);
    // This start raises "started" twice, and the list holds it to that. The "@0" is the score of
    // Darts, as the recording always reads that minigame.
    EXPECT_EQ(events,
              (std::vector<std::string>{"about Suitcase @0", "started Suitcase @0", "started Suitcase @0"}));
}
#endif

}  // namespace
