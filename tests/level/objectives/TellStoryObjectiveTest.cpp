/*
 * Plays the story objective from ask to ending and checks the order of the events it raises, then
 * tests the panel fader that listens to two of those events. The objective asks at set level
 * times, a tap answers the ask, and its work routine plays the next story on the director and
 * counts it. Events are collected by name in one shared list, so their order can be compared as
 * plain strings. The shift has to be started before any ask can come.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObjectiveFixture.h"
#include "characters/TellStoryUIFader.h"
#include "engine/CanvasGroup.h"
#include "engine/Log.h"
#include "engine/PlayableDirector.h"
#include "engine/TimelineAsset.h"
#include "level/objectives/TellStoryObjective.h"

namespace {

// A shift of 4000 level ms with three asks at 1000, 2000 and 3000 and two stories of 0.1 s on a director.
class TellStoryTest : public ObjectiveFixture {
protected:
    void SetUp() override {
        ObjectiveFixture::SetUp();
        balancing.serviceDuration = 4000;
        stories[0].SetName("First");
        stories[1].SetName("Second");
        for (auto& story : stories) story.duration = 0.1;
        director = engine::SceneObject::Create("Director")->AddComponent<engine::PlayableDirector>();
        objective = MakeObjective<TellStoryObjective>("Teller");
        objective->director = director;
        objective->cinematics = {&stories[0], &stories[1]};
        // Three appearances divide the 4000 ms of service into four parts of 1000, and a random
        // shift of 0 keeps the asks exactly at 1000, 2000 and 3000.
        objective->appearances.appearanceCount = 3;
        objective->appearances.appearanceRandomTimeShift = 0;
        // Makes a listener that appends the event's name to the shared list, which turns the order
        // of events into something a test can compare.
        auto note = [this](const char* name) {
            return KTN::Listener::Of([this, name] { raised.push_back(name); });
        };
        Events().tellStoryStarted.AddListener(note("tellStoryStarted"), &raised);
        Events().startUiFade.AddListener(note("startUiFade"), &raised);
        Events().tellStoryFinished.AddListener(note("tellStoryFinished"), &raised);
        Events().objectiveClicked.AddListener(
            KTN::Listener::Of([this](BaseObjective* const&) { raised.push_back("objectiveClicked"); }),
            &raised);
        objective->gauge = GaugeTemplate();
        // Raised last, when the stories, appearances and gauge are in place, so the objective
        // finds them complete.
        Events().levelLoaded.Invoke(&composition);
    }
    // Waits for the next ask, taps, then tells the story as the hero's work would; the story's name.
    std::string TellOne() {
        // The wait is capped at 1000 frames, or 20 s, so an ask that does not come fails the
        // expectation below instead of hanging the test.
        for (int i = 0; i < 1000 && !objective->IsAskingToTellStory(); ++i) Frames(1);
        EXPECT_TRUE(objective->IsAskingToTellStory());
        objective->OnClicked();
        EXPECT_FALSE(objective->IsAskingToTellStory()) << "the tap answers the ask";
        work = objective->StartRoutine(objective->Work(nullptr));
        // Starting the routine runs it up to its first wait, so the director already holds this
        // turn's story. The asset is read here, before the routine has a chance to end.
        const engine::TimelineAsset* told = director->playableAsset.Get();
        // A story of 0.1 s needs about 5 frames; 100 is only the upper limit.
        for (int i = 0; i < 100 && work.IsRunning(); ++i) Frames(1);
        EXPECT_FALSE(work.IsRunning());
        return told ? told->GetName() : "none";
    }

    engine::TimelineAsset stories[2];
    engine::PlayableDirector* director = nullptr;
    TellStoryObjective* objective = nullptr;
    engine::RoutineHandle work;
};

TEST_F(TellStoryTest, ThreeAsksTellTwoStoriesInTurnAndTheLastEndSucceeds) {
    StartOfShift();
    // SetUp does not listen to objectiveProgress or objectiveEnded; this call adds them to the
    // list. The zero-length story test leaves it out and therefore expects three names.
    RecordObjectiveEvents();
    EXPECT_EQ(objective->MaxCount(), 3);
    objective->OnClicked();
    EXPECT_TRUE(raised.empty()) << "a tap while not asking does nothing";

    EXPECT_EQ(TellOne(), "First");
    EXPECT_GE(LevelClock::levelTime(), 1000);
    EXPECT_FLOAT_EQ(objective->Gauge()->Progress(), 1.0f / 3.0f);
    EXPECT_EQ(objective->progressCount, 1);
    EXPECT_FALSE(objective->IsFinished());
    EXPECT_EQ(TellOne(), "Second");
    EXPECT_FALSE(objective->IsFinished());
    // Two stories serve three asks, so the third wraps round to the first. It is also the third
    // count of three, which ends the objective.
    EXPECT_EQ(TellOne(), "First");
    EXPECT_TRUE(objective->IsFinished());
    EXPECT_TRUE(objective->IsSuccessfull());

    const std::vector<std::string> oneStory = {"objectiveClicked", "tellStoryStarted", "startUiFade",
                                               "tellStoryFinished", "objectiveProgress"};
    ASSERT_GE(raised.size(), oneStory.size());
    // Compares just the first five entries, the ones the first story produced; later stories
    // append their own after them.
    EXPECT_EQ(std::vector<std::string>(raised.begin(), raised.begin() + 5), oneStory);
    EXPECT_EQ(raised.back(), "objectiveEnded");
}

TEST_F(TellStoryTest, AStoryOfNoDurationRaisesItsEventsInOneFrameAndCounts) {
    stories[0].duration = 0.0;
    StartOfShift();
    for (int i = 0; i < 1000 && !objective->IsAskingToTellStory(); ++i) Frames(1);
    objective->OnClicked();
    // Drops the objectiveClicked entry left by the tap, so what remains comes from the work alone.
    raised.clear();
    work = objective->StartRoutine(objective->Work(nullptr));
    // With nothing to wait for, the routine finishes inside StartRoutine, before a frame is
    // stepped.
    EXPECT_FALSE(work.IsRunning());
    EXPECT_EQ(raised, (std::vector<std::string>{"tellStoryStarted", "startUiFade", "tellStoryFinished"}));
    EXPECT_EQ(director->state(), engine::PlayState::Paused) << "nothing played";
    EXPECT_EQ(objective->progressCount, 1);
    // The index moves on even though nothing was played, so the next ask would tell the second
    // story.
    EXPECT_EQ(objective->storyIndex, 1);
}

TEST_F(TellStoryTest, WithoutStoriesTheObjectiveLogsAndNeverAsks) {
    engine::LogCapture log;
    // A list holding one null entry counts as having no stories. The check happens at the start of
    // the shift, so replacing the list after SetUp is early enough.
    objective->cinematics = {nullptr};
    StartOfShift();
    EXPECT_EQ(log.Count(engine::LogType::Error, "TellStoryObjective 'Teller': cinematics"), 1);
    // 3900 lies past all three times at which an ask would have come.
    UntilLevelTime(3900);
    EXPECT_FALSE(objective->IsAskingToTellStory());
}

TEST_F(TellStoryTest, TheFaderRestartsFromItsStartAlphaOnANewEvent) {
    engine::SceneObject* panel = engine::SceneObject::Create("Panel");
    // The alpha is set before the fader is added, because the fader takes its original alpha from
    // the group when it is created.
    panel->AddComponent<engine::CanvasGroup>()->alpha = 0.8f;
    auto* fader = panel->AddComponent<TellStoryUIFader>();
    auto* group = panel->GetComponent<engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(fader->originalAlpha, 0.8f);

    Events().startUiFade.Invoke();
    // The event alone leaves the alpha at the fade's start value; it begins to fall as frames
    // pass.
    EXPECT_FLOAT_EQ(group->alpha, 0.8f);
    Frames(5);  // 100 ms of 500
    EXPECT_LT(group->alpha, 0.8f);
    EXPECT_GT(group->alpha, 0.0f);
    Events().tellStoryFinished.Invoke();
    EXPECT_FLOAT_EQ(group->alpha, 0.0f)
        << "the fade in starts from its own start, not where the fade out was";
    // 30 frames are 600 ms, enough to outlast the 500 ms fade and settle at the original alpha.
    Frames(30);
    EXPECT_FLOAT_EQ(group->alpha, 0.8f);

    engine::LogCapture log;
    fader->debug = true;
    Events().startUiFade.Invoke();
    EXPECT_TRUE(log.Contains("<color=magenta>Fade </color>Panel 0.8"));
}

}  // namespace
