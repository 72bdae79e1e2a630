/*
 * Drives objectives whose progress comes from a separate tracker object, and checks when they
 * start, how counts reach the gauge and what ends them. A test typically keeps the tracker in a
 * local variable, hands its address to an objective built by the fixture, starts it, then raises
 * game events or steps 20 ms frames and reads back the tracker, the gauge ring and the result. The
 * start is either StartOfShift, which goes through the start delay, or a direct Initialize, which
 * binds the tracker at once. Events go through one shared system, so an objective left in the
 * scene can still hear what is raised for a later one.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ObjectiveFixture.h"
#include "characters/Customer.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerParameters.h"
#include "characters/Hero.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "level/objectives/ConditionTrackers.h"
#include "level/objectives/CountingTrackers.h"
#include "level/objectives/DataObjective.h"
#include "minigames/core/MiniGame.h"
#include "stations/Inventory.h"
#include "stations/ItemButton.h"
#include "stations/Product.h"
#include "stations/ProductButton.h"
#include "stations/Restock.h"
#include "stations/Service.h"

namespace {

// Builds objectives and customers for the tests and keeps what must outlive the helper calls: the
// log of raised events and the parameter records that customers point to.
class DataObjectiveTest : public ObjectiveFixture {
protected:
    // A data objective with that tracker and a gauge whose ring shows the progress as it is.
    DataObjective* Objective(DataObjectiveTracker* tracker, const std::string& name = "Objective") {
        // The objective is only configured here, not started. It keeps the bare tracker pointer,
        // so the tracker has to stay alive for as long as the objective can use it.
        auto* objective = MakeObjective<DataObjective>(name);
        objective->tracker = tracker;
        ObjectiveGauge* gaugeTemplate = GaugeTemplate();
        // Without a tip offset the ring's fill equals the progress, so one of three counts reads
        // as 0.333 and can be compared directly.
        gaugeTemplate->fillTipOffset = 0.0f;
        objective->gauge = gaugeTemplate;
        return objective;
    }
    // Logs "progress <ring>" at each objectiveProgress and "ended" at objectiveEnded.
    void RecordCourse(DataObjective* objective) {
        // The ring is read when the event fires, so an entry holds what the gauge shows at that
        // moment. The objective therefore needs its gauge by the first progress event.
        Events().objectiveProgress.AddListener(
            KTN::Listener::Of([this, objective](BaseObjective* const&) {
                course.push_back(
                    fmt::format("progress {:.3f}", objective->Gauge()->progressImage->fillAmount()));
            }),
            &raised);
        // The entry is "succeeded" or "failed", taken from the objective passed with the event and
        // not from the captured one, so the end of another objective would be logged too.
        Events().objectiveEnded.AddListener(KTN::Listener::Of([this](BaseObjective* const& o) {
                                                course.push_back(o->IsSuccessfull() ? "succeeded" : "failed");
                                            }),
                                            &raised);
    }
    // A customer whose current order asks for the service.
    Customer* Served(Service* service) {
        // The order has a null first part and only the service, so a tracker that looks at
        // services has exactly one to match.
        records.push_back(std::make_unique<CustomerParameters>());
        records.back()->orderList.emplace_back(nullptr, service);
        auto* customer = engine::SceneObject::Create("Customer")->AddComponent<Customer>();
        customer->parameters = records.back().get();
        return customer;
    }

    // Progress and end entries share one list, so that a test can check their order as well as
    // their values.
    std::vector<std::string> course;
    // Owns the parameters that customers refer to by raw pointer. Holding them through unique_ptr
    // keeps their addresses stable when the vector grows.
    std::vector<std::unique_ptr<CustomerParameters>> records;
};

TEST_F(DataObjectiveTest, CountingEndsBeforeReportingTheLastProgressAndStaysWithinItsRange) {
    PrepareAProductTracker tracker;
    tracker.maxCount = 3;
    DataObjective* objective = Objective(&tracker);
    StartOfShift();
    EXPECT_EQ(objective->MaxCount(), 3);
    // Recording begins after the start, so the expected list holds only what the three counts
    // raise.
    RecordCourse(objective);
    // With a maximum of 3 the counts give 1/3 and 2/3; the third ends the objective first, and
    // only then is the full ring reported. Listeners to the last progress thus see a finished
    // objective.
    for (int i = 0; i < 3; ++i) tracker.Count(1);
    EXPECT_EQ(course,
              (std::vector<std::string>{"progress 0.333", "progress 0.667", "succeeded", "progress 1.000"}));

    // A count past the maximum ends at it; below 0 stays at 0.
    PrepareAProductTracker over;
    over.maxCount = 3;
    DataObjective* second = Objective(&over, "Second");
    // Initialize is called directly because another StartOfShift would also reach the first
    // objective, which has already ended.
    second->Initialize();
    over.Count(5);
    EXPECT_EQ(over.count, 3);
    EXPECT_TRUE(second->IsSuccessfull());
    PrepareAProductTracker under;
    under.maxCount = 3;
    DataObjective* third = Objective(&under, "Third");
    third->Initialize();
    under.Count(-2);
    EXPECT_EQ(under.count, 0);
    // The count is held at 0, so the ring shows 0/3 and not a negative fill, and the objective
    // stays open for later counts.
    EXPECT_FLOAT_EQ(third->Gauge()->progressImage->fillAmount(), 0.0f);
    EXPECT_FALSE(third->IsFinished());
}

TEST_F(DataObjectiveTest, AMaxCountOfZeroOrLessReportsFullProgress) {
    // Plain division would fail for both values: 1/0 has no result and 1/-4 would give a fill of
    // -0.25. Both are expected to read as full progress and to succeed on the first count.
    for (int max : {0, -4}) {
        PrepareAProductTracker tracker;
        tracker.maxCount = max;
        DataObjective* objective = Objective(&tracker);
        objective->Initialize();
        tracker.Count(1);
        EXPECT_FLOAT_EQ(objective->Gauge()->progressImage->fillAmount(), 1.0f);
        EXPECT_TRUE(objective->IsSuccessfull());
    }
}

TEST_F(DataObjectiveTest, ATrackerUsedInTwoShiftsStartsFromZeroAndLeavesWithItsScene) {
    Product coffee;
    PrepareAProductTracker tracker;
    tracker.maxCount = 5;
    DataObjective* first = Objective(&tracker);
    StartOfShift();
    InventorySlot slot;
    // Filling a slot is enough to be counted; the test raises no event of its own.
    slot.Fill(&coffee);
    EXPECT_EQ(tracker.count, 1);

    // The first scene goes: the asset hears nothing more.
    engine::DestroyImmediate(first->GetSceneObject());
    InventorySlot after;
    after.Fill(&coffee);
    EXPECT_EQ(tracker.count, 1);

    DataObjective* second = Objective(&tracker, "Second");
    // The tracker still holds 1 from the first scene. Starting with the second objective has to
    // replace the owner and bring the count back to 0.
    StartOfShift();
    EXPECT_EQ(tracker.Owner(), second);
    EXPECT_EQ(tracker.count, 0);
}

TEST_F(DataObjectiveTest, TheStartDelayRunsOnGameTime) {
    PrepareAProductTracker tracker;
    DataObjective* objective = Objective(&tracker);
    // 2000 ms are 100 frames. The 50 frames under PausedInUi count for 1000 ms, the 50 at time
    // scale 0 for nothing, and 49 more reach 1980 ms, still too early; the last two pass 2000. The
    // tracker has no owner until then.
    objective->delayBeforeStart = 2000;
    StartOfShift();
    EXPECT_EQ(tracker.Owner(), nullptr);
    scheduler->PausedInUi = true;  // a held level clock does not hold the delay
    Frames(50);
    engine::Time::SetTimeScale(0.0f);  // the pause menu does
    Frames(50);
    engine::Time::SetTimeScale(1.0f);
    Frames(49);
    EXPECT_EQ(tracker.Owner(), nullptr);
    Frames(2);
    EXPECT_EQ(tracker.Owner(), objective);
    EXPECT_NE(objective->Gauge(), nullptr);
}

TEST_F(DataObjectiveTest, WithoutATrackerOneErrorLineAndOnlyTheLevelEndRule) {
    DataObjective* objective = Objective(nullptr, "Lonely");
    objective->atLevelEnd = BaseObjective::AtLevelEnd::Succeed;
    // The missing tracker is reported at the start of the shift and not after this delay: the log
    // is read before any frame has run.
    objective->delayBeforeStart = 1000;
    engine::LogCapture log;
    StartOfShift();
    // The first check counts errors of any text and the second the exact message, so together they
    // rule out a further, different error.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "DataObjective 'Lonely' has no tracker"), 1);
    EXPECT_FALSE(objective->IsFinished());
    // The level ends while the delay is still pending, and the level-end rule applies all the
    // same.
    Events().levelFinished.Invoke();
    EXPECT_TRUE(objective->IsSuccessfull());
}

TEST_F(DataObjectiveTest, CountingTrackersCountWhatTheirKindListensTo) {
    engine::LogCapture quiet;  // customers and buttons made bare report what they lack
    // LotOfServices: three services within 15 s succeed; the first expiring before the third does not.
    HeroService massage, other;
    // One run of the time window: the level times at which the wanted service is finished, then
    // the count and the result expected after the last of them.
    struct Window {
        std::vector<int> times;
        int count;
        bool succeeded;
    };
    // In the first run all three services lie within 14 s. In the second the service at 0 is 16 s
    // old when the third comes, so it has dropped out and only those at 10000 and 16000 count.
    for (const Window& window : {Window{{0, 10000, 14000}, 3, true}, Window{{0, 10000, 16000}, 2, false}}) {
        SCOPED_TRACE(window.times.back());
        // The times of a run are absolute, so the clock the previous run moved forward is set back
        // first.
        LevelClock::levelTime(0);
        LotOfServices tracker;
        tracker.maxCount = 3;
        tracker.servicesToPerform = {&massage};
        DataObjective* objective = Objective(&tracker);
        objective->Initialize();
        // This service is not in the list. If it counted, the total would reach 3 at 10000 and the
        // second run would succeed too.
        Events().customerFinishedWork.Invoke(Served(&other));
        for (int time : window.times) {
            UntilLevelTime(time);
            Events().customerFinishedWork.Invoke(Served(&massage));
        }
        EXPECT_EQ(tracker.count, window.count);
        EXPECT_EQ(objective->IsSuccessfull(), window.succeeded);
        // The tracker belongs to this round of the loop, so its objective is destroyed while the
        // tracker still exists and cannot hear the next round's services.
        engine::DestroyImmediate(objective->GetSceneObject());
    }

    // ReachXStarsTracker: one score jumping past both thresholds; MinigameHeartsTracker: an overshoot.
    balancing.starScore = {100, 200, 300};
    ReachXStarsTracker stars;
    stars.maxCount = 2;
    DataObjective* starObjective = Objective(&stars, "Stars");
    starObjective->Initialize();
    // 150 reaches only the threshold of 100, one star of the two needed; 250 is past 200 as well
    // and completes the count.
    Events().scoreChanged.Invoke(150);
    EXPECT_FALSE(starObjective->IsFinished());
    Events().scoreChanged.Invoke(250);
    EXPECT_TRUE(starObjective->IsSuccessfull());

    MiniGame watched, unwatched;
    MinigameHeartsTracker hearts;
    hearts.maxCount = 4;
    hearts.minigames = {&watched};
    DataObjective* heartObjective = Objective(&hearts, "Hearts");
    heartObjective->Initialize();
    // This game is not in the tracker's list, so its score of 3 must leave the count at 0. The
    // watched game then gives 3, and playing it again would make 6, which is held at the maximum
    // of 4.
    unwatched.FinalScore = 3;
    Events().miniGameFinished.Invoke(&unwatched);
    watched.FinalScore = 3;
    Events().miniGameFinished.Invoke(&watched);
    EXPECT_EQ(hearts.count, 3);
    Events().miniGameFinished.Invoke(&watched);
    EXPECT_EQ(hearts.count, 4);
    EXPECT_TRUE(heartObjective->IsSuccessfull());

    // RefillTracker: a restock of 5 onto a named button holding 8 of 10 counts 2.
    RefillTracker refill;
    refill.maxCount = 10;
    refill.buttonNames = {"Keys"};
    // The tracker starts before the buttons exist, so it cannot depend on having looked them up by
    // name at the start.
    Objective(&refill, "Refill")->Initialize();
    auto* keys = engine::SceneObject::Create("Keys")->AddComponent<ItemButton>();
    auto* cups = engine::SceneObject::Create("Cups")->AddComponent<ItemButton>();
    for (ItemButton* button : {keys, cups}) {
        button->maxQuantity = 10;
        button->CurrentQuantity(8);
    }
    Restock restock;
    restock.quantity = 5;
    restock.itemButtons = {keys, cups};
    // Each button has room for 2 of the 5 offered. Counting the offered quantity would give 5 and
    // counting Cups as well would give 4; only what Keys really takes is wanted.
    Events().restock.Invoke(&restock);
    EXPECT_EQ(refill.count, 2);

    // PrepareAProductTracker and QuickServiceTracker: empty lists count everything; GoldHeartsTracker
    // counts golden checkouts only.
    Product coffee, key;
    PrepareAProductTracker prepared;
    prepared.maxCount = 10;
    Objective(&prepared, "Prepared")->Initialize();
    InventorySlot first, second;
    first.Fill(&coffee);
    second.Fill(&key);
    EXPECT_EQ(prepared.count, 2);
    QuickServiceTracker quick;
    quick.maxCount = 10;
    Objective(&quick, "Quick")->Initialize();
    Events().quickService.Invoke(Served(&other));
    EXPECT_EQ(quick.count, 1);
    GoldHeartsTracker golden;
    golden.maxCount = 10;
    Objective(&golden, "Golden")->Initialize();
    Customer* plain = Served(&other);
    // A newly added mood is not golden, so this checkout checks that an ordinary customer is left
    // out.
    plain->mood = plain->GetSceneObject()->AddComponent<CustomerMood>();
    Events().customerCheckout.Invoke(plain);
    EXPECT_EQ(golden.count, 0);
}

TEST_F(DataObjectiveTest, ConditionTrackersEndOnTheirCondition) {
    engine::LogCapture quiet;  // the hero and buttons made bare report what they lack
    // DestroyItemTracker 2: the third destroyed product fails.
    DestroyItemTracker destroyed;
    destroyed.dontDestroyMoreThan = 2;
    DataObjective* destroyObjective = Objective(&destroyed, "Destroy");
    destroyObjective->Initialize();
    InventorySlot slot;
    for (int i = 0; i < 2; ++i) Events().productDestroyedInInventory.Invoke(&slot);
    EXPECT_FALSE(destroyObjective->IsFinished());
    Events().productDestroyedInInventory.Invoke(&slot);
    EXPECT_TRUE(destroyObjective->IsFinished());
    EXPECT_FALSE(destroyObjective->IsSuccessfull());

    // ItemsLimitTracker 2: a product entering beside two others fails.
    Hero* hero = engine::SceneObject::Create("Hero")->AddComponent<Hero>();
    // The tray size is set before levelLoaded, after which the hero must have an inventory. Four
    // slots leave room for a third product, so the failure comes from the limit of 2 and not from
    // a full tray.
    balancing.traySize = 4;
    Events().levelLoaded.Invoke(&composition);
    ASSERT_NE(hero->GetInventory(), nullptr);
    ItemsLimitTracker limit;
    limit.max = 2;
    DataObjective* limitObjective = Objective(&limit, "Limit");
    limitObjective->Initialize();
    Product coffee;
    for (int i = 0; i < 2; ++i) hero->GetInventory()->GetSlotAt(i)->Fill(&coffee);
    EXPECT_FALSE(limitObjective->IsFinished());
    hero->GetInventory()->GetSlotAt(2)->Fill(&coffee);
    EXPECT_TRUE(limitObjective->IsFinished());
    EXPECT_FALSE(limitObjective->IsSuccessfull());

    // KeepStockedTracker with no sources: any product button with stock running out fails.
    KeepStockedTracker stocked;
    DataObjective* stockObjective = Objective(&stocked, "Stocked");
    stockObjective->Initialize();
    auto* button = engine::SceneObject::Create("Coffee")->AddComponent<ProductButton>();
    button->hasStock = true;
    button->maxQuantity = 2;
    // Consumption is played in two steps, first the new quantity and then the event. With 1 left
    // the event is harmless; with 0 left the same event fails the objective.
    button->CurrentQuantity(1);
    Events().consumeItem.Invoke(button);
    EXPECT_FALSE(stockObjective->IsFinished());
    button->CurrentQuantity(0);
    Events().consumeItem.Invoke(button);
    EXPECT_TRUE(stockObjective->IsFinished());
    EXPECT_FALSE(stockObjective->IsSuccessfull());
}

TEST_F(DataObjectiveTest, TheHeroTrackersFollowItsWalksOnTheLevelClock) {
    engine::LogCapture quiet;
    Hero* hero = engine::SceneObject::Create("Hero")->AddComponent<Hero>();
    // Plays a walk without any movement code: the start event, one step before each frame so that
    // the frame sees the new position, then the stop event.
    auto walk = [&](glm::vec3 step, int frames) {
        Events().heroStartsMoving.Invoke(nullptr);
        for (int i = 0; i < frames; ++i) {
            hero->GetTransform()->SetPosition(hero->GetTransform()->GetPosition() + step);
            Frames(1);
        }
        Events().heroStoppedMoving.Invoke(nullptr);
    };

    // DistanceTracker MoveAtLeast 10: ends in the frame that passes 10, then reports progress 1.
    DistanceTracker distance;
    distance.successCondition = DistanceTracker::ConditionType::MoveAtLeast;
    distance.distance = 10.0f;
    DataObjective* distanceObjective = Objective(&distance, "Distance");
    distanceObjective->Initialize();
    RecordCourse(distanceObjective);
    // Nine frames add 8 units, since the first one only stores the position. The next walk of four
    // frames adds 3, which gives the total of 11.
    walk({1.0f, 0.0f, 0.0f}, 9);
    EXPECT_FALSE(distanceObjective->IsFinished());
    walk({1.0f, 0.0f, 0.0f}, 4);
    EXPECT_TRUE(distanceObjective->IsSuccessfull());
    // Stops the test before size() - 2 can wrap around on a shorter list. Only the last two
    // entries are compared, because walking may report progress many times before.
    ASSERT_GE(course.size(), 2u);
    EXPECT_EQ(course[course.size() - 2], "succeeded");
    EXPECT_EQ(course.back(), "progress 1.000");
    EXPECT_NEAR(distance.totalDistance, 11.0f, 1e-4f) << "the first step of a walk only records";
    // The recorder hears the events of all objectives, so it is removed before the next ones
    // start.
    KTN::GameEventSystem::UnregisterFromAllEvents(&raised);

    // DontMoveTracker Failure 5000: standing still fails about five seconds in; walking restarts it.
    DontMoveTracker still;
    still.timeOut = 5000;
    still.atTimeOut = DontMoveTracker::AtTimeOut::Failure;
    DataObjective* stillObjective = Objective(&still, "Still");
    stillObjective->Initialize();
    // 200 frames are 4 s of standing. The one-frame walk restarts the count, so 240 frames more
    // make only 4.8 s; without the restart it would have failed by then. Another 15 frames make
    // 5.1 s.
    Frames(200);
    walk({0.1f, 0.0f, 0.0f}, 1);
    Frames(240);
    EXPECT_FALSE(stillObjective->IsFinished());
    Frames(15);
    EXPECT_TRUE(stillObjective->IsFinished());
    EXPECT_FALSE(stillObjective->IsSuccessfull());

    // KeepCoolTracker: half a second of walking leaves half the stamina; two seconds standing refill it.
    KeepCoolTracker cool;
    DataObjective* coolObjective = Objective(&cool, "Cool");
    coolObjective->Initialize();
    Events().heroStartsMoving.Invoke(nullptr);
    Frames(25);
    // 25 frames are half a second, and the tolerance leaves room for one frame's loss of 0.02. The
    // refill is bracketed likewise: 98 frames are 1.96 s, 102 are 2.04 s.
    EXPECT_NEAR(cool.stamina, 0.5f, 0.021f);
    Events().heroStoppedMoving.Invoke(nullptr);
    Frames(98);
    EXPECT_LT(cool.stamina, 1.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(cool.stamina, 1.0f);
    EXPECT_FALSE(coolObjective->IsFinished());
    Events().levelFinished.Invoke();
    EXPECT_TRUE(coolObjective->IsSuccessfull());
}

TEST_F(DataObjectiveTest, TimeInMinigamesAddsUpAndFailsAfterTheGaugeAndResultDelays) {
    MiniGame game;
    MiniGameDelayTracker delay;
    DataObjective* objective = Objective(&delay);
    objective->Initialize();
    RecordCourse(objective);
    for (int play = 0; play < 2; ++play) {
        Events().miniGameStarted.Invoke(&game);
        Frames(300);  // 6 s of game time, the level clock held
        Events().miniGameFinished.Invoke(&game);
    }
    EXPECT_NEAR(delay.cumulativeTime, 12000, 2);
    // Both games ended at the same level time: each result shows the sum so far a second of level time
    // later, and the failure follows a second after that.
    const int finished = LevelClock::levelTime();
    // 49 frames are 980 ms, just short of the second after which the results appear.
    Frames(49);
    EXPECT_TRUE(course.empty());
    UntilLevelTime(finished + 1000);
    // The first result reads 1.000 as well: it shows the sum at the time it appears, with both
    // games in it, and not the 6 s of its own game.
    EXPECT_EQ(course, (std::vector<std::string>{"progress 1.000", "progress 1.000"}));
    // One frame before the second delay ends the objective is still open; two frames later it has
    // failed.
    UntilLevelTime(finished + 1980);
    EXPECT_FALSE(objective->IsFinished());
    Frames(2);
    EXPECT_TRUE(objective->IsFinished());
    EXPECT_FALSE(objective->IsSuccessfull());
}

}  // namespace
