#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <string>
#include <typeinfo>
#include <vector>

#include "../../characters/WalkingFixture.h"
#include "ObjectiveFixture.h"
#include "app/ui/Pointable.h"
#include "engine/Log.h"
#include "level/objectives/StayAlertObjective.h"
#include "story/cinematics/CinematicCharacter.h"

namespace {

using Objective = StayAlertObjective;

// A runner at screen (2, 2) on the floor with its desk, speed 3; it waits 1 s before each escape and
// talks for 1 s; the hero's work lasts 500 level ms. The escape path is given in screen points.
class StayAlertObjectiveTest : public ObjectiveFixture {
protected:
    void SetUp() override {
        ObjectiveFixture::SetUp();
        projection = MakeShiftCamera();
        BuildFloorWithDesk();
        Events().stayAlertRunAway.AddListener(KTN::Listener::Of([this] { ++runAways; }), &raised);
    }
    Objective* Make(const std::vector<glm::vec2>& path, int maxCount) {
        auto* objective = MakeObjective<Objective>();
        objective->character = MakeCharacterAt<CinematicCharacter>(projection, "Runner", {2.0f, 2.0f});
        objective->maxCount = maxCount;
        objective->waitingToRunAnimation.duration = 1000;
        objective->talkToHeroAnimation.duration = 1000;
        objective->workAnimation.duration = 500;
        for (size_t i = 0; i < path.size(); ++i)
            objective->gotoTarget.Add(objective, AnchorPoint(), "gotoTarget");
        for (size_t i = 0; i < path.size(); ++i) {
            AnchorPoint& point = objective->gotoTarget.anchor->points[i];
            point.ScreenPosition(path[i]);
            point.WorldPosition(projection->ScreenToWorld(path[i]));
            point.NavMeshPosition(projection->ScreenToNavmesh(path[i]));
        }
        return objective;
    }
    template <class State>
    static bool In(const Objective* objective) {
        const auto* current = objective->CurrentState();
        return current != nullptr && typeid(*current) == typeid(State);
    }
    static glm::vec2 Screen(const Objective* objective) {
        const glm::vec3 at = objective->character->GetTransform()->GetPosition();
        return {at.x, at.y};
    }
    // Steps frames until the objective's machine is in the state; false after `most` frames.
    template <class State>
    bool Until(const Objective* objective, int most = 1000) {
        for (int i = 0; i < most && !In<State>(objective); ++i) Frames(1);
        return In<State>(objective);
    }
    // From a running escape: a tap, then the hero's work; the talk starts.
    void CatchAndWork(Objective* objective) {
        objective->OnClicked();
        ASSERT_TRUE(Until<Objective::WaitForHeroState>(objective, 10));
        objective->StartRoutine(objective->Work(nullptr));
        ASSERT_TRUE(Until<Objective::TalkToHeroState>(objective, 10));
    }

