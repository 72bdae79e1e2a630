/*
 * Follows a VIP customer through arrival, request, tap and serve, and checks how the objective
 * ends in each case. The blocked flag is set while the VIP arrives or leaves and cleared while a
 * request is open; clickBlocker is set once a tap has been accepted. An open request runs against
 * a fail timer on the level clock, and an accepted tap stops that timer. The tests run the hero's
 * part themselves by starting the Work routine.
 */
#include <gtest/gtest.h>

#include "ObjectiveFixture.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "engine/Log.h"
#include "level/objectives/VIPCustomerObjective.h"
#include "stations/Product.h"
#include "stations/Service.h"
#include "stations/Station.h"
#include "stations/StationParameters.h"

namespace {

// A VIP from a bare customer template at a station, asking for attention (needs nothing from the tray)
// and then for a product; the requests' own quick-service time is 3000.
class VIPTest : public ObjectiveFixture {
protected:
    void SetUp() override {
        ObjectiveFixture::SetUp();
        engine::SceneObject* vipTemplate = engine::SceneObject::Create("VIP");
        vipTemplate->SetActive(false);
        vipTemplate->AddComponent<Character>();
        auto* customer = vipTemplate->AddComponent<Customer>();
        attention.products = {&wave};
        tea.products = {&cup};
        // Both requests start from the same 3000, which differs from the VIP's 1500 and 2500, so a
        // test can tell whose time is in force.
        attention.quickServiceTime = tea.quickServiceTime = 3000;
        engine::SceneObject* desk = engine::SceneObject::Create("Desk");
        desk->SetActive(false);
        Station* at = desk->AddComponent<Station>();
        at->parameters = &deskParameters;
        objective = MakeObjective<VIPCustomerObjective>("VIPObjective");
        objective->customerTemplate = customer;
        objective->station = at;
        objective->attentiontRequest = &attention;
        objective->vipProductInfos = {{&attention, 1500}, {&tea, 2500}};
        objective->customerArriveDelay = 200;
        objective->gauge = GaugeTemplate();
    }
    // Until the first request is open.
    void UntilAsking() {
        // Arrival takes 200 ms, about 10 frames, and the cap of 100 keeps a VIP who does not ask
        // from hanging the test. A failed ASSERT leaves only this helper, not the test that called
        // it.
        for (int i = 0; i < 100 && objective->blocked; ++i) Frames(1);
        ASSERT_FALSE(objective->blocked);
    }

    Product wave, cup;
    ProductRequest attention, tea;
    StationParameters deskParameters;
    VIPCustomerObjective* objective = nullptr;
};

TEST_F(VIPTest, TheRequestsCarryTheVipsTimesDuringTheLevelAndTheirOwnAfter) {
    StartOfShift();
    ASSERT_NE(objective->vipCustomer.Get(), nullptr);
    EXPECT_EQ(objective->vipCustomer.Get()->GetSceneObject()->GetName(), "VIP");
    EXPECT_EQ(objective->MaxCount(), 2);
    EXPECT_EQ(attention.quickServiceTime, 1500);
    EXPECT_EQ(tea.quickServiceTime, 2500);
    // The objective writes the VIP's times into the request objects themselves, so clearing the
    // level has to put their own 3000 back.
    Events().onClearLevel.Invoke();
    EXPECT_EQ(attention.quickServiceTime, 3000);
    EXPECT_EQ(tea.quickServiceTime, 3000);
}

TEST_F(VIPTest, AnUnansweredRequestFailsOnTheLevelClockAndTheVipLeaves) {
    StartOfShift();
    // 5 frames are 100 ms, half of the arrival delay.
    Frames(5);
    EXPECT_TRUE(objective->blocked) << "the VIP is still arriving (200 game ms)";
    UntilAsking();
    const int asked = LevelClock::levelTime();
    EXPECT_EQ(objective->currentAskedProduct, &wave);
    // The request allows 1500 level ms. At 1400 it is still open, and 1560 leaves three frames of
    // slack past the limit.
    UntilLevelTime(asked + 1400);
    EXPECT_FALSE(objective->IsFinished());
    UntilLevelTime(asked + 1560);
    EXPECT_TRUE(objective->IsFinished());
    EXPECT_FALSE(objective->IsSuccessfull());
    EXPECT_TRUE(objective->blocked);
}

TEST_F(VIPTest, AnAcceptedTapLeavesNoTimerAndAOneRequestListSucceedsAtTheFirstServe) {
    // A single request makes the first serve the last one needed, so that serve ends the
    // objective.
    objective->vipProductInfos = {{&attention, 1500}};
    objective->workAnimation.duration = 300;
    StartOfShift();
    UntilAsking();
    Events().serviceBalloonClicked.Invoke(nullptr);
    EXPECT_FALSE(objective->clickBlocker) << "another customer's balloon is not the VIP's";
    Events().serviceBalloonClicked.Invoke(objective->vipCustomer.Get());
    EXPECT_TRUE(objective->clickBlocker);
    EXPECT_FALSE(objective->failRoutine.IsRunning());
    // 5000 is far beyond the request's 1500, so a timer still running would have failed the
    // objective by now.
    UntilLevelTime(LevelClock::levelTime() + 5000);
    EXPECT_FALSE(objective->IsFinished()) << "the VIP waits however long the hero takes";

    engine::RoutineHandle work = objective->StartRoutine(objective->Work(nullptr));
    // 200 ms lie within the 300 ms of work; the next 10 frames bring it to 400 ms, past the end.
    Frames(10);
    EXPECT_TRUE(work.IsRunning()) << "300 game ms of work";
    Frames(10);
    EXPECT_FALSE(work.IsRunning());
    EXPECT_TRUE(objective->IsFinished());
    EXPECT_TRUE(objective->IsSuccessfull());
    EXPECT_FLOAT_EQ(objective->Gauge()->Progress(), 1.0f);
    EXPECT_TRUE(objective->blocked) << "the VIP left";
}

TEST_F(VIPTest, AProductMissingAtTheServeGivesNoServeAndKeepsTheRequestBlocked) {
    // Unlike the attention request, tea has to come from the tray, and nothing has put a cup
    // there.
    objective->vipProductInfos = {{&tea, 2500}};
    StartOfShift();
    UntilAsking();
    // Setting the flag and stopping the timer by hand gives the state an accepted tap leaves
    // behind, without needing the cup at that moment.
    objective->clickBlocker = true;  // a tap was accepted while the hero carried the cup
    objective->failRoutine.Stop();
    engine::RoutineHandle work = objective->StartRoutine(objective->Work(nullptr));
    Frames(5);
    EXPECT_FALSE(work.IsRunning());
    EXPECT_EQ(objective->servesCount, 0);
    EXPECT_TRUE(objective->clickBlocker);
    // 3000 exceeds the request's 2500, which shows that the failed serve did not start the timer
    // again.
    UntilLevelTime(LevelClock::levelTime() + 3000);
    EXPECT_FALSE(objective->IsFinished()) << "no timer any more";
}

TEST_F(VIPTest, WithoutRequestsTheObjectiveLogsAndStaysIdle) {
    objective->vipProductInfos.clear();
    engine::LogCapture log;
    StartOfShift();
    EXPECT_TRUE(log.Contains("VIPCustomerObjective 'VIPObjective': vipProductInfos is empty"));
    // 400 ms is twice the arrival delay, so a VIP on the way would have appeared by now.
    Frames(20);
    EXPECT_EQ(objective->vipCustomer.Get(), nullptr);
    EXPECT_FALSE(objective->IsFinished());
}

}  // namespace
