/*
 * Checks the level balancing data and the code that reads it: stars for a score, the defaults of a
 * new asset, the objective rule, the location a level belongs to, the customer list of the loaded
 * scene and a luggage rule. The star, default and objective tests work on local objects alone. The
 * others go through the fixture, whose content supplies the levels, locations, services and
 * constraints they load by path.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/data/LevelBalancing.h"
#include "characters/CanHaveLuggageOnlyIfDemandsServices.h"
#include "characters/CustomerParameters.h"
#include "characters/CustomersFixture.h"
#include "characters/LuggageConstraint.h"
#include "engine/SceneManager.h"
#include "level/LevelCustomerList.h"
#include "level/LevelScheduler.h"
#include "level/Location.h"
#include "stations/Luggage.h"
#include "stations/Service.h"
#include "stations/StationParameters.h"

namespace {
using LevelBalancingTest = CustomersTest;
}  // namespace

TEST(LevelSchedulerStars, EveryReachedThresholdCountsInArrayOrder) {
    LevelBalancing level;
    struct Case {
        std::vector<int> thresholds;
        int score, stars;
    };
    // The result is the position of the last reached threshold, not the number of reached ones.
    // With {300, 100, 200} and a score of 150 only 100 is reached, but it stands second, so the
    // answer is 2. A score equal to a threshold reaches it, and an empty list gives 0.
    for (const Case& c : {Case{{100, 200, 300}, 99, 0}, Case{{100, 200, 300}, 100, 1},
                          Case{{100, 200, 300}, 250, 2}, Case{{100, 200, 300}, 300, 3},
                          Case{{100, 200, 300}, 5000, 3}, Case{{300, 100, 200}, 150, 2}, Case{{}, 500, 0}}) {
        level.starScore = c.thresholds;
        EXPECT_EQ(LevelScheduler::GetStarsObtained(&level, c.score), c.stars) << "score " << c.score;
    }
    EXPECT_EQ(LevelScheduler::GetStarsObtained(nullptr, 500), 0);
}

TEST(LevelBalancingAsset, NewAssetHasFiveMinutesATrayOfFourAndEveryPartButTheCounter) {
    const LevelBalancing level;
    EXPECT_EQ(level.serviceDuration, 300000);
    EXPECT_EQ(level.traySize, 4);
    EXPECT_EQ(level.frogsAmount, 1);
    EXPECT_TRUE(level.hasMouse);
    EXPECT_TRUE(level.showShop);
    EXPECT_EQ(level.starScore, (std::vector<int>{100, 200, 300}));
    EXPECT_EQ(level.locationType, LevelBalancing::LocationType::Lobby);
    EXPECT_TRUE(level.uiVisibility.hud && level.uiVisibility.tray && level.uiVisibility.smcMeter);
    EXPECT_FALSE(level.uiVisibility.counter);
    EXPECT_FALSE(level.objectiveDescription.has_value()) << "absent, not the empty text";
    // A missing description still counts as an objective; only a present text can switch it off.
    EXPECT_TRUE(level.HasObjective());
}

TEST(LevelBalancingAsset, HasObjectiveUnlessTheDescriptionIsEmptyOrNone) {
    struct Case {
        std::optional<std::string> description;
        bool hasObjective;
    };
    // The comparison with "none" is case-sensitive, so "None" counts as a real objective.
    for (const Case& c : {Case{"none", false}, Case{"", false}, Case{"objective.serve", true},
                          Case{"None", true}, Case{std::nullopt, true}}) {
        LevelBalancing level;
        level.objectiveDescription = c.description;
        EXPECT_EQ(level.HasObjective(), c.hasObjective) << c.description.value_or("(absent)");
    }
}

TEST_F(LevelBalancingTest, LoadedAssetsKeepTheirDescriptionAndReportTheLaterLocation) {
    auto* first = Load<LevelBalancing>("Levels/Level1");
    auto* second = Load<LevelBalancing>("Levels/Level2");
    EXPECT_EQ(first->objectiveDescription, "objective.serve");
    EXPECT_FALSE(second->HasObjective());
    EXPECT_EQ(first->location(), Load<Location>("Locations/Garden")) << "listed by Lobby and later by Garden";
    EXPECT_EQ(second->location(), Load<Location>("Locations/Lobby"));

    // A level made on the spot is listed by no location, which gives null rather than an error.
    LevelBalancing unlisted;
    EXPECT_EQ(unlisted.location(), nullptr);
}

TEST_F(LevelBalancingTest, CustomerListComesFromTheLoadedLevelScene) {
    auto* level = Load<LevelBalancing>("Levels/Level1");
    // The asset alone is not enough: both look-ups give null until a scene holding the customer
    // list has been loaded.
    EXPECT_EQ(LevelCustomerList::customerOrderList(*level), nullptr);
    EXPECT_EQ(LevelCustomerList::GetBalancingConstraints(*level), nullptr);

    runtime->Scenes().LoadScene("Scenes/Level1");
    // Fatal, because the next line dereferences the list.
    ASSERT_NE(LevelCustomerList::customerOrderList(*level), nullptr);
    EXPECT_EQ(LevelCustomerList::customerOrderList(*level)->size(), 3u);
    EXPECT_EQ(LevelCustomerList::GetBalancingConstraints(*level),
              Load<CustomerConstraint>("Constraints/Suitcase"));

    // Another level scene replaces the cached holder, which went with its scene.
    runtime->Scenes().LoadScene("Scenes/Camera");
    EXPECT_EQ(LevelCustomerList::customerOrderList(*level), nullptr);
}

TEST_F(LevelBalancingTest, LuggageOnlyForCustomersAskingForTheListedServices) {
    auto* checkIn = Load<Service>("Services/CheckIn");
    auto* coffee = Load<Service>("Services/Coffee");
    auto* nap = Load<Service>("Services/Nap");
    auto* desk = Load<StationParameters>("Stations/Desk");
    // Declared outside the loop because the customers keep a plain pointer to it, so it has to
    // outlive each pass. All three customers share these orders for check-in and coffee.
    CustomerParameters record;
    record.orderList = {{desk, checkIn}, {desk, coffee}};

    struct Case {
        std::vector<Service*> services;
        bool getsSuitcase;
    };
    int n = 0;
    // One ordered service in the rule's list is enough: coffee is ordered, so the suitcase is
    // given. Nap is not ordered, and an empty list matches nothing, so those two customers go
    // without.
    for (const Case& c : {Case{{coffee}, true}, Case{{nap}, false}, Case{{}, false}}) {
        CanHaveLuggageOnlyIfDemandsServices rule;
        rule.luggages = Load<LuggageConstraint>("Constraints/Suitcase");
        rule.services = c.services;
        // The counter gives each customer a different name. It has already moved on when a failure
        // prints it, so the first case shows as 1.
        Customer* customer = MakeCustomer("Guest" + std::to_string(n++));
        customer->parameters = &record;
        rule.FulFill(customer);
        // Holds in the refused cases too: the rule records that luggage was decided even when the
        // decision is none, so a null luggage alone does not mean undecided.
        EXPECT_TRUE(customer->LuggageHasBeenSet());
        EXPECT_EQ(customer->GetLuggage() != nullptr, c.getsSuitcase) << n;
    }
}