    PlaneProj* projection = nullptr;
    int runAways = 0;
};

// Wait, escape, tap, wait for the hero however long, talk while he works, walk back and wait again. The
// first return of three reports 1/3 over a previous progress of 1: every event from 1/3 below 1 fires.
TEST_F(StayAlertObjectiveTest, ACaughtRunnerTalksWalksBackAndTheFirstReturnFiresTheEventsFromItsRatio) {
    auto* objective = Make({{2.0f, 8.0f}, {8.0f, 8.0f}}, 3);
    std::vector<size_t> fired;
    for (float percentage : {0.2f, 0.4f, 0.9f, 1.0f}) {
        const size_t index = objective->progressEvents.size();
        objective->progressEvents.emplace_back().percentage = percentage;
        objective->progressEvents.back().OnReachedPercentage.AddListener(
            [&fired, index] { fired.push_back(index); });
    }
    auto* hitbox = engine::SceneObject::Create("Hitbox", objective->character->GetTransform())
                       ->AddComponent<KTN::DynamicPointable>();
    StartOfShift();
    EXPECT_EQ(objective->pointable.Get(), hitbox);
    EXPECT_FALSE(hitbox->IsEnabled());
    const glm::vec2 start = Screen(objective);
    EXPECT_TRUE(In<Objective::WaitToRunState>(objective));
    UntilLevelTime(900);
    EXPECT_TRUE(In<Objective::WaitToRunState>(objective));
    EXPECT_EQ(runAways, 0);
    ASSERT_TRUE(Until<Objective::RunAwayState>(objective, 30));
    EXPECT_EQ(runAways, 1);
    Frames(40);
    glm::vec2 caught = Screen(objective);
    EXPECT_NEAR(caught.x, 2.0f, 0.01f);
    EXPECT_GT(caught.y, 3.0f);
    EXPECT_LT(caught.y, 8.0f);

    EXPECT_TRUE(hitbox->IsEnabled()) << "tappable while it runs";
    Events().objectiveClicked.Invoke(MakeObjective<StepsObjective>("Other"));
    Frames(1);
    EXPECT_TRUE(In<Objective::RunAwayState>(objective)) << "another objective's click";
    caught = Screen(objective);
    objective->OnClicked();
    ASSERT_TRUE(Until<Objective::WaitForHeroState>(objective, 10));
    EXPECT_FALSE(hitbox->IsEnabled());
    Frames(500);
    EXPECT_TRUE(In<Objective::WaitForHeroState>(objective)) << "waits for the hero however long";
    EXPECT_FLOAT_EQ(Screen(objective).y, caught.y);
    objective->StartRoutine(objective->Work(nullptr));
    ASSERT_TRUE(Until<Objective::TalkToHeroState>(objective, 10));
    EXPECT_EQ(objective->Count(), 0);
    ASSERT_TRUE(Until<Objective::GoBackState>(objective, 100));
    EXPECT_EQ(objective->Count(), 1);
    std::sort(fired.begin(), fired.end());
    EXPECT_EQ(fired, (std::vector<size_t>{1, 2}));
    ASSERT_TRUE(Until<Objective::WaitToRunState>(objective, 200));
    EXPECT_NEAR(Screen(objective).x, start.x, 0.01f);
    EXPECT_NEAR(Screen(objective).y, start.y, 0.01f);
    EXPECT_FALSE(objective->IsFinished());
    ASSERT_TRUE(Until<Objective::RunAwayState>(objective, 60)) << "the next cycle";
    EXPECT_EQ(runAways, 2);
}

// maxCount 1: the first return succeeds; the runner walks back and rests for good.
TEST_F(StayAlertObjectiveTest, TheLastReturnSucceedsAndTheRunnerRests) {
    auto* objective = Make({{2.0f, 8.0f}}, 1);
    StartOfShift();
    ASSERT_TRUE(Until<Objective::RunAwayState>(objective, 60));
    Frames(20);
    CatchAndWork(objective);
    ASSERT_TRUE(Until<Objective::GoToRestState>(objective, 100));
    EXPECT_TRUE(objective->IsSuccessfull());
    ASSERT_TRUE(Until<Objective::RestState>(objective, 200));
    Frames(1000);
    EXPECT_TRUE(In<Objective::RestState>(objective));
    EXPECT_EQ(runAways, 1);
    objective->OnClicked();
    EXPECT_TRUE(In<Objective::RestState>(objective)) << "a tap after the end is ignored";
}

// A path of one point: arriving there fails at once, hides the runner and drops the machine.
TEST_F(StayAlertObjectiveTest, ReachingTheLastEscapePointFailsAndHidesTheRunner) {
    auto* objective = Make({{2.0f, 8.0f}}, 2);
    StartOfShift();
    ASSERT_TRUE(Until<Objective::RunAwayState>(objective, 60));
    for (int i = 0; i < 200 && !objective->IsFinished(); ++i) Frames(1);
    EXPECT_TRUE(objective->IsFinished());
    EXPECT_FALSE(objective->IsSuccessfull());
    EXPECT_EQ(objective->CurrentState(), nullptr);
    EXPECT_FALSE(objective->character->GetSceneObject()->ActiveSelf());
    EXPECT_NEAR(Screen(objective).y, 8.0f, 0.01f);
    engine::DestroyImmediate(objective->GetSceneObject());
    Events().objectiveClicked.Invoke(MakeObjective<StepsObjective>("Other"));
    Frames(10);
}

// A held level clock holds the wait before the escape and the walk.
TEST_F(StayAlertObjectiveTest, AHeldLevelClockHoldsWaitsAndWalks) {
    auto* objective = Make({{2.0f, 8.0f}, {8.0f, 8.0f}}, 2);
    StartOfShift();
    UntilLevelTime(500);
    scheduler->PausedInUi = true;
    Frames(200);
    EXPECT_TRUE(In<Objective::WaitToRunState>(objective));
    scheduler->PausedInUi = false;
    ASSERT_TRUE(Until<Objective::RunAwayState>(objective, 60));
    Frames(10);
    scheduler->PausedInUi = true;
    Frames(1);
    const glm::vec2 held = Screen(objective);
    Frames(200);
    EXPECT_FLOAT_EQ(Screen(objective).y, held.y);
    EXPECT_TRUE(In<Objective::RunAwayState>(objective));
    scheduler->PausedInUi = false;
    Frames(5);
    EXPECT_GT(Screen(objective).y, held.y);
}

// Without a runner or escape points nothing runs; maxCount below 1 counts as 1; each says so.
TEST_F(StayAlertObjectiveTest, BadSettingsAreErrorLines) {
    struct Case {
        const char* name;
        bool runner;
        std::vector<glm::vec2> path;
        int maxCount;
        const char* error;
        bool runs;
    };
    const std::vector<Case> cases = {
        {"no runner", false, {{2.0f, 8.0f}}, 1, "Objective: StayAlertObjective has no character", false},
        {"no points", true, {}, 1, "Objective: StayAlertObjective has no escape points in gotoTarget", false},
        {"maxCount 0",
         true,
         {{2.0f, 8.0f}},
         0,
         "Objective: StayAlertObjective maxCount 0 is below 1, 1 is used",
         true},
    };
    for (const Case& c : cases) {
        auto* objective = Make(c.path, c.maxCount);
        if (!c.runner) objective->character.Reset();
        engine::LogCapture log;
        objective->Initialize();
        EXPECT_EQ(log.Count(engine::LogType::Error, c.error), 1) << c.name;
        EXPECT_EQ(objective->CurrentState() != nullptr, c.runs) << c.name;
        engine::DestroyImmediate(objective->GetSceneObject());
    }
}

// A change asked while the machine is advanced is an error line and happens all the same.
TEST_F(StayAlertObjectiveTest, AChangeWhileInUpdateIsAnErrorLineAndStillHappens) {
    auto* objective = Make({{2.0f, 8.0f}, {8.0f, 8.0f}}, 2);
    StartOfShift();
    engine::LogCapture log;
    objective->inupdate = true;
    objective->RunAway();
    objective->inupdate = false;
    EXPECT_EQ(log.Count(engine::LogType::Error, "Changeing state RunAwayState while in update"), 1);
    EXPECT_TRUE(In<Objective::RunAwayState>(objective));
}

}  // namespace
