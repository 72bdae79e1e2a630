/*
 * Steps preparation timers and a decay clock through their phases and checks what they show, and
 * when they go, against the level clock. A timer reads its start from that clock, so the fixture
 * starts the clock first and each test moves it on in whole frames before sampling fill, zone,
 * scale or sprite. Taps and the outro reach the timers as game events, matched to the one pot
 * button they were given. Where a test holds the level clock it steps the runtime directly, which
 * tells waits on level time from waits on game time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "StationsFixture.h"
#include "app/ui/ColorPulse.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "level/LevelScheduler.h"
#include "stations/SelfCookingItemButton.h"
#include "stations/TimerPreparaition.h"

namespace {

using State = TimerPreparaition::TimerPreparationState;

// A running level clock and a timer with its three zones, filler and pulse on a canvas object of its own.
class TimerTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        scheduler = RunLevelClock();
        item = MakeButton<SelfCookingItemButton>("Pot");
    }
    // Builds a timer under a canvas of its own and keeps that canvas in `canvas`, so a second call
    // replaces the pointer. Durations are milliseconds of level time counted from the moment of
    // the call. With fewer than three `zones` the list is left short, as the missing-zones test
    // needs.
    TimerPreparaition* MakeTimer(int cooking, int ready, int decay, int zones = 3) {
        canvas = engine::SceneObject::Create("TimerCanvas");
        engine::SceneObject* object = engine::SceneObject::Create("Timer", canvas->GetTransform());
        auto* timer = object->AddComponent<TimerPreparaition>();
        for (int i = 0; i < zones; ++i) {
            engine::SceneObject* zone =
                engine::SceneObject::Create("Zone" + std::to_string(i), object->GetTransform());
            // The first zone starts visible, matching the preparing phase; the switches after that
            // are the timer's own work.
            zone->SetActive(i == 0);
            timer->preparationZones.emplace_back(zone);
        }
        timer->clockPointer = engine::SceneObject::Create("Pointer", object->GetTransform());
        timer->backgroundFiller =
            engine::SceneObject::Create("Filler", object->GetTransform())->AddComponent<engine::Image>();
        timer->warningPulse =
            engine::SceneObject::Create("Pulse", object->GetTransform())->AddComponent<ColorPulse>();
        timer->StartTime = LevelScheduler::levelTime();
        timer->CookingDuration = cooking;
        timer->ReadyDuration = ready;
        timer->DecayDuration = decay;
        // The timer reacts to a press of this button and ignores presses of others.
        timer->parentButton = item;
        return timer;
    }
    // Steps until the level clock has gone `ms` further.
    void StepLevel(int ms, float frame = 0.05f) {
        // The target is relative to the current time, so an overshoot of part of a frame would
        // carry into the next call. Callers therefore pass multiples of the frame, or allow for
        // the rest. The level clock must be running: while it is held the loop would not end.
        const int until = LevelScheduler::levelTime() + ms;
        while (LevelScheduler::levelTime() < until) runtime->Step(frame);
    }
    static float Fill(const TimerPreparaition* timer) { return timer->backgroundFiller->fillAmount(); }
    // Gives the lowest active zone, or -1 when none is; a second zone left on by mistake shows up
    // only if it comes earlier in the list.
    static int ActiveZone(const TimerPreparaition* timer) {
        for (size_t i = 0; i < timer->preparationZones.size(); ++i)
            if (timer->preparationZones[i]->ActiveSelf()) return static_cast<int>(i);
        return -1;
    }

    LevelScheduler* scheduler = nullptr;
    SelfCookingItemButton* item = nullptr;
    engine::SceneObject* canvas = nullptr;
};

TEST_F(TimerTest, TheDialTurnsAThirdPerPhaseThenTheTimerShrinksAway) {
    TimerPreparaition* timer = MakeTimer(1500, 3000, 0);
    // A Ref can still be asked whether its object lives after the destruction, which the raw
    // `canvas` pointer cannot.
    engine::Ref<engine::SceneObject> parent(canvas);
    struct Sample {
        int at;
        float fill;
        State state;
    };
    // Thirds in 1.5 s, 1.8 s (0.6 of the ready time) and 1.2 s of time pressure.
    int now = 0;
    // At 2400 ms, 900 of the 1800 ms ready phase are gone: 1/3 + 1/2 * 1/3 = 0.5. At 3900 ms, 600
    // of the last 1200 ms are gone: 2/3 + 1/6 = 5/6.
    for (const Sample& s : {Sample{750, 1.0f / 6, State::Preparing}, Sample{1500, 1.0f / 3, State::Ready},
                            Sample{2400, 0.5f, State::Ready}, Sample{3300, 2.0f / 3, State::TimePressure},
                            Sample{3900, 5.0f / 6, State::TimePressure}}) {
        SCOPED_TRACE(s.at);
        StepLevel(s.at - now);
        now = s.at;
        // One millisecond of cooking is 1/4500 of the dial, about 0.00022, so the tolerance
        // demands the exact frame.
        EXPECT_NEAR(Fill(timer), s.fill, 1e-4f);
        EXPECT_EQ(timer->currentState, s.state);
        // Zones are matched to states by number, so the order of the zones must follow the order
        // of the enum values.
        EXPECT_EQ(ActiveZone(timer), static_cast<int>(s.state));
    }
    EXPECT_TRUE(timer->warningPulse->pulsing);
    const glm::vec3 hand = timer->clockPointer->GetTransform()->localRotation * glm::vec3(1.0f, 0.0f, 0.0f);
    EXPECT_NEAR(glm::degrees(std::atan2(hand.y, hand.x)), 60.0f, 0.1f)
        << "-300 degrees: five sixths of a turn";
    // Reaches 1500 + 3000 = 4500 ms, the end of the time pressure; the shrinking then needs
    // further frames before anything is destroyed.
    StepLevel(600);
    EXPECT_TRUE(timer->isClosing);
    StepLevel(650);
    EXPECT_FALSE(parent.IsAlive()) << "closing destroys the canvas made for it";
}

TEST_F(TimerTest, AHeldLevelClockHoldsTheDial) {
    TimerPreparaition* timer = MakeTimer(1500, 3000, 0);
    StepLevel(500);
    const float held = Fill(timer);
    scheduler->PausedInUi = true;
    // 40 frames are 2 s of game time, more than the 1 s of cooking left, so a dial running on game
    // time would have moved.
    runtime->StepFrames(40, 0.05f);
    EXPECT_EQ(Fill(timer), held);
}

TEST_F(TimerTest, TakenUnderTimePressureItFreezesPausesThenPopsAndShrinks) {
    TimerPreparaition* timer = MakeTimer(1500, 3000, 0);
    timer->DontDestroyParent = true;
    engine::Ref<engine::SceneObject> own(timer->GetSceneObject());
    engine::Ref<engine::SceneObject> parent(canvas);
    StepLevel(4000);
    const float frozen = Fill(timer);
    events().selfCookingItemButtonPressed.Invoke(MakeButton<SelfCookingItemButton>("Other"));
    EXPECT_FALSE(timer->isPaused) << "another item's tap";
    events().selfCookingItemButtonPressed.Invoke(item);
    // 4 ms frames: the pause is 996 ms, not 1000.
    constexpr float kFine = 0.004f;
    // 248 frames of 4 ms, the last one before the pop; the default 50 ms frame could not separate
    // 992 from 996.
    StepLevel(992, kFine);
    EXPECT_EQ(Fill(timer), frozen);
    EXPECT_EQ(timer->GetTransform()->localScale, glm::vec3(1.0f));
    StepLevel(4, kFine);
    EXPECT_GT(timer->GetTransform()->localScale.x, 1.0f) << "the pop starts at 996 ms";
    StepLevel(96, kFine);
    EXPECT_NEAR(timer->GetTransform()->localScale.x, 1.4f, 1e-4f) << "1.4 in 0.1 s";
    StepLevel(4, kFine);
    scheduler->PausedInUi = true;
    // 1200 ms of game time, well over the 504 ms of level time that finish the shrinking below.
    runtime->StepFrames(300, kFine);
    EXPECT_TRUE(own.IsAlive()) << "its waits are level time";
    scheduler->PausedInUi = false;
    StepLevel(504, kFine);
    EXPECT_FALSE(own.IsAlive());
    EXPECT_TRUE(parent.IsAlive()) << "DontDestroyParent keeps the canvas";
}

TEST_F(TimerTest, WithADecayDurationThePointerRestsAtZeroUntilTheDecayEnds) {
    TimerPreparaition* timer = MakeTimer(200, 200, 500);
    // Cooking and ready end at 400 ms and the decay at 900 ms; the checks fall at 300, 450, 850
    // and 950 ms, on both sides of each end.
    StepLevel(300);
    EXPECT_GT(Fill(timer), 0.0f);
    StepLevel(150);
    EXPECT_EQ(Fill(timer), 0.0f);
    StepLevel(400);
    EXPECT_EQ(Fill(timer), 0.0f);
    EXPECT_FALSE(timer->isClosing);
    StepLevel(100);
    EXPECT_TRUE(timer->isClosing);
}

TEST_F(TimerTest, TheOutroRemovesItAtOnce) {
    TimerPreparaition* timer = MakeTimer(1500, 3000, 0);
    engine::Ref<engine::SceneObject> own(timer->GetSceneObject());
    events().outroStarted.Invoke(false);
    // A single frame is enough here, whereas the normal closing takes time to shrink.
    runtime->Step(0.05f);
    EXPECT_FALSE(own.IsAlive());
}

TEST_F(TimerTest, MissingZonesAreReportedAndSkipped) {
    // The capture has to be in place before the timer is made, so that its error line is counted
    // wherever it is raised.
    engine::LogCapture log;
    TimerPreparaition* timer = MakeTimer(100, 100, 0, 1);
    StepLevel(250);
    EXPECT_EQ(
        log.Count(engine::LogType::Error, "TimerPreparaition Timer: preparationZones holds 1 of the 3 zones"),
        1);
    EXPECT_TRUE(timer->isClosing);
    // The last zone present is switched off even though there is no next one to show.
    EXPECT_FALSE(timer->preparationZones[0]->ActiveSelf());
}

// The decay clock's success pause alternates its sprites on game time, while the level clock is held, and
// its closing removes its parent.
TEST_F(TimerTest, TheDecayClocksSuccessAlternatesItsSpritesOnGameTime) {
    auto* normal = static_cast<engine::Sprite*>(
        runtime->GetResources().Add("Sprites/Normal", std::make_unique<engine::Sprite>()));
    auto* ready = static_cast<engine::Sprite*>(
        runtime->GetResources().Add("Sprites/Ready", std::make_unique<engine::Sprite>()));
    engine::SceneObject* parent = engine::SceneObject::Create("DecayCanvas");
    engine::Ref<engine::SceneObject> parentRef(parent);
    auto* clock = engine::SceneObject::Create("Clock", parent->GetTransform())->AddComponent<DecayClock_UI>();
    clock->backgroundImage =
        engine::SceneObject::Create("Background", clock->GetTransform())->AddComponent<engine::Image>();
    clock->normalBGSprite = normal;
    clock->readyBGSprite = ready;
    clock->StartTime = LevelScheduler::levelTime();
    clock->CookingDuration = 500;
    clock->ReadyDuration = 1000;
    clock->DecayDuration = 500;
    clock->PauseDuration = 600;
    clock->parentButton = item;
    // 200 ms into the ready phase, so the background already has its ready sprite and the first
    // swap has to go back to normal.
    StepLevel(700);
    EXPECT_EQ(clock->backgroundImage->sprite.Get(), ready);
    scheduler->PausedInUi = true;
    events().selfCookingItemButtonPressed.Invoke(item);
    std::vector<std::string> seen;
    runtime->Step(0.05f);
    for (int i = 0; i < 6; ++i) {
        seen.push_back(clock->backgroundImage->sprite.Get() == normal ? "normal" : "ready");
        // Two frames are 100 ms, one swap; six samples cover the 600 ms of `PauseDuration`.
        runtime->StepFrames(2, 0.05f);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"normal", "ready", "normal", "ready", "normal", "ready"}));
    runtime->StepFrames(13, 0.05f);
    EXPECT_FALSE(parentRef.IsAlive());
}

}  // namespace
