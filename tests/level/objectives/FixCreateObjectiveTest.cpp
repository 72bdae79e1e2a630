/*
 * Checks an objective that the hero repairs by working on it in stints, while one of several stage
 * objects shows how far the work has come. The helper Ready takes the objective through the start
 * of the shift to the point where it accepts taps. The tests then run the Work routine by hand,
 * stopping and restarting it, or set the stage directly. Work time adds up in 20 ms frames and
 * drives both the stage and the gauge.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObjectiveFixture.h"
#include "app/effects/WorkGauge.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/Transform.h"
#include "level/objectives/FixCreateObjective.h"

namespace {

// Five stages, 10000 game ms of work, ready 1300 level ms into the shift.
class FixCreateObjectiveTest : public ObjectiveFixture {
protected:
    // The tap right after the start must not raise objectiveClicked. Waiting until 1400 passes the
    // ready time with some margin, so callers get an objective that takes taps and a click count
    // still at 0.
    FixCreateObjective* Ready() {
        auto* objective = MakeObjective<FixCreateObjective>();
        for (int i = 0; i < 5; ++i)
            objective->states.push_back(engine::SceneObject::Create("Stage" + std::to_string(i)));
        Events().objectiveClicked.AddListener(KTN::Listener::Of([this](BaseObjective* const&) { ++clicked; }),
                                              &raised);
        StartOfShift();
        objective->Clicked();
        EXPECT_EQ(clicked, 0) << "not ready yet";
        UntilLevelTime(1400);
        EXPECT_TRUE(objective->balloonReady);
        return objective;
    }
    // Gives the index of the only active stage, -1 when none is active and -2 when several are. A
    // match with an expected index therefore also proves that the other stages are off.
    int Stage(const FixCreateObjective* objective) const {
        int active = -1;
        for (size_t i = 0; i < objective->states.size(); ++i)
            if (objective->states[i]->ActiveSelf()) active = active == -1 ? static_cast<int>(i) : -2;
        return active;
    }
    // Counts the objectiveClicked events, which are raised only for taps that the objective
    // accepts.
    int clicked = 0;
};

// 4000 then 6000 game ms complete the 10000 without starting over; stage k shows from k/4 on. The
// work gauge, made at the first work under the objective at its depth, keeps its fill between stints
// and goes at completion.
TEST_F(FixCreateObjectiveTest, TwoStintsOfWorkAddUpAndTheStagesFollowTheProgress) {
    WorkGaugeTemplate();
    auto* objective = Ready();
    // The objective's depth of 3 differs from the gauge's 0.5, so the checks below can tell that x
    // and y come from the objective and z from its own setting.
    objective->GetTransform()->SetPosition(glm::vec3(1.0f, 2.0f, 3.0f));
    objective->gaugeWorldZPosition = 0.5f;
    EXPECT_EQ(Stage(objective), 0);
    EXPECT_FALSE(objective->workGauge) << "none before the first work";
    // The routine runs up to its first wait at once, so the gauge is already there with an empty
    // ring before any frame has passed.
    engine::RoutineHandle stint = objective->StartRoutine(objective->Work(nullptr));
    engine::Ref<WorkGauge> gauge = objective->workGauge;
    ASSERT_TRUE(gauge);
    EXPECT_EQ(gauge->Canvas->GetTransform()->GetParent(), objective->GetTransform());
    const glm::vec3 at = gauge->GetTransform()->GetPosition();
    EXPECT_FLOAT_EQ(at.x, 1.0f);
    EXPECT_FLOAT_EQ(at.y, 2.0f);
    EXPECT_FLOAT_EQ(at.z, 0.5f);
    EXPECT_FLOAT_EQ(gauge->progressImage->fillAmount(), 0.0f);
    Frames(200);
    // The stint is broken off after 200 frames, 4000 ms. Progress 0.4 lies between 1/4 and 2/4,
    // hence stage 1.
    objective->StopRoutine(stint);
    EXPECT_EQ(objective->workedTime, 4000);
    EXPECT_EQ(Stage(objective), 1);
    Frames(100);
    EXPECT_EQ(objective->workedTime, 4000) << "the work stays between stints";
    objective->StartRoutine(objective->Work(nullptr));
    Frames(26);
    EXPECT_EQ(objective->workedTime, 4520);
    EXPECT_EQ(objective->workGauge.Get(), gauge.Get()) << "the same gauge";
    EXPECT_FLOAT_EQ(gauge->progressImage->fillAmount(), 0.452f);
    std::vector<int> stages;
    // From 4520 the remaining 5480 ms take 274 frames, so the limit of 300 only matters if the
    // work never ends. A stage is noted when it changes, which shows that none is skipped or shown
    // twice.
    for (int i = 0; i < 300 && !objective->IsFinished(); ++i) {
        Frames(1);
        const int stage = Stage(objective);
        if (stages.empty() || stages.back() != stage) stages.push_back(stage);
        // These two frames surround the step to stage 3: 0.748 times 4 is 2.992, still stage 2,
        // while 0.75 times 4 is exactly 3.
        if (objective->workedTime == 7480) {
            EXPECT_EQ(stage, 2);
        }
        if (objective->workedTime == 7500) {
            EXPECT_EQ(stage, 3);
        }
    }
    EXPECT_EQ(stages, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(objective->workedTime, 10000);
    EXPECT_TRUE(objective->IsSuccessfull());
    EXPECT_FALSE(gauge) << "the gauge goes at completion";

    objective->Clicked();
    EXPECT_EQ(clicked, 0) << "a tap after completion sends nobody";
}

TEST_F(FixCreateObjectiveTest, StagesOutsideTheListAndRepeatsAreIgnored) {
    auto* objective = Ready();
    objective->Clicked();
    EXPECT_EQ(clicked, 1);
    // The five stages have indices 0 to 4, so both values are out of range and the stage shown
    // before must stay.
    objective->currentState(7);
    objective->currentState(-1);
    EXPECT_EQ(Stage(objective), 0);
    objective->currentState(3);
    EXPECT_EQ(Stage(objective), 3);
    EXPECT_EQ(objective->CreateStateParams().size(), 1u);
}

}  // namespace
