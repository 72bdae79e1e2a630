/*
 * Runs challenges through a level and checks what they raise, show and leave behind. A test makes
 * a challenge, sets its fields, starts the shift and moves on by frames or to a level time; the
 * fixture's listeners meanwhile fill the logs that it compares. Raising levelFinished by hand
 * stands for the end of the level, and a challenge that is still going must then finish once. The
 * fields have to be set before the shift starts, since the challenge begins its work there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ui/PopupList.h"
#include "app/ui/RichTextPopupDialog.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "framework/FeedbackSimpleText.h"
#include "hud/VFXManager.h"
#include "hud/VFXUI.h"
#include "level/ChallengeBrokenStation.h"
#include "level/ChallengeWhackAMole.h"
#include "level/Challenges.h"
#include "minigames/WhackAMole/Mole.h"
#include "minigames/core/MiniGame.h"
#include "objectives/ObjectiveFixture.h"
#include "stations/Service.h"
#include "stations/ServiceBalloon.h"
#include "stations/Station.h"
#include "stations/StationParameters.h"
#include "story/dialogues/BalloonManager.h"
#include "support/InterfaceBuilder.h"

namespace {

// A challenge level of the objective fixture; `feedback`, `finished`, `breaks` and `fixes` log what the
// challenges raise, the first two with the level time of the raise.
class ChallengesTest : public ObjectiveFixture, protected InterfaceBuilder {
protected:
    void SetUp() override {
        ObjectiveFixture::SetUp();
        // Marks the level as a challenge before any test makes one; the story-level test turns
        // this off again. The name matters too, because it appears in the text of the error
        // dialog.
        balancing.isChallenge = true;
        balancing.SetName("Lobby_1");
        KTN::EventHolder& events = Events();
        events.showFeedbackMessage.AddListener(KTN::Listener::Of([this](const FeedbackSimpleText& shown) {
                                                   feedback.push_back(shown.text);
                                                   feedbackTimes.push_back(shown.delayBeforeDisappear);
                                               }),
                                               &raised);
        events.challengeFinished.AddListener(
            KTN::Listener::Of([this] { finished.push_back(LevelClock::levelTime()); }), &raised);
        events.stationBreak.AddListener(
            KTN::Listener::Of([this] { breaks.push_back(LevelClock::levelTime()); }), &raised);
        events.stationFixed.AddListener(
            KTN::Listener::Of([this] { fixes.push_back(LevelClock::levelTime()); }), &raised);
    }
    template <class T>
    T* Challenge(bool countDown = false) {
        T* challenge = MakeObjective<T>("Challenge");
        challenge->playCountDown = countDown;
        return challenge;
    }
    // A gauge whose ring shows each progress as it is set.
    void WithGauge(BaseObjective* challenge) {
        // With the tip offset at 0 the ring's fill equals the progress, so Ring can be compared
        // with plain fractions such as 0.5 or 1/3.
        ObjectiveGauge* gaugeTemplate = GaugeTemplate();
        gaugeTemplate->fillTipOffset = 0.0f;
        challenge->gauge = gaugeTemplate;
    }
    static float Ring(BaseObjective* objective) { return objective->Gauge()->progressImage->fillAmount(); }

    std::vector<std::string> feedback;
    // Holds how long each message asks to stay, not when it was raised. Entry i belongs to entry i
    // of `feedback`.
    std::vector<int> feedbackTimes;
    std::vector<int> finished, breaks, fixes;
};

TEST_F(ChallengesTest, WithoutCountDownTheGameStartsInTheFrameOfTheShiftAfterTheStartMessage) {
    engine::SceneObject* messageObject = engine::SceneObject::Create("MessageTemplate");
    auto* messageTemplate = messageObject->AddComponent<VFXMessageFeedbackUI>();
    messageTemplate->messageText = messageObject->AddComponent<engine::RichText>();
    engine::SceneObject* managerObject = engine::SceneObject::Create("VFX");
    managerObject->SetActive(false);
    managerObject->AddComponent<VFXManager>()->messageFeedbackVFXTemplate = messageTemplate;
    managerObject->SetActive(true);
    auto* challenge = Challenge<ChallengeBase>();
    StartOfShift();
    EXPECT_TRUE(challenge->isRunning);
    std::vector<std::string> shown;
    // The template is active and is found as well, so it is left out by its address. One message
    // must remain, the one the challenge made.
    for (VFXMessageFeedbackUI* message : engine::Runtime::Current().FindObjectsOfType<VFXMessageFeedbackUI>())
        if (message != messageTemplate) shown.push_back(message->messageText->text);
    EXPECT_EQ(shown, std::vector<std::string>{"gamePlay_vfxText_startOfService"}) << "the challenge's own";
    EXPECT_EQ(finished, std::vector<int>{0}) << "the base game ends at once";
}

TEST_F(ChallengesTest, TheCountDownShowsThreeTwoOneASecondApartThenRuns) {
    auto* challenge = Challenge<ChallengeBase>(true);
    StartOfShift();
    // The numbers come about 50 frames apart, and the checks stand close to either side: nothing
    // after 48 frames, "3" by 52, all three by 152 with the game still waiting, and the game
    // running by 202.
    Frames(48);
    EXPECT_TRUE(feedback.empty());
    Frames(4);
    EXPECT_EQ(feedback, std::vector<std::string>{"3"});
    Frames(100);
    EXPECT_EQ(feedback, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(feedbackTimes, (std::vector<int>{900, 900, 900}));
    EXPECT_FALSE(challenge->isRunning);
    EXPECT_TRUE(finished.empty());
    Frames(50);
    // Running and finished are separate states: the base game reports its end at once, yet
    // isRunning stays true until levelFinished arrives.
    EXPECT_TRUE(challenge->isRunning);
    EXPECT_EQ(finished.size(), 1u);
    Events().levelFinished.Invoke();
    EXPECT_FALSE(challenge->isRunning);
}

TEST_F(ChallengesTest, AStoryLevelShowsTheErrorDialogAndNeverRuns) {
    // The list is registered under the path it is looked up by, so that the error dialog has a
    // template to copy. The cast goes back to the type that was just handed in.
    auto* list = static_cast<KTN::PopupList*>(
        runtime->GetResources().Add("Parameters/PopupList", std::make_unique<KTN::PopupList>()));
    list->dialogPopup = DialogTemplate<RichTextPopupDialog>("Dialog");
    balancing.isChallenge = false;
    auto* challenge = Challenge<ChallengeBase>(true);
    StartOfShift();
    // A full countdown needs about 200 frames, so after 250 an empty `feedback` means that it
    // never began, not that it is late.
    Frames(250);
    const std::vector<RichTextPopupDialog*> dialogs = runtime->FindObjectsOfType<RichTextPopupDialog>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->message->GetComponent<engine::RichText>()->text,
              "LevelComposition Lobby_1 is not set as challenge");
    EXPECT_FALSE(challenge->isRunning);
    EXPECT_TRUE(feedback.empty());
    EXPECT_TRUE(finished.empty());
}

// Breakdowns come 10 to 15 s of level time after the start and after each repair; a repair's work fills
// the progress over its duration; the end of the level in a breakdown leaves it broken and finishes.
TEST_F(ChallengesTest, StationsBreakAtIntervalsAfterEachRepairUntilTheLevelFinishes) {
    auto* challenge = Challenge<ChallengeBrokenStation>();
    challenge->workAnimation.duration = 1000;
    WithGauge(challenge);
    StartOfShift();
    // The latest first breakdown is due at 15000, and the next one needs a repair first, so
    // exactly one must have come by now. The extra 40 in the upper bound allows for time moving in
    // whole frames.
    UntilLevelTime(16000);
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_GE(breaks[0], 10000);
    EXPECT_LT(breaks[0], 15000 + 40);
    EXPECT_TRUE(challenge->isBroken);
    challenge->StartRoutine(challenge->Work(nullptr));
    // Half of the 1000 ms of work should fill half the ring; the tolerance of 0.05 is worth 50 ms
    // and covers the frame grid. The 600 ms that follow bring the work to 1100, past its end.
    UntilLevelTime(LevelClock::levelTime() + 500);
    EXPECT_NEAR(Ring(challenge), 0.5f, 0.05f);
    UntilLevelTime(LevelClock::levelTime() + 600);
    ASSERT_EQ(fixes.size(), 1u);
    EXPECT_FALSE(challenge->isBroken);
    // The next interval counts from the repair and not from the last breakdown, so both the wait
    // and the bounds below start at fixes[0].
    UntilLevelTime(fixes[0] + 16000);
    ASSERT_EQ(breaks.size(), 2u);
    EXPECT_GE(breaks[1] - fixes[0], 10000);
    EXPECT_LT(breaks[1] - fixes[0], 15000 + 40);
    EXPECT_TRUE(finished.empty());

    Events().levelFinished.Invoke();
    Frames(1);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_TRUE(challenge->isBroken) << "no repair at the end";
    // A long run after the end, to show that neither another breakdown nor a second finish follows
    // while the station stays broken.
    Frames(1000);
    EXPECT_EQ(breaks.size(), 2u);
    EXPECT_EQ(finished.size(), 1u);
}

// Two stations and two service balloons, one of each with the lost service: only those break and show the
// replacement, a balloon made during the breakdown as well; the repair brings back their own sprites.
TEST_F(ChallengesTest, ABreakdownTakesOnlyTheLostServiceOutOfOrderUntilTheRepair) {
    Treatment lost, kept;
    engine::Sprite lostSprite, keptSprite, broken;
    lost.BalloonSprite = &lostSprite;
    kept.BalloonSprite = &keptSprite;
    StationParameters lostKind, keptKind;
    lostKind.services = {&lost};
    keptKind.services = {&kept};
    std::vector<Station*> stations;
    for (StationParameters* kind : {&lostKind, &keptKind}) {
        engine::SceneObject* object = engine::SceneObject::Create("Station");
        // The station is inactive until it has its parameters, so it never starts up without
        // knowing its services.
        object->SetActive(false);
        stations.push_back(object->AddComponent<Station>());
        stations.back()->parameters = kind;
        object->SetActive(true);
    }
    auto* manager = engine::SceneObject::Create("Balloons")->AddComponent<BalloonManager>();
    // Makes a balloon under the manager and gives it the sprite of its service, which is the state
    // a repair has to bring back.
    auto balloonFor = [manager](Service* service) {
        engine::SceneObject* object = engine::SceneObject::Create("Balloon", manager->GetTransform());
        auto* shown = object->AddComponent<ServiceBalloon>();
        shown->serviceImage =
            engine::SceneObject::Create("Image", object->GetTransform())->AddComponent<engine::Image>();
        shown->service = service;
        shown->ChangeBalloonDisplayedSprite(service->GetBalloonSprite());
        return shown;
    };
    ServiceBalloon* lostBalloon = balloonFor(&lost);
    ServiceBalloon* keptBalloon = balloonFor(&kept);
    auto* challenge = Challenge<ChallengeBrokenStation>();
    challenge->breakPeriodicity = 1000;
    // A random part of 1 leaves nothing to vary, so the breakdown falls at 1000 exactly and can be
    // compared without bounds.
    challenge->breakRandomDelay = 1;
    challenge->replacementSprite = &broken;
    challenge->unavailableServices = {&lost};
    StartOfShift();
    UntilLevelTime(1000);
    ASSERT_EQ(breaks, std::vector<int>{1000});
    EXPECT_TRUE(stations[0]->IsOutOfOrder);
    EXPECT_FALSE(stations[1]->IsOutOfOrder);
    EXPECT_EQ(lostBalloon->serviceImage->sprite, &broken);
    EXPECT_EQ(keptBalloon->serviceImage->sprite, &keptSprite);
    // This balloon begins with its own sprite although the breakdown is on. The creation event,
    // raised by hand on the next line, is what makes the challenge swap it.
    ServiceBalloon* later = balloonFor(&lost);
    Events().onServiceBalloonCreated.Invoke(later->GetSceneObject());
    EXPECT_EQ(later->serviceImage->sprite, &broken);

    // Calls the repair directly, so the checks need no frames. The late balloon must be restored
    // as well, not only those that were there when the breakdown began.
    challenge->FixStation();
    EXPECT_FALSE(stations[0]->IsOutOfOrder);
    EXPECT_EQ(lostBalloon->serviceImage->sprite, &lostSprite);
    EXPECT_EQ(later->serviceImage->sprite, &lostSprite);
    EXPECT_EQ(keptBalloon->serviceImage->sprite, &keptSprite);
}

TEST_F(ChallengesTest, AFinishedLevelEndsTheWaitForTheNextBreakdown) {
    Challenge<ChallengeBrokenStation>();
    StartOfShift();
    // At 3000 the challenge is still in its first wait, which lasts at least 10000. The finish has
    // to come one frame after the level ends, not when that wait would have run out.
    UntilLevelTime(3000);
    Events().levelFinished.Invoke();
    Frames(1);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_TRUE(breaks.empty());
}

// Minigames without a window end at once, so each launch is followed by the delay between games.
TEST_F(ChallengesTest, MinigamesAreRelaunchedNeverTheSameTwiceInARow) {
    for (int gameCount : {1, 2, 3}) {
        SCOPED_TRACE(gameCount);
        std::vector<std::unique_ptr<MiniGame>> games;
        auto* challenge = Challenge<ChallengeMinigames>();
        challenge->delayBetweenGames = 500;
        for (int i = 0; i < gameCount; ++i) {
            games.push_back(std::make_unique<MiniGame>());
            games.back()->SetName("Game" + std::to_string(i));
            challenge->gamesToLaunch.push_back(games.back().get());
        }
        std::vector<MiniGame*> launched;
        // The launches are recorded from the finish event. A game without a window ends at once,
        // so the order of finishes is the order of launches.
        Events().miniGameFinished.AddListener(
            KTN::Listener::Of([&launched](MiniGame* const& game) { launched.push_back(game); }), &launched);
        engine::LogCapture log;
        StartOfShift();
        // With 500 ms between games, 5000 ms hold about ten launches; the bound of 8 below leaves
        // room for the frames each one costs.
        UntilLevelTime(LevelClock::levelTime() + 5000);
        Events().levelFinished.Invoke();
        Frames(30);
        KTN::GameEventSystem::UnregisterFromAllEvents(&launched);
        // The challenge keeps plain pointers into `games`, which is freed at the end of this pass.
        // It has to be destroyed first, and the frame after lets that take effect.
        engine::Destroy(challenge->GetSceneObject());
        Frames(1);

        ASSERT_GE(launched.size(), 8u);
        // With a single game there is no other to choose, so the comparison of neighbours is left
        // out for that pass and the same game may follow itself.
        for (size_t i = 1; i < launched.size() && gameCount > 1; ++i)
            EXPECT_NE(launched[i], launched[i - 1]) << i;
        EXPECT_EQ(finished.size(), 1u);
        finished.clear();
    }
}

TEST_F(ChallengesTest, MinigamesWithoutGamesLogAnErrorAndFinishWithTheLevel) {
    engine::LogCapture log;
    auto* challenge = Challenge<ChallengeMinigames>();
    // The list is not empty but its one entry is null, which must count as having no game. The
    // error comes once in 100 frames, and the challenge waits for the level to end instead of
    // finishing early.
    challenge->gamesToLaunch.push_back(nullptr);
    StartOfShift();
    Frames(100);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Challenge: ChallengeMinigames has no game in gamesToLaunch"),
              1);
    EXPECT_TRUE(finished.empty());
    Events().levelFinished.Invoke();
    Frames(1);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(ChallengesTest, WhackAMoleKeepsTwoMolesOutAndATapBringsAnotherAtOnce) {
    engine::SceneObject* holder = engine::SceneObject::Create("Challenge");
    // Inactive until the moles are in place below it, because the challenge counts the moles under
    // its object when it starts; nbMoles would otherwise miss them.
    holder->SetActive(false);
    auto* challenge = holder->AddComponent<ChallengeWhackAMole>();
    challenge->playCountDown = false;
    std::vector<Mole*> moles;
    for (int i = 0; i < 5; ++i)
        moles.push_back(engine::SceneObject::Create("Mole" + std::to_string(i), holder->GetTransform())
                            ->AddComponent<Mole>());
    holder->SetActive(true);
    EXPECT_EQ(challenge->nbMoles, 5);
    // A mole is out while it is neither hidden nor clicked, so a tapped one stops counting right
    // away even if it has not yet gone down.
    auto up = [&moles] {
        int count = 0;
        for (Mole* mole : moles) count += !mole->hidden && !mole->clicked;
        return count;
    };
    EXPECT_EQ(up(), 0);
    StartOfShift();
    Frames(1);
    EXPECT_EQ(up(), 2);
    Mole* tapped = nullptr;
    for (Mole* mole : moles)
        if (!mole->hidden && !mole->clicked) tapped = mole;
    tapped->Onclicked();
    // No frame has passed since the tap. The tapped mole took the count from 2 to 1, so another
    // must have come out inside Onclicked itself.
    EXPECT_EQ(up(), 2) << "another mole came out in the tap";
    Frames(20);
    EXPECT_EQ(up(), 2);

    Events().levelFinished.Invoke();
    Frames(1);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_FALSE(challenge->active);
    for (Mole* mole : moles) EXPECT_TRUE(mole->hidden);
}

TEST_F(ChallengesTest, ARecurringChallengeStepsItsGaugeAtEachAppearanceAndEndsWithThem) {
    balancing.serviceDuration = 8000;
    auto* challenge = Challenge<RecuringChallenge>();
    challenge->appearances.appearanceCount = 3;
    // Without a random shift the three appearances have fixed times, all of them before 7000 in a
    // shift of 8000.
    challenge->appearances.appearanceRandomTimeShift = 0;
    WithGauge(challenge);
    std::vector<float> steps;
    // The ring is read inside the listener, so the challenge must update its gauge before it
    // raises the progress event; the other way round, each step would be recorded one third too
    // low.
    Events().objectiveProgress.AddListener(
        KTN::Listener::Of([&steps](BaseObjective* const& objective) { steps.push_back(Ring(objective)); }),
        &raised);
    StartOfShift();
    EXPECT_EQ(challenge->debugState, "Ticking");
    UntilLevelTime(7000);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_NEAR(steps[0], 1.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(steps[1], 2.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(steps[2], 1.0f, 1e-4f);
    EXPECT_EQ(challenge->debugState, "Finished");
    EXPECT_EQ(finished.size(), 1u) << "before the end of the shift";
}

TEST_F(ChallengesTest, TheGlassSlipperFollowsEachSuccessfulObjectiveEnd) {
    engine::SceneObject::Create("Slipper")->AddComponent<GlassSlipperEventActivator>();
    int achievements = 0;
    Events().glassSlipperAchievement.AddListener(KTN::Listener::Of([&achievements] { ++achievements; }),
                                                 &raised);
    auto* objective = MakeObjective<StepsObjective>();
    objective->End(false);
    EXPECT_EQ(achievements, 0);
    objective->End(true);
    // The same objective ends a second time with success and must count again: the activator
    // answers each successful end and not only the first.
    objective->End(true);
    EXPECT_EQ(achievements, 2);
}

}  // namespace
