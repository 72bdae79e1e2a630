/*
 * Sends a hero to work on an objective and checks that a station tap made meanwhile stays queued
 * until the work is over. A click on the objective queues a walk and then the work state, and
 * stepping frames carries the hero through both. The objective notes when its Work starts and
 * ends, and the event log recorded from the start gives the order in which it all happened.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/HeroFixture.h"
#include "characters/MoveToState.h"
#include "engine/TypeRegistry.h"
#include "level/BaseObjective.h"
#include "level/WorkOnObjectiveState.h"
#include "level/clock/WaitForLevelTime.h"

namespace {

// An objective the hero works on for `workTime` level milliseconds.
class WorkedObjective : public BaseObjective {
public:
    ENGINE_TYPE(WorkedObjective, BaseObjective)
    int MaxCount() const override { return 1; }
    ParamList CreateStateParams() override { return {std::make_shared<WorkOnObjectiveStateParam>(this)}; }
    engine::Routine Work(CharacterBehaviour* /*character*/) override {
        // Counted before the wait, so a test can see that Work has begun while it is still
        // running.
        ++works;
        co_await KTN::WaitForDurationInLevel(workTime);
        // Stays at -1 until the wait is over, so a later value proves that Work ran to its end.
        worked = LevelScheduler::levelTime();
    }
    int workTime = 1500;
    int works = 0;
    int worked = -1;
};

class WorkOnObjectiveTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        engine::TypeRegistry::Global().Register<WorkedObjective>();
        engine::SceneObject* object = engine::SceneObject::Create("Objective");
        object->GetTransform()->SetPosition(projection->ScreenToWorld({4, 5}));
        objective = object->AddComponent<WorkedObjective>();
        // Far below workTime, so a state that ended with its animation would leave worked at -1
        // and fail the test.
        objective->workAnimation.duration = 300;
        AnchorPoint point;
        point.screenOffset = {-1, 0};
        objective->heroPoints.Add(objective, point, "heroPoints");
    }
    WorkedObjective* objective = nullptr;
};

TEST_F(WorkOnObjectiveTest, ATapQueuedDuringTheWorkWaitsUntilTheObjectivesWorkEnds) {
    RecordHeroEvents();
    KTN::GameEventSystem::Events().objectiveClicked.Invoke(objective);
    ASSERT_EQ(hero->StateQueueCount(), 2) << "a walk and the work";
    // The frame limit turns a walk that never arrives into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 500 && !Is<WorkOnObjectiveState>(); ++i) Frames(1);
    ASSERT_TRUE(Is<WorkOnObjectiveState>());
    EXPECT_EQ(objective->works, 1);

    // A station tap meanwhile: queued behind the work, which goes on to the end of the objective's Work.
    Station* station = OccupiedStation("Massage", {8, 5});
    station->OnClicked();
    Frames(10);
    EXPECT_TRUE(Is<WorkOnObjectiveState>());
    for (int i = 0; i < 200 && Is<WorkOnObjectiveState>(); ++i) Frames(1);
    // At least, not equal: the wait is checked once a frame and can end a little past its time.
    EXPECT_GE(objective->worked, workStartedAt + objective->workTime);
    EXPECT_TRUE(Is<MoveToState>());

    ASSERT_GT(UntilIdle(), 0);
    const std::vector<std::string> expected = {"heroStartsMoving",  "heroArrivedAtDestination",
                                               "heroArrivdAtPoint", "heroStoppedMoving",
                                               "workStarting",      "workFinished",
                                               "heroStartsMoving"};
    ASSERT_GE(eventLog.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(eventLog.begin(), eventLog.begin() + 7), expected);
    EXPECT_EQ(objective->works, 1);
}

}  // namespace
