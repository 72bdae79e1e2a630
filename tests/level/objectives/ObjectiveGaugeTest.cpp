/*
 * Opens gauges for small test objectives and follows them through progress, glow, description,
 * pause, tutorial and closing, then checks the objective balloon. The tests act through the
 * objective, the gauge or the global game events, step frames of 20 ms, and read back fill
 * amounts, glow alpha, active flags and animator triggers. Because the events are global, frame
 * counts and the order of the calls decide what a check proves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObjectiveFixture.h"
#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "level/hints/UITutorialBalloon.h"
#include "level/objectives/ObjectiveBallon.h"
#include "level/objectives/ObjectiveGaugeActivator.h"
#include "minigames/core/MiniGame.h"

namespace {

// `objective` points at the one made by the latest `Opened` call. Earlier objectives are not
// destroyed by a new call; only the pointer moves on.
class ObjectiveGaugeTest : public ObjectiveFixture {
protected:
    // An objective of that many steps, initialised with a gauge from the template.
    ObjectiveGauge* Opened(int steps, bool showProgress = true, float minFill = 0.0f) {
        // Steps, progress flag and fill limits are set before Initialize, since that call opens
        // the gauge that is returned.
        objective = MakeObjective<StepsObjective>();
        objective->steps = steps;
        objective->showProgress = showProgress;
        ObjectiveGauge* gaugeTemplate = GaugeTemplate();
        // The same share is kept free at both ends: 0.1 leaves the fill running from 0.1 to 0.9,
        // which is 36 degrees off either end of the ring.
        gaugeTemplate->minFillAmount = minFill;
        gaugeTemplate->maxFillAmount = 1.0f - minFill;
        gaugeTemplate->fillTipOffset = 0.0f;
        objective->gauge = gaugeTemplate;
        objective->Initialize();
        return objective->Gauge();
    }
    // Steps the frames and answers whether the outer glow lit up meanwhile.
    bool GlowsWithin(ObjectiveGauge* gauge, float seconds) {
        bool lit = false;
        // Adding 0.5 rounds to the nearest frame, so 1.5 s gives 75 frames even if the float
        // division lands just below. The loop does not stop at the first glow: the full time
        // passes either way, and later checks count on that.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            Frames(1);
            lit = lit || gauge->glowColor.a > 0.0f;
        }
        return lit;
    }
    static float ZAngle(engine::SceneObject* object) {
        // Turns an angle above 180 into its negative equal: 228 becomes -132, while 132 stays as
        // it is.
        float angle = object->GetTransform()->GetEulerAngles().z;
        return angle > 180.0f ? angle - 360.0f : angle;
    }

    StepsObjective* objective = nullptr;
};

TEST_F(ObjectiveGaugeTest, BracketsCutTheUsableRingIntoTheSteps) {
    // A single step has nothing to divide, so even the template's own bracket is hidden.
    ObjectiveGauge* one = Opened(1);
    ASSERT_NE(one, nullptr);
    EXPECT_FALSE(one->bracket->ActiveSelf());

    // With 36 degrees kept free at each end, three steps of 96 degrees: brackets at 132 and 228.
    ObjectiveGauge* three = Opened(3, true, 0.1f);
    engine::Transform* parent = three->bracket->GetTransform()->GetParent();
    std::vector<float> angles;
    // Searching backwards from position 0 can match only at the start of the name, so this is a
    // prefix test that takes in the bracket and its copies. Three steps need two dividers.
    for (engine::Transform* child : parent->Children())
        if (child->GetSceneObject()->GetName().rfind("Bracket", 0) == 0 &&
            child->GetSceneObject()->ActiveSelf())
            angles.push_back(ZAngle(child->GetSceneObject()));
    ASSERT_EQ(angles.size(), 2u);
    EXPECT_NEAR(angles[0], -132.0f, 1e-3f);
    EXPECT_NEAR(angles[1], 132.0f, 1e-3f) << "-228 degrees";

    // More steps than the ring shows (bad content): one error line, no brackets, no flood of copies.
    engine::LogCapture log;
    ObjectiveGauge* many = Opened(2000000000);
    EXPECT_EQ(log.Count(engine::LogType::Error, "2000000000 steps are more than the ring shows"), 1);
    EXPECT_FALSE(many->bracket->ActiveSelf());
    // Ring, Icon, Result, Glow, Description, Tip and Bracket make seven; a single bracket copy
    // would make eight.
    EXPECT_EQ(many->bracket->GetTransform()->GetParent()->Children().size(), 7u)
        << "the template's own parts";
}

TEST_F(ObjectiveGaugeTest, WithoutProgressTheRingShowsFullThenFullOrEmptyAtTheEnd) {
    for (bool success : {true, false}) {
        // Each pass ends its objective, so the next one needs a new one.
        ObjectiveGauge* gauge = Opened(3, false);
        ASSERT_NE(gauge, nullptr);
        EXPECT_FLOAT_EQ(gauge->progressImage->fillAmount(), 1.0f);
        objective->End(success);
        // With progress hidden, the fill at the end tells the outcome and not the steps done, of
        // which there are none here.
        EXPECT_FLOAT_EQ(gauge->progressImage->fillAmount(), success ? 1.0f : 0.0f);
        EXPECT_TRUE(gauge->resultImage->IsEnabled());
        EXPECT_TRUE(Trigger(gauge, "result"));
    }
    // Steps shown: the fill follows the progress and the tip shows only above 0.
    ObjectiveGauge* gauge = Opened(4);
    // The free share is 0 here, so progress and fill amount are the same number.
    EXPECT_FLOAT_EQ(gauge->progressImage->fillAmount(), 0.0f);
    EXPECT_FALSE(gauge->fillTip->GetSceneObject()->ActiveSelf());
    gauge->SetProgress(0.5f);
    EXPECT_FLOAT_EQ(gauge->progressImage->fillAmount(), 0.5f);
    EXPECT_TRUE(gauge->fillTip->GetSceneObject()->ActiveSelf());
}

TEST_F(ObjectiveGaugeTest, GlowsOnSpacedProgressAndEverySevenSecondsOfARunningShift) {
    Frames(5);  // the gauge opens once game time runs
    ObjectiveGauge* gauge = Opened(3);
    ASSERT_NE(gauge, nullptr);
    // Does two jobs: opening alone lights no glow, and the quiet 1.5 s is the gap that lets the
    // next progress glow.
    EXPECT_FALSE(GlowsWithin(gauge, 1.5f));
    gauge->SetProgress(0.3f);
    EXPECT_FLOAT_EQ(gauge->glowColor.a, 1.0f) << "1.5 s after the last update";
    // Half a second lets the first glow fade part of the way. A new one would put the alpha back
    // to 1, which the limit of 0.6 rules out.
    Frames(25);
    gauge->SetProgress(0.6f);
    EXPECT_LT(gauge->glowColor.a, 0.6f) << "0.5 s after the last: no new glow";
    Frames(30);
    EXPECT_EQ(gauge->glowColor.a, 0.0f);

    // Left alone, it glows 7 s after its last progress.
    EXPECT_FALSE(GlowsWithin(gauge, 6.2f));
    EXPECT_TRUE(GlowsWithin(gauge, 0.4f));
    // One second for the glow to fade out; its remains would otherwise count as a new glow below.
    Frames(50);

    // A minigame holds the level clock: no attention glow meanwhile.
    MiniGame game;
    Events().miniGameStarted.Invoke(&game);
    // Precondition for the next check: the minigame really holds the scheduler.
    ASSERT_FALSE(scheduler->ShouldUpdate());
    // Longer than the 7 s interval, so the silence can only come from the hold.
    EXPECT_FALSE(GlowsWithin(gauge, 7.5f));
    Events().miniGameFinished.Invoke(&game);
    EXPECT_TRUE(GlowsWithin(gauge, 7.0f));

    // Ended: the end's own glow, then never again.
    objective->End(true);
    EXPECT_FLOAT_EQ(gauge->glowColor.a, 1.0f);
    // 1.2 s for the end's glow to fade, then 15 s, enough for two more intervals.
    Frames(60);
    EXPECT_FALSE(GlowsWithin(gauge, 15.0f));
}

TEST_F(ObjectiveGaugeTest, TheDescriptionShowsForTenSecondsAndTheSecondTapHidesIt) {
    ObjectiveGauge* gauge = Opened(2);
    ASSERT_NE(gauge, nullptr);
    EXPECT_TRUE(Trigger(gauge, "show"));
    EXPECT_TRUE(gauge->ShowingDescriptionForAWhile());
    Frames(50);
    Events().objectveGaugeClicked.Invoke();
    // The trigger is still set a second later, so these checks can read it long after it was
    // raised.
    EXPECT_TRUE(Trigger(gauge, "show")) << "the first tap only flips the flag";
    EXPECT_FALSE(Trigger(gauge, "hide"));
    Frames(50);
    Events().objectveGaugeClicked.Invoke();
    // Hiding also takes back the pending "show", so the two triggers do not stand together.
    EXPECT_FALSE(Trigger(gauge, "show"));
    EXPECT_TRUE(Trigger(gauge, "hide"));
    EXPECT_TRUE(Trigger(gauge, "reduce"));
    EXPECT_FALSE(gauge->ShowingDescriptionForAWhile());

    // Untouched, the description goes in after its ten seconds of game time.
    ObjectiveGauge* other = Opened(2);
    // 499 frames are 9.98 s and two more make 10.02 s, which closes in on the ten seconds from
    // both sides.
    Frames(499);
    EXPECT_FALSE(Trigger(other, "hide"));
    Frames(2);
    EXPECT_TRUE(Trigger(other, "hide"));
    EXPECT_TRUE(Trigger(other, "reduce"));
}

TEST_F(ObjectiveGaugeTest, TheLevelsEndClosesTheGaugeAndAClearedLevelDestroysIt) {
    ObjectiveGauge* finished = Opened(2);
    ASSERT_NE(finished, nullptr);
    // A Ref turns false once its object is destroyed, where the raw pointer would dangle. The
    // event switches the gauge off at once; the object is gone after the next frame.
    engine::Ref<ObjectiveGauge> closed(finished);
    Events().levelFinished.Invoke();
    EXPECT_FALSE(closed->GetSceneObject()->ActiveSelf());
    Frames(1);
    EXPECT_FALSE(closed);

    engine::Ref<ObjectiveGauge> cleared(Opened(2));
    Events().onClearLevel.Invoke();
    Frames(1);
    EXPECT_FALSE(cleared);
}

TEST_F(ObjectiveGaugeTest, UnderThePauseMenuTheAlphaFollowsTheCurveWithoutCompounding) {
    // Built by hand and not through `Opened`, because the canvas group and the curve must be on
    // the template before Initialize.
    ObjectiveGauge* gaugeTemplate = GaugeTemplate();
    gaugeTemplate->GetSceneObject()->AddComponent<engine::CanvasGroup>();
    gaugeTemplate->pauseSizeChangeCurve.AddKey(0.0f, 0.0f);
    gaugeTemplate->pauseSizeChangeCurve.AddKey(1.0f, 1.0f);
    auto* owner = MakeObjective<StepsObjective>();
    owner->gauge = gaugeTemplate;
    owner->Initialize();
    engine::CanvasGroup* group = owner->Gauge()->canvasGroup.Get();
    ASSERT_NE(group, nullptr);
    Events().pauseMenuChangeSize.Invoke(0.5f);
    // Three frames at the same size tell a set alpha from a multiplied one: compounding 0.5 each
    // frame would leave 0.125.
    Frames(3);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
    Events().pauseMenuChangeSize.Invoke(1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(ObjectiveGaugeTest, TheTutorialActivatorsLeadThroughTheTwoBalloonsAndResumeTheTimeline) {
    // A gauge template with its two tutorial balloons.
    ObjectiveGauge* gaugeTemplate = GaugeTemplate();
    // The balloon hangs below the template so that it belongs to the gauge's own tree. Its `go`
    // starts inactive, so finding it active later proves that it was shown.
    auto balloon = [&](const char* name) {
        engine::SceneObject* holder = engine::SceneObject::Create(name, gaugeTemplate->GetTransform());
        auto* tutorial = holder->AddComponent<UITutorialBalloon>();
        tutorial->go = engine::SceneObject::Create(std::string(name) + "Go", holder->GetTransform());
        tutorial->go->SetActive(false);
        return tutorial;
    };
    gaugeTemplate->UiTutorialBalloon = balloon("First");
    gaugeTemplate->SecondTutorialBalloon = balloon("Second");
    // Made before the activator is switched on; the activator gets no direct reference to it.
    MakeObjective<StepsObjective>()->steps = 2;

    engine::SceneObject* cinematic = engine::SceneObject::Create("Cinematic");
    // Kept inactive while its fields are filled, so that enabling it below finds the template and
    // the tutorial flag in place.
    cinematic->SetActive(false);
    auto* activator = cinematic->AddComponent<ObjectiveGaugeActivator>();
    activator->gauge = gaugeTemplate;
    activator->ShowTutorialInGauge = true;
    cinematic->SetActive(true);
    ObjectiveGauge* gauge = ObjectiveGaugeActivator::Gauge();
    ASSERT_NE(gauge, nullptr);
    EXPECT_TRUE(gauge->IsEventTutorial);
    EXPECT_FALSE(gauge->ShowingDescriptionForAWhile());
    // Added once the gauge is open, as its effect is checked on that gauge straight away.
    cinematic->AddComponent<ObjectiveGaugeTutorialActivator>();
    EXPECT_TRUE(gauge->UiTutorialBalloon->go->ActiveSelf());

    // The first tap: description out, the second balloon a second later; taps meanwhile are ignored.
    Events().objectveGaugeClicked.Invoke();
    EXPECT_TRUE(gauge->secondTutorialClick);
    EXPECT_TRUE(Trigger(gauge, "show"));
    // 0.2 s after the first tap, well inside the wait. The 45 frames further down bring it to 1.1
    // s, just past the second.
    Frames(10);
    Events().objectveGaugeClicked.Invoke();
    EXPECT_TRUE(gauge->IsEventTutorial);
    Frames(45);
    EXPECT_TRUE(gauge->SecondTutorialBalloon->go->ActiveSelf());

    // The second: the tutorial is over.
    Events().objectveGaugeClicked.Invoke();
    EXPECT_FALSE(gauge->IsEventTutorial);
    EXPECT_FALSE(gauge->secondTutorialClick);
    EXPECT_TRUE(Trigger(gauge, "hide"));

    // Switching the activator off closes the gauge.
    engine::Ref<ObjectiveGauge> opened(gauge);
    cinematic->SetActive(false);
    Frames(1);
    EXPECT_FALSE(opened);
}

TEST_F(ObjectiveGaugeTest, ABalloonEmptiesOnTheLevelClockUntilFrozenAndATapSendsTheHero) {
    auto* objectiveHere = MakeObjective<StepsObjective>();
    engine::SceneObject* object = engine::SceneObject::Create("Balloon");
    auto* balloon = object->AddComponent<ObjectiveBallon>();
    balloon->fillerImage =
        engine::SceneObject::Create("Filler", object->GetTransform())->AddComponent<engine::Image>();
    // Half of the 2000 ms leaves a fill of 0.5. One frame of 20 ms is worth 0.01, so the tolerance
    // of 0.011 allows for being one frame off.
    balloon->InitWithObjective(objectiveHere)->InitFillAnimation(2000);
    const int start = LevelClock::levelTime();
    UntilLevelTime(start + 1000);
    Frames(1);
    EXPECT_NEAR(balloon->fillerImage->fillAmount(), 0.5f, 0.011f);
    balloon->FreezeImageFill();
    // Ten frames are 200 ms and would take another 0.1 off a fill that still ran.
    Frames(10);
    EXPECT_NEAR(balloon->fillerImage->fillAmount(), 0.5f, 0.011f);

    BaseObjective* clicked = nullptr;
    // Registered under `raised`, the owner whose listeners the fixture's TearDown removes.
    Events().objectiveClicked.AddListener(KTN::Listener::Of([&](BaseObjective* const& o) { clicked = o; }),
                                          &raised);
    balloon->OnClic();
    EXPECT_EQ(clicked, objectiveHere);
}

}  // namespace
