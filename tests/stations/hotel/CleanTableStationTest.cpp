/*
 * Checks a table that gets dirty after a number of departures, blocks its linked seats until it is
 * cleaned and earns a bonus at the end if it is clean. Departures reach it either through a seat's
 * FreeStation, whose leave handlers the table has joined, or by calling LeaveAtStation directly
 * with a treatment. Both ways feed cleanCounter, which is compared with cleanValue, and cleaning
 * is finished by a workFinished event that names the table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../StationsFixture.h"
#include "characters/Customer.h"
#include "level/ScoreSystem.h"
#include "stations/CleanTableStation.h"
#include "stations/Service.h"

namespace {

// A table linked to two seats, dirty after three counted departures, with its trash object.
class CleanTableTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        auto treatment = std::make_unique<Treatment>();
        treatment->SetName("Drink");
        drink = static_cast<Treatment*>(runtime->GetResources().Add("Services/Drink", std::move(treatment)));
        auto ignored = std::make_unique<Treatment>();
        ignored->SetName("Glance");
        glance = static_cast<Treatment*>(runtime->GetResources().Add("Services/Glance", std::move(ignored)));
        for (const char* name : {"SeatA", "SeatB"}) seats.push_back(MakeButton<Station>(name));
        trash = engine::SceneObject::Create("Trash");
        table = MakeButton<CleanTableStation>("Table", [&](CleanTableStation& t) {
            t.cleanStations.assign(seats.begin(), seats.end());
            t.cleanValue = 3;
            t.trash = trash;
            t.ignoreServices = {glance};
            t.workAnim.duration = 1000;
            AddPoint(t, &GameButton::hintPoint, "hintPoint");
        });
        engine::SceneObject* guestObject = engine::SceneObject::Create("Guest");
        guestObject->AddComponent<Character>();
        guest = guestObject->AddComponent<Customer>();
    }
    void TearDown() override {
        // The bonus flag is static and would otherwise carry over into the tests that run after
        // this one.
        CleanTableStation::IsBarCleanTableBonus() = false;
        StationsTest::TearDown();
    }
    // A departure from the seat (through its leave handlers).
    void Leave(Station* seat) { seat->FreeStation(); }

    Treatment* drink = nullptr;
    Treatment* glance = nullptr;
    std::vector<Station*> seats;
    engine::SceneObject* trash = nullptr;
    CleanTableStation* table = nullptr;
    Customer* guest = nullptr;
};

TEST_F(CleanTableTest, CountedDeparturesDirtyTheTableOnceEveryLinkedStationIsFree) {
    EXPECT_FALSE(trash->ActiveSelf());
    Leave(seats[0]);
    Leave(seats[1]);
    seats[1]->ReserveStation(guest);
    // This is the third departure, so the counter reaches cleanValue, but seat 1 is reserved again
    // and the table must not block a seat in use. The count is kept, and the next departure with
    // both seats free makes the table dirty.
    Leave(seats[0]);
    EXPECT_FALSE(table->dirty) << "the third departure with a seat still taken";
    EXPECT_EQ(table->cleanCounter, 3);
    seats[1]->FreeStation();
    EXPECT_TRUE(table->dirty) << "the next departure, every seat free";
    EXPECT_TRUE(trash->ActiveSelf());
    EXPECT_TRUE(seats[0]->Blocked && seats[1]->Blocked);

    // Ending the game clears both the dirt and the counter; without that the checks below would
    // fail, since the table was dirty just before.
    table->OnEndGame(0);
    // Five is more than the limit of three, so a single ignored service that counted would show in
    // cleanCounter.
    for (int i = 0; i < 5; ++i) table->LeaveAtStation(glance);
    EXPECT_FALSE(table->dirty) << "ignored services never count";
    EXPECT_EQ(table->cleanCounter, 0);
}

TEST_F(CleanTableTest, CleaningUnblocksTheSeatsAndOnlyAFreeOneIsAnnounced) {
    Record<KTN::GameEvent<Station*>, Station*>(events().UnblockStation, "unblock",
                                               [](Station* const& s) { return s->name(); });
    for (int i = 0; i < 3; ++i) table->LeaveAtStation(drink);
    ASSERT_TRUE(table->dirty);
    // The occupant is set directly, so seat 1 is taken while also being blocked. Cleaning has to
    // unblock it without announcing it as free.
    seats[1]->occupant = guest;
    events().workFinished.Invoke(seats[0]);
    EXPECT_TRUE(table->dirty) << "someone else's work";
    events().workFinished.Invoke(table);
    EXPECT_FALSE(table->dirty);
    EXPECT_FALSE(trash->ActiveSelf());
    EXPECT_EQ(table->cleanCounter, 0);
    EXPECT_FALSE(seats[0]->Blocked);
    EXPECT_FALSE(seats[1]->Blocked);
    EXPECT_EQ(heard, std::vector<std::string>{"unblock SeatA"});
}

TEST_F(CleanTableTest, TheBarBonusDoublesTheDeparturesOnlyInTheBar) {
    LevelScheduler* scheduler = RunLevelClock();
    for (const bool bar : {false, true}) {
        CleanTableStation::IsBarCleanTableBonus() = true;
        scheduler->IsBar = bar;
        // The bonus is written into cleanValue itself, 3 becoming 6, so each round starts from 3
        // again.
        table->cleanValue = 3;
        table->OnStartOfShift(nullptr);
        EXPECT_EQ(table->cleanValue, bar ? 6 : 3) << bar;
    }
    table->SetDurationModifyer(1.0f / 3.0f);
    // A third of 1000 ms is 333.3, stored as a whole 333.
    EXPECT_EQ(table->workAnim.duration, 333);
}

TEST_F(CleanTableTest, OnlyACleanTableEarnsTheEndBonus) {
    GameParameters::Instance()->ScorePerCleanStation = 50;
    Record<KTN::GameEvent<glm::vec3>, glm::vec3>(events().trashCleanBonus, "bonus");
    ScoreSystem* score = ScoreSystem::Instance();
    const int before = score->GetScore();
    events().cleanBonusCheck.Invoke();
    EXPECT_EQ(score->GetScore(), before + 50);
    // Three counted departures make the table dirty, so the second check must add nothing: the
    // score stays 50 above its start and "bonus" is heard once.
    for (int i = 0; i < 3; ++i) table->LeaveAtStation(drink);
    events().cleanBonusCheck.Invoke();
    EXPECT_EQ(score->GetScore(), before + 50);
    EXPECT_EQ(heard, std::vector<std::string>{"bonus"});
}

TEST_F(CleanTableTest, TappingACleanTableEndsInAMistake) {
    Hero* hero = MakeHero();
    runtime->StepFrames(2, 0.02f);
    Record<GameButtonEvent, GameButton*>(events().heroMistake, "mistake",
                                         [](GameButton* const& b) { return b->name(); });
    table->OnClicked();
    EXPECT_EQ(hero->StateQueueCount(), 2) << "the walk, then the work";
    // The tap alone queues both actions, as if there were work to do; the mistake is raised only
    // when the walk ends at a clean table.
    hero->OnActionFinished();  // arrived
    EXPECT_EQ(heard, std::vector<std::string>{"mistake Table"});
}

TEST_F(CleanTableTest, ADisabledTableStopsCountingDepartures) {
    table->GetSceneObject()->SetActive(false);
    // Disabling must remove the table's handler from its seats. The three departures below would
    // otherwise reach cleanValue and make a disabled table dirty.
    EXPECT_TRUE(seats[0]->OnLeave.empty());
    for (int i = 0; i < 3; ++i) Leave(seats[0]);
    EXPECT_EQ(table->cleanCounter, 0);
}

}  // namespace
