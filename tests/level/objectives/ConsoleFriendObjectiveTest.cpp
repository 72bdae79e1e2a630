/*
 * Plays out the contentment of a waiting friend, held in fillAmount between 0 and 1.
 * CustomerArrivedAtPoint starts a delayed drain, Clicked freezes it while the hero is on the way,
 * and the Work routine, started here by the test itself, fills it again. A drained gauge fails the
 * objective, while the end of the shift makes it succeed. The tests count in frames, so the waits
 * have to match the frame length.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ObjectiveFixture.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/FacialExpression.h"
#include "characters/IdleState.h"
#include "characters/ParamForState.h"
#include "engine/Log.h"
#include "level/objectives/ConsoleFriendObjective.h"

namespace {

// A friend already seated (made by the test, so no template is instantiated) and an objective whose
// drain waits 100 level ms after the friend's arrival.
class ConsoleFriendTest : public ObjectiveFixture {
protected:
    void SetUp() override {
        ObjectiveFixture::SetUp();
        engine::SceneObject* object = engine::SceneObject::Create("Friend");
        object->AddComponent<Character>();
        friendCustomer = object->AddComponent<Customer>();
        objective = MakeObjective<ConsoleFriendObjective>("Console");
        objective->dropTimeDelay = 100;
        objective->gauge = GaugeTemplate();
        objective->friendCharacter = friendCustomer;
        {
            // The friend is set directly and the template left out, so this message is expected;
            // it is captured and checked before the arrival is reported.
            engine::LogCapture log;
            StartOfShift();
            EXPECT_TRUE(log.Contains("ConsoleFriendObjective 'Console': friendTemplate is not set"));
        }
        // The friend does not walk in these tests, so the arrival that starts the drain's delay is
        // reported by hand.
        objective->CustomerArrivedAtPoint(friendCustomer);
    }
    void UntilDropping() {
        // The limit of 100 frames makes a drain that does not start fail the check instead of
        // looping forever. A failed ASSERT leaves only this helper, and the calling test goes on.
        for (int i = 0; i < 100 && !objective->dropping; ++i) Frames(1);
        ASSERT_TRUE(objective->dropping);
    }
    // Game seconds in frames of 20 ms.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    Customer* friendCustomer = nullptr;
    ConsoleFriendObjective* objective = nullptr;
};

TEST_F(ConsoleFriendTest, AFullGaugeDrainsInTenSecondsAndTheFriendLeavesUnhappy) {
    // Three frames are 60 ms, still inside the delay of 100.
    Frames(3);
    EXPECT_FALSE(objective->dropping) << "the drain waits dropTimeDelay after the arrival";
    UntilDropping();
    // The gauge loses a tenth per second, or 0.002 a frame, so 9.9 s leave about 0.01; the
    // tolerance of 0.005 allows for two frames. The 0.2 s that follow go past the tenth second,
    // and the amount stops at 0 instead of falling below it.
    Seconds(9.9f);
    EXPECT_NEAR(objective->fillAmount, 0.01f, 0.005f);
    EXPECT_NEAR(objective->Gauge()->Progress(), objective->fillAmount, 1e-6f);
    EXPECT_FALSE(objective->IsFinished());
    Seconds(0.2f);
    EXPECT_TRUE(objective->IsFinished());
    EXPECT_FALSE(objective->IsSuccessfull());
    EXPECT_FLOAT_EQ(objective->fillAmount, 0.0f);
}

TEST_F(ConsoleFriendTest, ATapFreezesTheDrainUntilTheVisitWhichFillsItAfterOneSecond) {
    UntilDropping();
    Seconds(2.0f);
    objective->Clicked();
    EXPECT_TRUE(objective->heroMoving);
    const float frozen = objective->fillAmount;
    // Five seconds of draining would have cost 0.5, so an unchanged amount shows the freeze.
    Seconds(5.0f);
    EXPECT_FLOAT_EQ(objective->fillAmount, frozen) << "the hero is on the way";

    engine::RoutineHandle visit = objective->StartRoutine(objective->Work(friendCustomer));
    // The gauge is already full halfway through, so the visit fills it early and not on its last
    // frame. Another 0.52 s brings the total to 1.02 s, one frame past the visit's length.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(objective->fillAmount, 1.0f);
    EXPECT_TRUE(visit.IsRunning());
    Seconds(0.52f);
    EXPECT_FALSE(visit.IsRunning()) << "a visit lasts 1000 game ms";
    EXPECT_FALSE(objective->dropping);
    UntilDropping();
    objective->Clicked();
    EXPECT_FALSE(objective->heroMoving) << "a tap on a full gauge is ignored";
    // Two frames of draining bring the gauge just below full, and from then on a tap is accepted.
    Frames(2);
    objective->Clicked();
    objective->Clicked();  // taps while the hero is on the way change nothing
    EXPECT_TRUE(objective->heroMoving);

    // An interrupted visit: the player queued another action, so the drain restarts at once from full.
    visit = objective->StartRoutine(objective->Work(friendCustomer));
    friendCustomer->EnqueueStateParam(std::make_shared<ParamForState<IdleState>>());
    friendCustomer->EnqueueStateParam(std::make_shared<ParamForState<IdleState>>());
    Frames(1);
    EXPECT_FALSE(visit.IsRunning());
    // A visit that runs to its end leaves `dropping` false for a while, as above; an interrupted
    // one sets it in the same frame.
    EXPECT_TRUE(objective->dropping);
    Frames(1);
    EXPECT_LT(objective->fillAmount, 1.0f);
    EXPECT_GT(objective->fillAmount, 0.99f);
}

TEST_F(ConsoleFriendTest, TwoExpressionsBelowTheContentmentAlternate) {
    FacialExpression content, pleased, sad;
    // At 0.5 the entries at 0.2 and 0.1 qualify and 0.9 does not. The face already shown is passed
    // over in favour of the other, so three calls give content, pleased and content.
    objective->facialExpressionInfos = {{0.2f, &content}, {0.1f, &pleased}, {0.9f, &sad}};
    objective->currentFacialExpression = nullptr;
    objective->UpdateFacialExpression(0.5f);
    EXPECT_EQ(objective->currentFacialExpression, &content);
    objective->UpdateFacialExpression(0.5f);
    EXPECT_EQ(objective->currentFacialExpression, &pleased);
    objective->UpdateFacialExpression(0.5f);
    EXPECT_EQ(objective->currentFacialExpression, &content);
    objective->UpdateFacialExpression(0.05f);
    EXPECT_EQ(objective->currentFacialExpression, &content) << "nothing below 0.05: the face stays";
}

TEST_F(ConsoleFriendTest, TheEndOfTheShiftSucceedsHoweverLowTheContentment) {
    UntilDropping();
    // After 9.5 s about 0.05 is left, so the objective is close to failing but still running when
    // the shift ends.
    Seconds(9.5f);
    ASSERT_FALSE(objective->IsFinished());
    Events().endOfShift.Invoke();
    EXPECT_TRUE(objective->IsFinished());
    EXPECT_TRUE(objective->IsSuccessfull());
    objective->Clicked();
    EXPECT_FALSE(objective->heroMoving) << "taps after the end are ignored";
}

}  // namespace
