/*
 * Taps bar buttons, raises workFinished for them or starts their games directly, then compares
 * counter slots, stock, tray and events with what should follow. The fixture adds more cocktail
 * types, a hint manager and minigame assets to the shared bar fixture. Record writes events into
 * the list `heard`, so a recorder has to be registered before the action it should catch. A game's
 * result travels back through the miniGameFinished event, which a test raises by hand when it
 * needs a score or hearts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BarFixture.h"
#include "engine/Log.h"
#include "framework/PlayerData.h"
#include "level/hints/HintManager.h"
#include "minigames/core/MiniGame.h"
#include "stations/CompoundAssembler.h"
#include "stations/DecorGameButton.h"
#include "stations/MinigameRestocker.h"
#include "stations/ProductMinigameButton.h"
#include "stations/Station.h"
#include "stations/bar/DrinkIngredientButton.h"
#include "stations/bar/GlassGameButton.h"
#include "stations/bar/SingleColorCocktailGameButton.h"

namespace {

using bar_test::kFrame;

// The counter of the bar fixture, a hint arrow, and restock minigames without a window: they end at once
// with a final score of 0.
class BarButtonsTest : public bar_test::CoctailControllerTest {
protected:
    void SetUp() override {
        // The base has to run first: it creates `bar` and puts the GreenLime entry at index 0,
        // which is copied below.
        CoctailControllerTest::SetUp();
        hints = engine::SceneObject::Create("Hints")->AddComponent<HintManager>();
        for (CoctailType type : {CoctailType::SingleColorGlass1, CoctailType::SingleColorGlass2}) {
            CoctailController::CoctailData data;
            data.Type = type;
            data.CoctailTemplate = CocktailTemplate("Single" + std::to_string(static_cast<int>(type)));
            // The bottle test tells the two colours apart by this type on the cocktail in the
            // slot, so each template carries its own.
            data.CoctailTemplate->cocktailType = type;
            bar->coctailsData.push_back(data);
        }
        // RedIce borrows the glass and cocktail templates of GreenLime, so a RedIce glass can be
        // spawned without making new ones. Working on a copy leaves entry 0 as it was.
        CoctailController::CoctailData red = bar->coctailsData[0];
        red.Type = CoctailType::RedIce;
        bar->coctailsData.push_back(red);
    }
    MiniGame* Game(const std::string& name) {
        auto game = std::make_unique<MiniGame>();
        game->SetName(name);
        // The resource store takes ownership, so callers get a plain pointer that they must not
        // delete.
        return static_cast<MiniGame*>(runtime->GetResources().Add("Games/" + name, std::move(game)));
    }
    // One refill adds 3 to a stock capped at 5. Pass 0 for a stack that is empty from the start.
    GlassGameButton* Stack(int glasses) {
        return MakeButton<GlassGameButton>("GreenGlasses", [&](GlassGameButton& b) {
            b.hasStock = true;
            b.initialQuantity = glasses;
            b.maxQuantity = 5;
            b.restockQuantity = 3;
            b.resultGame.gameTemplate = Game("GlassRestock");
        });
    }
    void HearClicks() {
        Record<ProductClicked, ProductButton*>(events().productClicked, "clicked",
                                               [](ProductButton* const& b) { return b->name(); });
    }

    HintManager* hints = nullptr;
};

TEST_F(BarButtonsTest, TheLastGlassOfAStackGoesToTheCounterAndPointsTheArrowAtTheStack) {
    GlassGameButton* stack = Stack(1);
    // The stock goes from 1 to 0. That dims the stack to half alpha and brings up the hint, while
    // the glass itself takes slot 0.
    events().workFinished.Invoke(stack);
    const CoctailController::CoctailSlot& slot = bar->coctailSlots[0];
    EXPECT_TRUE(slot.Available && slot.HaveGlass);
    EXPECT_EQ(stack->CurrentQuantity(), 0);
    EXPECT_FLOAT_EQ(stack->GetMaterialControler()->defaultTint.a, 0.5f);
    EXPECT_TRUE(hints->showingHint) << "before the first restock game of the profile";
    EXPECT_FALSE(slot.ObjectSpawned->ActiveSelf()) << "switched on when its flight lands";
    EXPECT_EQ(bar->GetTransform()->ChildCount(), 1) << "the glass's flight";
    // 25 frames of 50 ms, enough for the flight to end.
    StepMs(1250);
    EXPECT_TRUE(slot.ObjectSpawned->ActiveSelf());
    EXPECT_EQ(bar->GetTransform()->ChildCount(), 0) << "landed and gone";
}

TEST_F(BarButtonsTest, ARestockGameScoringNothingRefillsTheStackOnlyWhenPlayedWithoutTimeLimit) {
    GlassGameButton* stack = Stack(0);
    stack->OnClicked();
    // The time limit is written to the game asset itself, so reading the template after the tap
    // shows how that game was started.
    EXPECT_TRUE(static_cast<MiniGame*>(stack->resultGame.gameTemplate)->InfiniteTime);
    // The score of 0 does not matter in an untimed game: 0 + 3 = 3.
    EXPECT_EQ(stack->CurrentQuantity(), 3) << "the first play of the profile";
    EXPECT_FALSE(hints->showingHint);
    EXPECT_EQ(KTN::PlayerData::LoadInt("Glass_Tutorial_Showed", 0), 1);
    // Emptied by hand to play again. The tutorial flag is now 1, so this game is timed and its
    // score of 0 earns nothing.
    stack->CurrentQuantity(0);
    stack->OnClicked();
    EXPECT_FALSE(static_cast<MiniGame*>(stack->resultGame.gameTemplate)->InfiniteTime);
    EXPECT_EQ(stack->CurrentQuantity(), 0);
}

TEST_F(BarButtonsTest, AFullCounterRefusesAGlassAndLeavesTheStock) {
    GlassGameButton* stack = Stack(5);
    // All three slots are taken, so the finished work finds no place for a glass and must not cost
    // one.
    Glasses(3);
    events().workFinished.Invoke(stack);
    EXPECT_EQ(stack->CurrentQuantity(), 5);
}

TEST_F(BarButtonsTest, ABottleIsTappedOnlyAsOftenAsItsStockAndColoursByTheGlass) {
    auto* bottle = MakeButton<SingleColorCocktailGameButton>("Bottle", [](SingleColorCocktailGameButton& b) {
        b.hasStock = true;
        b.initialQuantity = 2;
        b.maxQuantity = 4;
    });
    HearClicks();
    // No work finishes between these taps, so the first two are still waiting when the third
    // comes. A stock of 2 covers two of them and the third raises no event.
    for (int i = 0; i < 3; ++i) bottle->OnClicked();
    EXPECT_EQ(heard, (std::vector<std::string>{"clicked Bottle", "clicked Bottle"}));

    // Slot 0 gets a GreenLime glass and slot 1 a RedIce one. Each finished pour takes one of them,
    // and the type of the glass picks the cocktail: GreenLime leads to SingleColorGlass1, RedIce
    // to SingleColorGlass2.
    Glasses(1);
    ASSERT_TRUE(bar->SpawnGlass(&bar->coctailSlots[1], CoctailType::RedIce));
    events().workFinished.Invoke(bottle);
    events().workFinished.Invoke(bottle);
    StepMs(1100);
    ASSERT_NE(Cocktail(0), nullptr);
    ASSERT_NE(Cocktail(1), nullptr);
    EXPECT_EQ(Cocktail(0)->cocktailType, CoctailType::SingleColorGlass1);
    EXPECT_EQ(Cocktail(1)->cocktailType, CoctailType::SingleColorGlass2);
    EXPECT_EQ(bottle->CurrentQuantity(), 0);
}

TEST_F(BarButtonsTest, TheFirstOfTwoCarriedCocktailsIsDecorated) {
    auto* lime = MakeButton<DecorGameButton>("Lime", [&](DecorGameButton& b) {
        b.hasStock = true;
        b.initialQuantity = 2;
        b.maxQuantity = 2;
        b.acceptableProductsList = {coffee()};
        b.resultProductsList = {cake()};
    });
    CoctailController::CurrentAskingProducts() = {cake()};
    // Both tray slots hold coffee, so a single piece of work shows whether one or both get
    // decorated: slot 0 turns into cake, slot 1 stays, and the stock falls from 2 to 1.
    for (int i = 0; i < 2; ++i) LootObject(coffee()).Execute();
    events().workFinished.Invoke(lime);
    EXPECT_EQ(inventory->GetSlotAt(0)->product(), cake());
    EXPECT_EQ(inventory->GetSlotAt(1)->product(), coffee());
    EXPECT_EQ(lime->CurrentQuantity(), 1);

    // The capture starts after the valid decoration, so it counts errors from the uneven lists
    // alone. Slot 1 still holds a coffee, so a lack of something to decorate is not what keeps the
    // stock at 1.
    engine::LogCapture log;
    lime->resultProductsList.push_back(tea());
    events().workFinished.Invoke(lime);
    EXPECT_EQ(
        log.Count(engine::LogType::Error, "acceptableProductsList has 1 products, resultProductsList 2"), 1);
    EXPECT_EQ(lime->CurrentQuantity(), 1) << "uneven lists change no stock";
    const auto& requests = lime->GetMaterialControler()->requests;
    EXPECT_NE(std::find(requests.begin(), requests.end(), "ErrorBlink"), requests.end());
}

TEST_F(BarButtonsTest, AMinigameProductButtonGivesItsProductOnlyForItsOwnScoredGame) {
    auto* station = MakeButton<Station>("Counter");
    MiniGame* shake = Game("Shake");
    auto* button = MakeButton<ProductMinigameButton>("Shaker", [&](ProductMinigameButton& b) {
        b.providedStation = station;
        b.minigame.gameTemplate = shake;
        b.loot.product = coffee();
    });
    Record<GameButtonEvent, GameButton*>(events().heroMistake, "mistake");
    HearClicks();
    Record<GameButtonEvent, GameButton*>(events().gameButtonClicked, "game button");
    button->OnClicked();
    // Comparing the whole list shows that the tap raised heroMistake and neither productClicked
    // nor gameButtonClicked.
    EXPECT_EQ(heard, (std::vector<std::string>{"mistake"}));
    // The game set on the button ends with a score of 3 and still gives nothing, because the
    // refused tap did not start it. A matching game alone is not enough.
    shake->FinalScore = 3;
    events().miniGameFinished.Invoke(shake);
    events().miniGameFinished.Invoke(Game("Other"));
    EXPECT_FALSE(inventory->Contains(coffee())) << "no game of its own was started";
}

TEST_F(BarButtonsTest, RestockGamesRefillEveryBottleByTheHeartsAndOnlyTheFirstIsUntimed) {
    std::vector<ItemButton*> bottles;
    // Under the cap of 5, a refill of 3 fits the first bottle and overshoots the second.
    for (int stock : {1, 4})
        bottles.push_back(
            MakeButton<SingleColorCocktailGameButton>("Bottle", [&](SingleColorCocktailGameButton& b) {
                b.hasStock = true;
                b.initialQuantity = stock;
                b.maxQuantity = 5;
            }));
    auto* restocker = engine::SceneObject::Create("Restocker")->AddComponent<MinigameRestocker>();
    restocker->resultGame.gameTemplate = Game("BottleRestock");
    restocker->bottlesButtons = bottles;
    restocker->StartMinigame();
    EXPECT_TRUE(static_cast<MiniGame*>(restocker->resultGame.gameTemplate)->InfiniteTime);
    // Both games end at once without hearts. Unlike the glass stack, the bottles gain nothing from
    // the untimed first game, so the first bottle still holds 1 after both.
    restocker->StartMinigame();
    EXPECT_FALSE(static_cast<MiniGame*>(restocker->resultGame.gameTemplate)->InfiniteTime);
    EXPECT_EQ(bottles[0]->CurrentQuantity(), 1) << "no hearts, no refill";
    auto* game = static_cast<MiniGame*>(restocker->resultGame.gameTemplate);
    // The hearts are the amount added to each bottle: 1 + 3 = 4, and 4 + 3 = 7 is cut to 5. They
    // are set before the event, because it passes only the game.
    game->SucceedEventScore = 3;
    events().miniGameFinished.Invoke(game);
    EXPECT_EQ(bottles[0]->CurrentQuantity(), 4);
    EXPECT_EQ(bottles[1]->CurrentQuantity(), 5) << "clamped";
}

TEST_F(BarButtonsTest, ACocktailRecipeNeedsAWaitingGlassAndFillsIt) {
    std::vector<IngredientButton*> drinks;
    for (const char* name : {"GreenDrink", "LimeDrink"})
        drinks.push_back(MakeButton<DrinkIngredientButton>(name, [](DrinkIngredientButton& b) {
            b.hasStock = true;
            b.initialQuantity = 3;
            b.maxQuantity = 3;
        }));
    engine::SceneObject* object = engine::SceneObject::Create("Shaker");
    // The shaker stays off until its recipe and buttons are in place. It then gets one frame after
    // being switched on, before any work is reported to it.
    object->SetActive(false);
    auto* shaker = object->AddComponent<CompoundAssembler>();
    CompoundRecipe recipe;
    recipe.name = "GreenLime";
    recipe.CoctailTestSpawn = true;
    for (IngredientButton* drink : drinks) {
        CompoundRecipe::Step step;
        step.button = drink;
        recipe.steps.push_back(step);
        // The link is made on both sides: the button points to its assembler here, and the
        // assembler lists its buttons in myButtons.
        drink->parentAssembler = shaker;
    }
    shaker->recipes.push_back(recipe);
    shaker->myButtons = drinks;
    object->SetActive(true);
    runtime->Step(kFrame);
    Record<CompoundAsemblerEvent, CompoundAssembler*>(events().compoundStarting, "starting");
    Record<KTN::GameEvent<CompoundAssembler*>, CompoundAssembler*>(events().compoundConsumed, "consumed");

    events().workFinished.Invoke(drinks[0]);
    EXPECT_TRUE(heard.empty()) << "no glass waits: the compound does not start";
    EXPECT_EQ(drinks[0]->CurrentQuantity(), 3);

    Glasses(1);
    drinks[0]->OnClicked();
    EXPECT_EQ(inventory->NumberOfReservations(), 0) << "a cocktail goes to the counter, not the tray";
    // The first drink starts the compound and the second joins it, so "starting" is heard once for
    // two drinks. Each drink costs one, 3 to 2.
    events().workFinished.Invoke(drinks[0]);
    events().workFinished.Invoke(drinks[1]);
    runtime->Step(kFrame);
    EXPECT_EQ(heard, (std::vector<std::string>{"starting"}))
        << "a cocktail recipe raises no compoundConsumed";
    ASSERT_NE(Cocktail(0), nullptr);
    // Only one 50 ms frame has passed of the 1000 ms of mixing, so the cocktail cannot have moved
    // on to its next state.
    EXPECT_EQ(Cocktail(0)->CurrentState, UnfinishedCoctail::State::Mixing);
    EXPECT_EQ(drinks[0]->CurrentQuantity(), 2);
    EXPECT_EQ(drinks[1]->CurrentQuantity(), 2);
}

}  // namespace
