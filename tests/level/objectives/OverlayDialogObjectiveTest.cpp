/*
 * Plays an overlay dialog objective through its visits: a visitor walks in, its balloon is tapped
 * with the asked product in hand, a playable runs, and the end of the cinematic moves the gauge on
 * and brings the next visitor. Arrivals and cinematic ends are faked by direct calls and events,
 * so the tests decide when a step goes on. Playables, mistakes and consumed products write to one
 * shared list, which shows their order as well as their number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ObjectiveFixture.h"
#include "app/data/PlayableSettingsAsset.h"
#include "characters/AnchorPoint.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/ExitState.h"
#include "characters/Hero.h"
#include "characters/IdleState.h"
#include "characters/MoveToParam.h"
#include "characters/MoveToState.h"
#include "characters/ParamForState.h"
#include "engine/Log.h"
#include "level/objectives/OverlayDialogObjective.h"
#include "stations/Inventory.h"
#include "stations/Product.h"

namespace {

// A playable that only notes that it was summoned.
class NotedPlayable : public PlayableSettingsAsset {
public:
    explicit NotedPlayable(std::vector<std::string>& notes) : notes(notes) {}
    // Starts no cinematic, so a test has to raise inGameCinematicFinished itself to complete the
    // step.
    void SummonPlayable() override { notes.push_back("playable " + GetName()); }
    std::vector<std::string>& notes;
};

// An overlay dialog objective on the level's settings with up to three visitors from bare customer
// templates, a playable per step in the dialog's own balancing, and a three-slot inventory; the visitors
// ask for a cup.
class OverlayDialogObjectiveTest : public ObjectiveFixture {
protected:
    void SetUp() override {
        ObjectiveFixture::SetUp();
        // The name turns up in the error line for missing dialog info.
        balancing.SetName("Office_3");
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject* object = engine::SceneObject::Create("Guest" + std::to_string(i));
            // Switched off before the components are added, so that the templates themselves take
            // no part in the shift.
            object->SetActive(false);
            object->AddComponent<Character>();
            templates.push_back(object->AddComponent<Customer>());
            playables.push_back(std::make_unique<NotedPlayable>(heard));
            // The name is the index, so "playable 2" in the list means that the third step was
            // played.
            playables.back()->SetName(std::to_string(i));
            dialogLevel.IngamePlayableData.push_back(playables.back().get());
        }
        // The objective is not given its dialog directly. It is reached from the level's balancing
        // through the settings to the info, which holds the visitors and the balancing with the
        // playables.
        info.Balance = &dialogLevel;
        settings.dialogInfo = &info;
        balancing.ObjectiveSettings = &settings;
        cup.SetName("Cup");
        inventory = std::make_unique<Inventory>(3);
        inventory->RegisterEvents();
        objective = engine::SceneObject::Create("Dialog")->AddComponent<OverlayDialogObjective>();
        for (AnchorReference* point :
             {&objective->TargetPoint, &objective->ExitPoint, &objective->SpawnPlace, &objective->heroPoints})
            point->Add(objective, AnchorPoint(), "point");
        objective->askedProduct = &cup;
        objective->gauge = GaugeTemplate();
        Events().heroMistake.AddListener(
            KTN::Listener::Of([this](GameButton*) { heard.push_back("mistake"); }), &heard);
        Events().inventoryProductConsumed.AddListener(
            KTN::Listener::Of([this](Product* p) { heard.push_back("consumed " + p->GetName()); }), &heard);
    }
    // The listeners write to `heard`, so they are removed while it still exists, and the inventory
    // goes before the base fixture shuts down.
    void TearDown() override {
        KTN::GameEventSystem::UnregisterFromAllEvents(&heard);
        inventory.reset();
        ObjectiveFixture::TearDown();
    }
    // Visitors with these appear delays (no exit delay).
    void Visitors(std::vector<int> appearDelays) {
        // Replaces the earlier list, so it has to be called before the start of shift it is meant
        // for. At most three delays fit, one for each template; the index is not checked.
        info.DialogCharacters.clear();
        for (size_t i = 0; i < appearDelays.size(); ++i)
            info.DialogCharacters.push_back({templates[i], appearDelays[i], 0});
    }
    // Null between visits and before the first one.
    Customer* Current() const {
        return objective->currentDialogCharacter ? objective->currentDialogCharacter->Behaviour.Get()
                                                 : nullptr;
    }
    // What the customer's queue holds: a walk and what follows it ("in" to idle, "out" to the exit), or "".
    static std::string Walk(const Customer* customer) {
        // Anything but exactly two entries led by a walk gives "". An empty answer therefore means
        // "not on such a walk", which is not the same as idle.
        if (customer == nullptr || customer->StateQueueCount() != 2 ||
            dynamic_cast<const MoveToParam*>(customer->_stateQueue.front().get()) == nullptr)
            return "";
        const auto* next = customer->_stateQueue.back().get();
        if (dynamic_cast<const ParamForState<IdleState>*>(next)) return "in";
        if (dynamic_cast<const ParamForState<ExitState>*>(next)) return "out";
        return "";
    }
    // Takes a free slot by way of a reservation, then fills the slot it gets back.
    void GiveCup() { inventory->ReserveSlot(std::make_shared<ProductReservation>(&cup))->Fill(&cup); }
    // The current visitor has arrived and settled, and its balloon is answered with the cup in hand.
    void Answer() {
        // Stands in for the real arrival, so no walk has to be played out. The cup is added only
        // if none is held: told at once, a step keeps the cup, and one serves for several
        // visitors. A failed ASSERT here leaves only this helper, and the calling test goes on.
        Customer* visitor = Current();
        ASSERT_NE(visitor, nullptr);
        objective->CustomerArrivedAtPoint(visitor);
        if (!inventory->Contains(&cup)) GiveCup();
        Events().serviceBalloonClicked.Invoke(visitor);
        ASSERT_TRUE(objective->clicked);
    }

    std::vector<Customer*> templates;
    std::vector<std::unique_ptr<NotedPlayable>> playables;
    LevelBalancing dialogLevel;
    DialogObjectiveInfo info;
    OverlayDialogObjectiveSettings settings;
    Product cup;
    std::unique_ptr<Inventory> inventory;
    OverlayDialogObjective* objective = nullptr;
    std::vector<std::string> heard;
};

TEST_F(OverlayDialogObjectiveTest, TheSecondVisitorWalksInItsAppearDelayAfterTheFirstHasLeft) {
    Visitors({0, 3000});
    StartOfShift();
    EXPECT_EQ(objective->MaxCount(), 2);
    // The first visitor has already been taken off the list, so what remains is the one still
    // waiting.
    ASSERT_EQ(objective->currentCharacters.size(), 1u);
    Customer* second = objective->currentCharacters.front().Behaviour.Get();
    EXPECT_TRUE(second->IsDummy);
    EXPECT_EQ(second->GetSceneObject()->GetName(), "Guest1");
    Frames(3);
    Customer* first = Current();
    EXPECT_EQ(Walk(first), "in") << "the first walks in at the start";
    Answer();
    // 5 s is more than the second visitor's delay of 3 s, so a delay counted from the start of the
    // shift would show up here.
    UntilLevelTime(LevelClock::levelTime() + 5000);
    EXPECT_EQ(Walk(second), "") << "nobody comes while the first one talks";
    Events().inGameCinematicFinished.Invoke();
    Frames(2);
    // Read after the two frames that hand over to the second visitor. The checks at 2940 and 3060
    // ms leave three frames on either side of the 3000 for that small offset.
    const int left = LevelClock::levelTime();
    EXPECT_EQ(Current(), second);
    EXPECT_EQ(Walk(first), "out");
    UntilLevelTime(left + 2940);
    EXPECT_EQ(Walk(second), "");
    UntilLevelTime(left + 3060);
    EXPECT_EQ(Walk(second), "in");
}

TEST_F(OverlayDialogObjectiveTest, ABalloonTapNeedsTheProductThenPlaysTheStepOrFirstHandsItOver) {
    engine::SceneObject* heroObject = engine::SceneObject::Create("Hero");
    heroObject->AddComponent<Character>();
    Hero* hero = heroObject->AddComponent<Hero>();
    for (const bool handOver : {false, true}) {
        SCOPED_TRACE(handOver ? "hand-over" : "told at once");
        // Both passes use the same objective and inventory, so the marks of the first visit are
        // reset and its kept cup is taken out. Without that, the "no cup" check of the second pass
        // would fail.
        objective->heroEarDrop = handOver;
        objective->clicked = false;
        objective->currentStep = 0;
        inventory->GetSlotAt(0)->Empty();
        Visitors({0});
        StartOfShift();
        Frames(3);
        heard.clear();
        Events().serviceBalloonClicked.Invoke(Current());
        EXPECT_EQ(heard, std::vector<std::string>{"mistake"}) << "no cup";
        EXPECT_FALSE(objective->clicked);
        heard.clear();
        Answer();
        // A second tap on an answered balloon; the whole list is compared, so a repeated playable
        // or a mistake would show.
        Events().serviceBalloonClicked.Invoke(Current());
        if (!handOver) {
            EXPECT_EQ(heard, std::vector<std::string>{"playable 0"}) << "once, the cup kept";
            continue;
        }
        EXPECT_TRUE(heard.empty()) << "the hero walks first";
        ASSERT_NE(objective->heroMoveParam, nullptr);
        ASSERT_EQ(hero->StateQueueCount(), 1);
        // Compares addresses: the hero's queue must hold the very parameter that the objective
        // waits for.
        EXPECT_EQ(hero->_stateQueue.front().get(), objective->heroMoveParam.get());
        // Has a default anchor point, just like the hero's point from SetUp, so the arrival has to
        // be told apart by the object and not by the place.
        MoveToParam elsewhere(AnchorPoint{});
        Events().heroArrivdAtPoint.Invoke(&elsewhere);
        EXPECT_TRUE(heard.empty()) << "another walk's end";
        Events().heroArrivdAtPoint.Invoke(objective->heroMoveParam.get());
        EXPECT_EQ(heard, (std::vector<std::string>{"consumed Cup", "playable 0"}));
    }
}

TEST_F(OverlayDialogObjectiveTest, ThreeVisitorsFillTheGaugeInThirdsByTwentiethsAFrameAndThenSucceed) {
    std::vector<float> reported;
    // Reads the gauge while the event is being raised, so the list keeps one value for each report
    // and not just the final one.
    Events().objectiveProgress.AddListener(
        KTN::Listener::Of([&](BaseObjective*) { reported.push_back(objective->Gauge()->Progress()); }),
        &heard);
    Visitors({0, 0, 0});
    StartOfShift();
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        Frames(3);
        Answer();
        EXPECT_EQ(heard.back(), "playable " + std::to_string(step));
        // Cleared right before the cinematic ends, so that only this step's fill is counted.
        reported.clear();
        Events().inGameCinematicFinished.Invoke();
        Frames(12);
        // A third takes 0.3333 / 0.05 = 6.67 frames, hence seven reports, the last at 0.35 and a
        // little past the third. The overshoot is not carried over: the second step starts again
        // from 1/3, so its first report is 0.3833 and not 0.40.
        ASSERT_EQ(reported.size(), 7u) << "0.05 a frame up to the next third";
        for (size_t i = 0; i < reported.size(); ++i)
            EXPECT_NEAR(reported[i], step / 3.0f + 0.05f * static_cast<float>(i + 1), 1e-4f);
        EXPECT_EQ(objective->currentStep, step + 1);
        EXPECT_EQ(objective->IsFinished(), step == 2);
    }
    EXPECT_TRUE(objective->IsSuccessfull());
    Events().inGameCinematicFinished.Invoke();
    Frames(12);
    EXPECT_EQ(objective->currentStep, 3) << "a later cinematic moves nothing";
}

TEST_F(OverlayDialogObjectiveTest, TheEndOfTheShiftSucceedsDuringTheLastPlayableAndOtherwiseStopsTheVisit) {
    Visitors({0});
    StartOfShift();
    Frames(3);
    Answer();
    // The tap was answered but no cinematic end was raised, so the shift closes while the last
    // step is still playing.
    Events().endOfShift.Invoke();
    EXPECT_TRUE(objective->IsFinished());
    EXPECT_TRUE(objective->IsSuccessfull());

    // A new objective, as the first has finished. Reassigning the field lets `Current` and the
    // other helpers follow it.
    objective = engine::SceneObject::Create("Dialog2")->AddComponent<OverlayDialogObjective>();
    objective->TargetPoint.Add(objective, AnchorPoint(), "TargetPoint");
    objective->askedProduct = &cup;
    Visitors({0, 0});
    StartOfShift();
    Frames(3);
    // Arrived but not answered, and with a second visitor still to come, so this end falls outside
    // the last playable.
    objective->CustomerArrivedAtPoint(Current());
    Events().endOfShift.Invoke();
    EXPECT_FALSE(objective->IsFinished()) << "the level-end rule decides";
    // With the cup in hand, a missing product cannot be the reason for the silence that follows.
    GiveCup();
    heard.clear();
    Events().serviceBalloonClicked.Invoke(Current());
    EXPECT_TRUE(heard.empty()) << "no new step after the end";
}

TEST_F(OverlayDialogObjectiveTest, MissingOrEmptyDialogInfoIsAnErrorLineAndTheObjectiveStaysIdle) {
    struct Case {
        bool withSettings;
        const char* message;
    };
    // The first case has no settings at all, the second has them with an empty visitor list. The
    // messages differ, so each pass proves its own branch.
    for (const Case c : {Case{false, "Dialog objective don't have dialog info for this balance = Office_3"},
                         Case{true, "OverlayDialogObjective 'Dialog': DialogCharacters of '' is empty"}}) {
        balancing.ObjectiveSettings = c.withSettings ? &settings : nullptr;
        info.DialogCharacters.clear();
        // A new capture for each pass, so that a line from the first case cannot satisfy the
        // second.
        engine::LogCapture log;
        StartOfShift();
        EXPECT_TRUE(log.Contains(c.message)) << c.message;
        // A few frames show that the objective neither ends nor picks up a visitor later on.
        Frames(5);
        EXPECT_FALSE(objective->IsFinished());
        EXPECT_FALSE(objective->currentDialogCharacter.has_value());
    }
}

}  // namespace
