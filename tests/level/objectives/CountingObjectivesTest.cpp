/*
 * Feeds counting objectives the game events they listen to and checks their count, the ring on the
 * gauge and the events raised at the end. Settings go into `balancing` before the shift starts,
 * because the goal and the target are taken from them then; without fitting settings the goals
 * checked here are 4. Started covers the usual preparation, and tests that need another order or
 * another listener do the same steps by hand. The kinds differ after success: some stop counting,
 * others count on without ending again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ObjectiveFixture.h"
#include "engine/Log.h"
#include "level/objectives/CountingObjectiveSettings.h"
#include "level/objectives/CountingObjectives.h"
#include "minigames/core/MiniGame.h"
#include "stations/ItemButton.h"
#include "stations/Product.h"
#include "stations/SelfCookingItemButton.h"

namespace {

class CountingObjectivesTest : public ObjectiveFixture {
protected:
    // The kind with a gauge and a first progress event that counts its firings, started by the shift.
    template <class T>
    T* Started(const std::string& name = "Objective") {
        T* objective = MakeObjective<T>(name);
        ObjectiveGauge* gaugeTemplate = GaugeTemplate();
        // With no tip offset the ring's fill is the plain fraction of the count, which the
        // comparisons with 2/3 and 3/4 rely on.
        gaugeTemplate->fillTipOffset = 0.0f;
        objective->gauge = gaugeTemplate;
        objective->progressEvents.emplace_back();
        objective->progressEvents.back().OnReachedPercentage.AddListener([this] { ++firstEvent; });
        // Recording begins before the shift does, so anything raised by the start itself would
        // show up in `raised` too.
        RecordObjectiveEvents();
        StartOfShift();
        return objective;
    }
    // Needs an objective whose gauge has opened, since Gauge() is null when no template was set.
    static float Ring(BaseObjective* objective) { return objective->Gauge()->progressImage->fillAmount(); }

    int firstEvent = 0;
};

TEST_F(CountingObjectivesTest, ServingTheSettingsProductEndsAtItsCountWithTheFirstProgressEvent) {
    Product coffee, tea;
    ServeObjectiveSettings settings;
    settings.product = &coffee;
    settings.ServesCount = 3;
    balancing.ObjectiveSettings = &settings;
    auto* objective = Started<ServeProductsObjective>();
    EXPECT_EQ(objective->MaxCount(), 3);
    EXPECT_EQ(objective->desiredProduct, &coffee);
    Events().inventoryProductConsumed.Invoke(&tea);
    Events().inventoryProductConsumed.Invoke(&coffee);
    Events().inventoryProductConsumed.Invoke(&coffee);
    // The tea does not match the settings' product, so two coffees out of three fill two thirds.
    EXPECT_NEAR(Ring(objective), 2.0f / 3.0f, 1e-5f);
    EXPECT_TRUE(raised.empty()) << "no objectiveProgress: the gauge is set directly";
    EXPECT_EQ(Played(progressed), 0);
    Events().inventoryProductConsumed.Invoke(&coffee);
    EXPECT_TRUE(objective->IsSuccessfull());
    // The first progress event did not wait for a percentage: it fired once, with the serve that
    // reached the goal.
    EXPECT_EQ(firstEvent, 1);
    EXPECT_EQ(raised,
              (std::vector<std::string>{"OnSmcScoreObjectiveCompletion after the sound", "objectiveEnded"}));
    // A further coffee after the end is not counted, so the count stays at 3 and no event is
    // raised again.
    Events().inventoryProductConsumed.Invoke(&coffee);
    EXPECT_EQ(objective->servesCount, 3);
    EXPECT_EQ(raised.size(), 2u);
    EXPECT_EQ(firstEvent, 1);
}

TEST_F(CountingObjectivesTest, SettingsOfASubtypeServeAndOfAnotherTypeAreIgnored) {
    // These settings can be read as serve settings because their type derives from that one, so
    // the goal of 6 is taken over.
    ServeInARowObjectiveSettings inARow;
    inARow.ServesCount = 6;
    balancing.ObjectiveSettings = &inARow;
    EXPECT_EQ(Started<QuickServeObjective>("Quick")->MaxCount(), 6);
    CreateCocktailsObjectiveSettings cocktails;
    balancing.ObjectiveSettings = &cocktails;
    auto* serve = Started<ServeProductsObjective>("Serve");
    // Cocktail settings are no serve settings, so the objective keeps none and falls back to its
    // own goal of 4.
    EXPECT_EQ(serve->MaxCount(), 4);
    EXPECT_EQ(serve->objectiveSettings, nullptr);
}

TEST_F(CountingObjectivesTest, AChainCountsWhenItsLengthIsAMultipleOfTheSettingsLength) {
    ServeInARowObjectiveSettings settings;
    settings.ServiceChainLength = 3;
    balancing.ObjectiveSettings = &settings;
    auto* objective = Started<ServeInARowObjective>();
    EXPECT_EQ(objective->serviceChainLength, 3);
    struct Case {
        int chain, count;
    };
    // The event carries the current length of the chain. With a settings length of 3, lengths 3
    // and 6 are multiples and count, while 2, 4 and 5 leave the count as it was.
    for (const Case& c : {Case{2, 0}, Case{3, 1}, Case{4, 1}, Case{5, 1}, Case{6, 2}}) {
        Events().serviceChainCombo.Invoke(c.chain);
        EXPECT_EQ(objective->servesCount, c.count) << c.chain;
    }
    // Zero needs a case of its own, as a remainder by zero is undefined in C++; a chain of 6 then
    // counts nothing. The change reaches only the objective started after it.
    settings.ServiceChainLength = 0;
    auto* none = Started<ServeInARowObjective>("None");
    Events().serviceChainCombo.Invoke(6);
    EXPECT_EQ(none->servesCount, 0);
}

TEST_F(CountingObjectivesTest, CocktailsCountByTheSettingsTypesOrAllWithoutSettings) {
    CreateCocktailsObjectiveSettings settings;
    settings.creationsCount = 2;
    balancing.ObjectiveSettings = &settings;
    auto* filtered = Started<CreateCocktailsObjective>("Filtered");
    Events().cocktailCreated.Invoke(CoctailType::GreenLime);
    EXPECT_EQ(filtered->creationsCount, 0) << "an empty list counts nothing";
    // The first objective is removed so that it does not hear the cocktails made for the second.
    engine::DestroyImmediate(filtered->GetSceneObject());

    balancing.ObjectiveSettings = nullptr;
    auto* all = Started<CreateCocktailsObjective>("All");
    // Five cocktails of mixed types are sent and four counted: without settings no type is left
    // out, and the fourth reaches the goal, after which the fifth is ignored.
    for (CoctailType type : {CoctailType::GreenLime, CoctailType::RedIce, CoctailType::SingleColorGlass1,
                             CoctailType::SingleColorGlass2, CoctailType::RedIce})
        Events().cocktailCreated.Invoke(type);
    EXPECT_EQ(all->creationsCount, 4);
    EXPECT_TRUE(all->IsSuccessfull());
}

TEST_F(CountingObjectivesTest, TheRestockAndMachineKindsCountTheirOwnButtonAndProduct) {
    auto* keys = engine::SceneObject::Create("Keys")->AddComponent<ItemButton>();
    auto* cups = engine::SceneObject::Create("Cups")->AddComponent<ItemButton>();
    auto* restock = Started<RestockObjective>("Restock");
    // The button is assigned after the shift has started and still decides which restock counts,
    // so it is compared when the event arrives.
    restock->restockingItemButton = keys;
    Events().restockItemButton.Invoke(cups);
    Events().restockItemButton.Invoke(keys);
    EXPECT_EQ(restock->restocksCount, 1);

    Product coffee, tea;
    auto* machine = engine::SceneObject::Create("Machine")->AddComponent<SelfCookingItemButton>();
    // Two of the three loot entries hold the wanted coffee, which separates counting presses from
    // counting matching entries.
    machine->cookingToLootItems.resize(3);
    machine->cookingToLootItems[0].loot.product = &tea;
    machine->cookingToLootItems[1].loot.product = &coffee;
    machine->cookingToLootItems[2].loot.product = &coffee;
    auto* coffeeMachine = Started<CoffeeMachineObjective>("Coffee");
    coffeeMachine->desiredProduct = &coffee;
    Events().selfCookingItemButtonPressed.Invoke(machine);
    EXPECT_EQ(coffeeMachine->usesCount, 1) << "one count per press";
    coffeeMachine->desiredProduct = &tea;
    // The machine now yields coffee alone while tea is wanted, so the press finds no match and the
    // count stays at 1.
    machine->cookingToLootItems.resize(1);
    machine->cookingToLootItems[0].loot.product = &coffee;
    Events().selfCookingItemButtonPressed.Invoke(machine);
    EXPECT_EQ(coffeeMachine->usesCount, 1);
}

TEST_F(CountingObjectivesTest, TheLiftSucceedsAtItsCountAndKeepsCountingWithoutEndingAgain) {
    auto* lift = MakeObjective<LiftObjective>();
    lift->howManyTimes = 2;
    lift->gauge = GaugeTemplate();
    RecordObjectiveEvents();
    StartOfShift();
    // The number in the event is not added to the count: a 3 against a goal of 2 does not finish
    // the objective. Three events with 3, 2 and 2 end with an overallCount of 3, one for each
    // event.
    Events().liftTravelObjective.Invoke(3);
    EXPECT_FALSE(lift->IsFinished());
    Events().liftTravelObjective.Invoke(2);
    EXPECT_TRUE(lift->IsSuccessfull());
    Events().liftTravelObjective.Invoke(2);
    EXPECT_EQ(lift->overallCount, 3);
    EXPECT_EQ(std::count(raised.begin(), raised.end(), "objectiveEnded"), 1);
    // The template keeps its own tip offset here, so the ring is only required to be practically
    // full; a count of 3 for a goal of 2 does not empty it.
    EXPECT_GE(Ring(lift), 0.99f);
}

}  // namespace

namespace {

// Plays of the target counted through miniGameFinished: a score of 0 or another game does not count;
// the fourth ends once, with the first progress event after the end's events; later plays count on.
TEST_F(CountingObjectivesTest, SuccessfulPlaysOfTheTargetMinigameCountToFourWithoutSettings) {
    // `sameName` is a different object with the target's name, and its play counts, so games are
    // matched by name and not by address.
    MiniGame target, sameName, other;
    target.SetName("Latte");
    sameName.SetName("Latte");
    other.SetName("Safety");
    auto* objective = MakeObjective<PlayMinigameObjective>();
    objective->targetMinigame = &target;
    ObjectiveGauge* gaugeTemplate = GaugeTemplate();
    gaugeTemplate->fillTipOffset = 0.0f;
    objective->gauge = gaugeTemplate;
    objective->progressEvents.emplace_back();
    // The listener also writes into `raised`, which places the first progress event among the
    // recorded names and lets the test check that it comes last.
    objective->progressEvents.back().OnReachedPercentage.AddListener([this] {
        ++firstEvent;
        raised.push_back("first progress event");
    });
    RecordObjectiveEvents();
    StartOfShift();
    EXPECT_EQ(objective->MaxCount(), 4);
    auto play = [this](MiniGame& game, int score) {
        // The score has to be set before the event is invoked, since the event passes only the
        // game and the objective judges the play by its FinalScore.
        game.FinalScore = score;
        Events().miniGameFinished.Invoke(&game);
    };
    play(target, 0);
    play(other, 50);
    EXPECT_EQ(objective->playsCount, 0);
    play(target, 10);
    play(sameName, 10);
    play(target, 10);
    // Of the five plays so far, the one with score 0 and the one of the other game are left out,
    // so three of four remain.
    EXPECT_NEAR(Ring(objective), 0.75f, 1e-5f);
    EXPECT_TRUE(raised.empty());
    play(target, 10);
    EXPECT_TRUE(objective->IsSuccessfull());
    EXPECT_EQ(raised, (std::vector<std::string>{"OnSmcScoreObjectiveCompletion after the sound",
                                                "objectiveEnded", "first progress event"}));
    // A fifth play still raises playsCount, but the end and the first progress event are not
    // repeated.
    play(target, 10);
    EXPECT_EQ(objective->playsCount, 5);
    EXPECT_EQ(firstEvent, 1);
    EXPECT_EQ(raised.size(), 3u);
}

TEST_F(CountingObjectivesTest, PlayMinigameSettingsGiveTheCountAndTheTarget) {
    MiniGame own, fromSettings;
    PlayMinigameObjectiveSettings settings;
    settings.PlaysCount = 2;
    settings.TargetMinigame = &fromSettings;
    balancing.ObjectiveSettings = &settings;
    auto* objective = MakeObjective<PlayMinigameObjective>();
    // The objective has a target of its own, so the check below shows that the settings' target
    // replaces it when the shift starts.
    objective->targetMinigame = &own;
    StartOfShift();
    EXPECT_EQ(objective->MaxCount(), 2);
    EXPECT_EQ(objective->targetMinigame, &fromSettings);
}

}  // namespace
