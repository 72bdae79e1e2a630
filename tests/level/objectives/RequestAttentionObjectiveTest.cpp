/*
 * Checks an objective whose attention drains with the level clock, fails at 0 and succeeds if some
 * is left when the level ends. Started builds the asking character and begins the shift; the tests
 * then move the clock to points just before and after each expected change. A tap freezes the
 * attention, and the work, which the tests start themselves, refills it and begins a new drain
 * with its own pause.
 */
#include <gtest/gtest.h>

#include "ObjectiveFixture.h"
#include "app/effects/WorkGauge.h"
#include "characters/Character.h"
#include "characters/FacialExpression.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "level/objectives/RequestAttentionObjective.h"
#include "story/cinematics/CinematicCharacter.h"

namespace {

// Default drain (1 s pause, 10 s to empty) on the fixture's 20 ms level-clock frames.
class RequestAttentionObjectiveTest : public ObjectiveFixture {
protected:
    // A gauge template has to exist before this call if the test wants a work gauge, because the
    // shift is already started on return.
    RequestAttentionObjective* Started() {
        engine::SceneObject* asking = engine::SceneObject::Create("Receiver");
        asking->AddComponent<Character>();
        auto* objective = MakeObjective<RequestAttentionObjective>();
        objective->receiver = asking->AddComponent<CinematicCharacter>();
        objective->workAnimation.duration = 2000;
        Events().objectiveClicked.AddListener(KTN::Listener::Of([this](BaseObjective* const&) { ++clicked; }),
                                              &raised);
        StartOfShift();
        return objective;
    }
    int clicked = 0;
};

TEST_F(RequestAttentionObjectiveTest, UntouchedAttentionDrainsAfterAPauseAndFails) {
    auto* objective = Started();
    UntilLevelTime(1000);
    EXPECT_FLOAT_EQ(objective->Attention(), 1.0f);
    UntilLevelTime(6000);
    // After the pause of 1000 ms, 5000 of the 10000 ms have drained: 1 - 5000 / 10000 = 0.5.
    // Attention is gone at 11000, so 10800 still leaves about 0.02.
    EXPECT_NEAR(objective->Attention(), 0.5f, 0.01f);
    EXPECT_NEAR(objective->receiver->currentAttention, 0.5f, 0.01f);
    UntilLevelTime(10800);
    EXPECT_FALSE(objective->IsFinished());
    UntilLevelTime(11000);
    Frames(1);
    EXPECT_TRUE(objective->IsFinished());
    EXPECT_FALSE(objective->IsSuccessfull());
    EXPECT_FLOAT_EQ(objective->Attention(), 0.0f);
    Events().levelFinished.Invoke();
    EXPECT_FALSE(objective->IsSuccessfull()) << "a failure stays";
}

// A tap at half attention freezes it through the hero's walk and work; the work brings it back to 1,
// taps meanwhile are ignored; attention left at the end of the level succeeds.
TEST_F(RequestAttentionObjectiveTest, ATapFreezesTheAttentionUntilTheWorkRefillsIt) {
    auto* objective = Started();
    UntilLevelTime(6000);
    objective->OnClicked();
    EXPECT_EQ(clicked, 1);
    const float frozen = objective->Attention();
    EXPECT_NEAR(frozen, 0.5f, 0.01f);
    objective->OnClicked();
    EXPECT_EQ(clicked, 1) << "not draining: ignored";
    UntilLevelTime(7000);
    // The work takes 2000 ms from 7000, so it ends at about 9000. The checks at 8900 and 9100 show
    // that the refill comes at its end and not gradually.
    objective->StartRoutine(objective->Work(nullptr));
    UntilLevelTime(8900);
    EXPECT_FLOAT_EQ(objective->Attention(), frozen);
    UntilLevelTime(9100);
    EXPECT_FLOAT_EQ(objective->Attention(), 1.0f);
    EXPECT_TRUE(objective->IsLoosing());
    // The new drain pauses until about 10000, so by 12000 roughly 0.2 is gone and the objective
    // can still succeed.
    UntilLevelTime(12000);
    EXPECT_LT(objective->Attention(), 1.0f);
    Events().levelFinished.Invoke();
    EXPECT_TRUE(objective->IsSuccessfull());
}

// The gauge stands under the objective, hidden until the drain starts, shows the attention, fades out
// for the hero's work, shows again with the next drain and fades out at the end.
TEST_F(RequestAttentionObjectiveTest, TheWorkGaugeShowsTheDrainAndHidesForTheWorkAndTheEnd) {
    WorkGaugeTemplate();
    auto* objective = Started();
    engine::Ref<WorkGauge> gauge = objective->workGauge;
    ASSERT_TRUE(gauge);
    EXPECT_EQ(gauge->Canvas->GetTransform()->GetParent(), objective->GetTransform());
    EXPECT_FALSE(gauge->GetSceneObject()->ActiveSelf());
    UntilLevelTime(1100);
    EXPECT_TRUE(gauge->GetSceneObject()->ActiveSelf());
    UntilLevelTime(6000);
    EXPECT_NEAR(gauge->progressImage->fillAmount(), 0.5f, 0.01f);
    objective->OnClicked();
    objective->StartRoutine(objective->Work(nullptr));
    UntilLevelTime(7500);
    EXPECT_FALSE(gauge->GetSceneObject()->ActiveSelf()) << "faded out for the work";
    // Work started at 6000 ends at 8000 and the pause lasts until 9000, so at 8100 the gauge is
    // already full again but not yet shown.
    UntilLevelTime(8100);
    EXPECT_FLOAT_EQ(gauge->progressImage->fillAmount(), 1.0f);
    EXPECT_FALSE(gauge->GetSceneObject()->ActiveSelf()) << "hidden through the pause";
    UntilLevelTime(9100);
    EXPECT_TRUE(gauge->GetSceneObject()->ActiveSelf());
    // The second drain runs from about 9000 to 19000; 19200 is just past its end, and the next
    // check leaves more than a second for the fade.
    UntilLevelTime(19200);
    ASSERT_TRUE(objective->IsFinished());
    UntilLevelTime(20300);
    EXPECT_FLOAT_EQ(gauge->progressImage->fillAmount(), 0.0f);
    EXPECT_FALSE(gauge->GetSceneObject()->ActiveSelf()) << "faded out at the end";
    EXPECT_EQ(objective->workGauge.Get(), gauge.Get()) << "kept, not made twice";
}

TEST_F(RequestAttentionObjectiveTest, ASecondDrainStopsTheFirstWithAnErrorLine) {
    auto* objective = Started();
    engine::LogCapture log;
    // Started has already begun a drain. The second call has to replace it, as two drains at once
    // would both lower the attention.
    objective->StartLoosing();
    EXPECT_EQ(log.Count(engine::LogType::Error, "Error coroutine not stopped!"), 1);
    EXPECT_TRUE(objective->IsLoosing());
}

}  // namespace
