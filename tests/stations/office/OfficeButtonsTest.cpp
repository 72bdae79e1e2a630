/*
 * Checks the flower, landline and printer buttons of the office. Flower and landline share a cycle
 * on the level clock: a wait, a balloon that drains, and another wait that follows either a
 * time-out or the end of the work. A tap on an open request blocks the button until workFinished
 * is raised for it. The printer has no balloon and counts its delay in game time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../StationsFixture.h"
#include "engine/SceneObject.h"
#include "level/objectives/ObjectiveBallon.h"
#include "stations/office/OfficeButtons.h"

namespace {

constexpr float kFrame = 0.05f;  // 50 level ms a frame while the level clock runs

// Office buttons whose requests wait 1000 level ms and drain over 2000, with a balloon template.
class OfficeButtonsTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        engine::SceneObject* object = engine::SceneObject::Create("RequestBalloon");
        // Switched off, so that Opened does not count the template.
        object->SetActive(false);
        balloonTemplate = object->AddComponent<ObjectiveBallon>();
        Record<ProductClicked, ProductButton*>(events().productClicked, "clicked",
                                               [](ProductButton* const& b) { return b->name(); });
        Record<GameButtonEvent, GameButton*>(events().heroMistake, "mistake",
                                             [](GameButton* const& b) { return b->name(); });
    }
    // T must derive from OfficeRequestButton, whose balloonPoint is filled here.
    template <class T>
    T* MakeRequestButton(const std::string& name) {
        return MakeButton<T>(name, [this](T& b) {
            b.popupAppearanceDelay = 1000;
            b.fillDuration = 2000;
            b.balloonTemplate = balloonTemplate;
            AddPoint(b, &OfficeRequestButton::balloonPoint, "balloonPoint");
        });
    }
    // Balloons opened so far (the clones are switched on, the template is not).
    int Opened() const {
        return static_cast<int>(engine::Runtime::Current().FindObjectsOfType<ObjectiveBallon>().size());
    }
    // Steps the level clock by that many level milliseconds.
    void Wait(int ms) { runtime->StepFrames(ms / 50, kFrame); }

    ObjectiveBallon* balloonTemplate = nullptr;
};

TEST_F(OfficeButtonsTest, AFlowerRequestReopensAfterTheSameWaitWhetherItTimedOutOrWasAnswered) {
    RunLevelClock();
    Flower* flower = MakeRequestButton<Flower>("Flower");
    // Tapped before the shift starts, while no request is open, so it counts as the hero's
    // mistake.
    flower->OnClicked();
    EXPECT_EQ(heard, std::vector<std::string>{"mistake Flower"}) << "a waiting flower";
    heard.clear();
    events().startOfShift.Invoke(nullptr);
    // 19 frames, one short of the 1000 ms wait; the next two frames reach 1050 ms, with the
    // balloon open.
    Wait(950);
    EXPECT_EQ(Opened(), 0);
    Wait(100);
    EXPECT_EQ(Opened(), 1);
    EXPECT_FALSE(flower->blocked);
    Wait(2000);  // timed out
    EXPECT_EQ(Opened(), 1);
    // Opened at 1000 ms and timed out at 3000 ms, so the second balloon is due at 4000 ms; the
    // clock is at 4050 ms after this.
    Wait(1000);
    EXPECT_EQ(Opened(), 2);
    flower->OnClicked();
    EXPECT_EQ(heard, std::vector<std::string>{"clicked Flower"});
    EXPECT_TRUE(flower->blocked);
    // Longer than the 2000 ms drain, so an answered balloon that still drained would have timed
    // out here.
    Wait(3000);
    EXPECT_EQ(Opened(), 2) << "an answered request waits for the work";
    // The new wait counts from this event and not from the tap.
    events().workFinished.Invoke(flower);
    Wait(950);
    EXPECT_EQ(Opened(), 2);
    Wait(100);
    EXPECT_EQ(Opened(), 3);
}

TEST_F(OfficeButtonsTest, AnAnsweredRingWaitsForTheWorkAndTheLandlineStopsAtTheEnd) {
    RunLevelClock();
    LandlinePhone* landline = MakeRequestButton<LandlinePhone>("Landline");
    Flower* flower = MakeRequestButton<Flower>("Flower");
    events().startOfShift.Invoke(nullptr);
    // Both requests opened at 1000 ms and still have 1500 ms to drain.
    Wait(1500);
    ASSERT_EQ(Opened(), 2);
    // The hero can work on the landline once the ring is answered, not while it is ringing.
    EXPECT_FALSE(landline->CanHeroWorkOnButton(nullptr));
    landline->OnClicked();
    EXPECT_EQ(heard, std::vector<std::string>{"clicked Landline"});
    EXPECT_TRUE(landline->CanHeroWorkOnButton(nullptr));
    landline->OnClicked();
    EXPECT_EQ(heard.size(), 1u) << "a second tap is only a fake mistake";
    flower->OnClicked();
    // Room for two full cycles of 3000 ms, in which a new ring would have appeared.
    Wait(6000);
    EXPECT_EQ(Opened(), 2) << "no new ring before the work";
    events().workFinished.Invoke(landline);
    events().workFinished.Invoke(flower);
    Wait(1050);
    EXPECT_EQ(Opened(), 4);
    // The level end stops the landline, and the later end of shift does not stop the flower. 3050
    // ms cover one cycle of 2000 ms drain and 1000 ms wait, so the flower opens one balloon per
    // pass.
    for (const bool atLevelEnd : {true, false}) {
        if (atLevelEnd)
            events().levelFinished.Invoke();
        else
            events().endOfShift.Invoke();
        Wait(3050);
    }
    EXPECT_TRUE(landline->levelFinished);
    EXPECT_EQ(Opened(), 4 + 2) << "only the flower goes on";
}

TEST_F(OfficeButtonsTest, ThePrinterPrintsAfterItsDelayInGameTimeWhileTheLevelClockIsHeld) {
    Record<KTN::GameEvent<ProductButton*>, ProductButton*>(events().productButtonConsumed, "printed",
                                                           [](ProductButton* const& b) { return b->name(); });
    // The level clock is not started in this test, so the 500 ms can pass in game time alone.
    Printer* printer = MakeButton<Printer>("Printer", [](Printer& p) {
        p.hasStock = true;
        p.maxQuantity = 5;
        p.delay = 500;
    });
    printer->CurrentQuantity(3);
    events().workFinished.Invoke(printer);
    EXPECT_TRUE(printer->blocked);
    printer->OnClicked();
    EXPECT_TRUE(heard.empty()) << "a printing printer ignores taps";
    // 450 ms, just short of the delay; two more frames make 550 ms and the print is done.
    runtime->StepFrames(9, kFrame);
    EXPECT_TRUE(printer->blocked);
    runtime->StepFrames(2, kFrame);
    EXPECT_FALSE(printer->blocked);
    EXPECT_EQ(heard, std::vector<std::string>{"printed Printer"});
    // One print takes one from the stock of 3.
    EXPECT_EQ(printer->CurrentQuantity(), 2);
}

}  // namespace
