/*
 * Checks how a floor press on the lift's keypad is judged against the floor that the waiting
 * customer asks for. A wrong floor blinks the background red and leaves the keypad open; the right
 * one sends the customer to the lift, seen as a recorded station click, and starts a delayed
 * close. SetUp joins lift, waiting station and keypad and opens the keypad last, so each test
 * starts with it open and a customer waiting. Time passes only through stepped frames, which is
 * what the blink and close checks count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../StationsFixture.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerParameters.h"
#include "engine/Graphic.h"
#include "stations/LiftStation.h"
#include "stations/hotel/Keypad.h"

namespace {

// A lift whose waiting customer asks for floor 3, and its open keypad (auto close far away, two red blinks
// of 0.2 s); `heard` tells the stations clicked.
class KeypadTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        // The tests step little more than a second each, so with 60 seconds the automatic close
        // cannot be mistaken for a close caused by a press or a tap.
        settings.KeypadAutoCloseDelay = 60.0f;
        settings.KeypadErrorBlinkCount = 2;
        settings.KeypadErrorBlinkDuration = 0.2f;
        lift = MakeButton<LiftStation>("Lift", [this](LiftStation& b) {
            // The lift keeps a pointer to the fixture's settings, which is why they are a member
            // and not a local of SetUp.
            b.Settings = &settings;
            b.LiftWaitingStation = MakeButton<LiftWaitingStation>("LiftWait");
        });
        keypad = engine::SceneObject::Create("Keypad")->AddComponent<Keypad>();
        keypad->bg = engine::SceneObject::Create("Bg")->AddComponent<engine::Image>();
        keypad->blocker = engine::SceneObject::Create("Blocker");
        lift->keypad = keypad;
        waiting = Guest("Guest", 3);
        lift->LiftWaitingStation->occupant = waiting;
        Record<decltype(events().stationClicked), Station*>(
            events().stationClicked, "clicked",
            [](Station* const& s) { return s->GetSceneObject()->GetName(); });
        keypad->OpenKeypad();
    }
    Customer* Guest(const std::string& name, int floor) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->AddComponent<Character>();
        auto* customer = object->AddComponent<Customer>();
        records.push_back(std::make_unique<CustomerParameters>());
        records.back()->FloorRequest = floor;
        customer->parameters = records.back().get();
        return customer;
    }
    // Red blinks seen on the background over that many frames of 20 ms.
    int RedBlinks(int frames) {
        // Counts changes from another colour to red, not red frames. A blink of 0.2 s can span
        // about ten frames of 20 ms and must still count once.
        int blinks = 0;
        bool red = false;
        for (int i = 0; i < frames; ++i) {
            runtime->StepFrames(1, 0.02f);
            const bool now = keypad->bg->color == engine::Color::red;
            if (now && !red) ++blinks;
            red = now;
        }
        return blinks;
    }

    LiftSettings settings;
    LiftStation* lift = nullptr;
    Keypad* keypad = nullptr;
    Customer* waiting = nullptr;
    std::vector<std::unique_ptr<CustomerParameters>> records;
};

TEST_F(KeypadTest, APressWithNobodyWaitingDoesNothing) {
    lift->LiftWaitingStation->occupant.Reset();
    keypad->OnFloorClick(2);
    // Floor 2 would select 2, as the mapping test shows, so the 1 left here means that the press
    // was ignored before any selection.
    EXPECT_EQ(keypad->SelectedFloor, 1);
    EXPECT_EQ(RedBlinks(30), 0);
    EXPECT_TRUE(heard.empty());
}

TEST_F(KeypadTest, AWrongFloorBlinksRedAndKeepsTheKeypadOpen) {
    // The guest asks for 3, so 4 is wrong. The press is still stored as trip value 3, which is a
    // different number from the floor pressed.
    keypad->OnFloorClick(4);
    EXPECT_EQ(keypad->SelectedFloor, 3);
    // 60 frames cover 1.2 s, enough for both blinks to end and for the background to return to
    // white.
    EXPECT_EQ(RedBlinks(60), 2);
    EXPECT_EQ(keypad->bg->color, engine::Color::white);
    EXPECT_FALSE(keypad->IsClosed());
    EXPECT_TRUE(heard.empty());
}

// The right floor sends the waiting customer in and closes the keypad half a second later, unless the next
// customer stands at the waiting station by then; while the lift travels it sends nobody.
TEST_F(KeypadTest, TheRightFloorSendsTheCustomerAndClosesUnlessSomeoneElseWaits) {
    struct Case {
        bool travelling;
        bool nextCustomer;
        std::vector<std::string> heard;
        bool closed;
    };
    // An idle lift sends the customer and closes, a travelling lift sends nobody but closes as
    // well, and a next customer keeps the keypad open.
    const Case cases[] = {{false, false, {"clicked Lift"}, true},
                          {true, false, {}, true},
                          {false, true, {"clicked Lift"}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.travelling << c.nextCustomer);
        heard.clear();
        // The cases share one keypad and one waiting station, so what the previous case closed or
        // emptied is restored before the press.
        keypad->OpenKeypad();
        lift->LiftWaitingStation->occupant = waiting;
        lift->isBlocked = c.travelling;
        keypad->OnFloorClick(3);
        EXPECT_EQ(keypad->SelectedFloor, 0);
        EXPECT_EQ(heard, c.heard);
        // Stands for the customer walking on. If he stayed the occupant, the delayed close would
        // find someone waiting in each case.
        lift->LiftWaitingStation->occupant.Reset();
        if (c.nextCustomer) lift->LiftWaitingStation->occupant = Guest("Next", 2);
        // 20 frames make 0.4 s and six more make 0.52 s, which brackets the half second before the
        // close.
        runtime->StepFrames(20, 0.02f);
        EXPECT_FALSE(keypad->IsClosed()) << "still inside the half second";
        runtime->StepFrames(6, 0.02f);
        EXPECT_EQ(keypad->IsClosed(), c.closed);
        // The blocker is off in all three cases, also where the keypad stays open for the next
        // customer.
        EXPECT_FALSE(keypad->blocker->ActiveSelf());
    }
}

TEST_F(KeypadTest, TheLiftOpensItAnyGameButtonTapClosesItAndFloorsMapToTripData) {
    // The hint is hidden while the keypad is open and comes back once it closes.
    EXPECT_TRUE(lift->HideHint);
    events().OnAnyGamebuttonClick.Invoke(lift);
    EXPECT_TRUE(keypad->IsClosed());
    EXPECT_FALSE(lift->HideHint);
    // Tapping the lift opens the keypad only while the lift is idle.
    lift->isBlocked = true;
    lift->OnClicked();
    EXPECT_TRUE(keypad->IsClosed());
    lift->isBlocked = false;
    lift->OnClicked();
    EXPECT_FALSE(keypad->IsClosed());
    // Pairs of pressed floor and stored trip value: 0 and 1 both give 1, 2 gives 2, 3 gives 0 and
    // 4 gives 3. The selection is stored for wrong floors too, since the waiting guest asks for 3
    // throughout.
    for (const auto& [value, trip] :
         std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 2}, {3, 0}, {4, 3}}) {
        keypad->OnFloorClick(value);
        EXPECT_EQ(keypad->SelectedFloor, trip) << value;
    }
}

}  // namespace
