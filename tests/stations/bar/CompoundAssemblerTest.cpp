/*
 * Checks how taps and finished work on ingredient buttons drive a CompoundAssembler through its
 * recipes, down to stock, inventory and events. Recipes and actions are written as short texts:
 * Recipe and MakeAssembler build the objects, Play carries out the actions one frame apart, and
 * the results are read from heard, Row and the buttons' quantities. The buttons map is shared by
 * all of these, so a letter means the same button in a recipe, in an action and in an expectation.
 * Scenarios that need nothing special are rows of one parameterized test; the others have tests of
 * their own.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "../StationsFixture.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "minigames/core/MiniGame.h"
#include "stations/CompoundAssembler.h"
#include "stations/IngredientButton.h"
#include "stations/Inventory.h"

namespace {

constexpr float kFrame = 0.05f;

// An assembler over ingredient buttons named by one letter, each with a stock of 5; the hero's inventory
// has three slots. Taps are the buttons' own; the hero's work is its workFinished event.
class CompoundAssemblerTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        inventory = std::make_unique<Inventory>(3);
        inventory->RegisterEvents();
        // Every recorder appends to the one list heard, so a test compares the order across
        // different events and not just their counts. Loot entries also carry the product's name,
        // as in "loot Tea".
        Record<CompoundAsemblerEvent, CompoundAssembler*>(events().compoundStarting, "starting");
        Record<CompoundStepEvent, CompoundRecipeStep*>(events().compoundFirstStep, "first");
        Record<CompoundStepEvent, CompoundRecipeStep*>(events().compoundStep, "step");
        Record<CompoundStepEvent, CompoundRecipeStep*>(events().compoundStepFinished, "finished");
        Record<CompoundAsemblerEvent, CompoundAssembler*>(events().compoundCancelled, "cancelled");
        Record<KTN::GameEvent<CompoundAssembler*>, CompoundAssembler*>(events().compoundConsumed, "consumed");
        Record<LootEvent, LootObject*>(events().loot, "loot",
                                       [](LootObject* const& l) { return l->product->GetName(); });
    }
    void TearDown() override {
        // The inventory has registered for events, so it goes before the base fixture is taken
        // down.
        inventory.reset();
        StationsTest::TearDown();
    }
    // Creates the button on first use and returns the same one afterwards, so recipes sharing a
    // letter share its stock. A letter first asked for after MakeAssembler gets a button that
    // belongs to no assembler.
    IngredientButton* Button(char letter) {
        auto& button = buttons[letter];
        if (button == nullptr)
            button = MakeButton<IngredientButton>(std::string(1, letter), [](IngredientButton& b) {
                b.hasStock = true;
                b.initialQuantity = 5;
                b.maxQuantity = 5;
            });
        return button;
    }
    // "gi>Coffee" is a recipe of g then i giving coffee.
    CompoundRecipe Recipe(const std::string& text) {
        CompoundRecipe recipe;
        // For "gi>Coffee" the arrow is at 2: the letters are the first two characters and the
        // product name starts at 3.
        const size_t arrow = text.find('>');
        recipe.name = text;
        for (char letter : text.substr(0, arrow)) {
            CompoundRecipe::Step step;
            step.button = Button(letter);
            recipe.steps.push_back(step);
        }
        const std::string productName = text.substr(arrow + 1);
        // A name that matches no product leaves lootResult.product unset and is not reported here,
        // so a typo shows up only as missing loot.
        for (Product* p : products)
            if (p->GetName() == productName) recipe.lootResult.product = p;
        return recipe;
    }
    // Builds the assembler on an inactive object, so that its recipes, buttons and the changes
    // made by setUp are all in place before activation; the frame afterwards lets it start. setUp
    // runs last and can therefore alter the finished recipes.
    CompoundAssembler* MakeAssembler(const std::vector<std::string>& recipeTexts,
                                     const std::function<void(CompoundAssembler&)>& setUp = {}) {
        engine::SceneObject* object = engine::SceneObject::Create("Shaker");
        object->SetActive(false);
        auto* made = object->AddComponent<CompoundAssembler>();
        for (const std::string& text : recipeTexts) made->recipes.push_back(Recipe(text));
        // This links every button made so far, so the recipes must be built first, as it is they
        // that create the buttons.
        for (auto& [letter, button] : buttons) {
            made->myButtons.push_back(button);
            button->parentAssembler = made;
        }
        if (setUp) setUp(*made);
        object->SetActive(true);
        runtime->Step(kFrame);
        return made;
    }
    // "tap g", "work g", "walk", "win 2": one action each.
    void Play(const std::vector<std::string>& actions) {
        for (const std::string& action : actions) {
            std::istringstream in(action);
            // "walk" has no second word and leaves what empty; the other verbs read it, and "win"
            // needs a number there because stoi throws otherwise.
            std::string verb, what;
            in >> verb >> what;
            if (verb == "tap") Button(what[0])->OnClicked();
            // The work event is raised directly, without a tap before it and without asking
            // CanHeroWorkOnButton, so a test can finish work the hero would have been refused.
            if (verb == "work") events().workFinished.Invoke(Button(what[0]));
            if (verb == "walk") events().allCompoundsCancelled.Invoke();
            if (verb == "win") events().miniGameSuccess.Invoke(std::stoi(what));
            runtime->Step(kFrame);
        }
    }
    // Writes the slots in order, for example "~Coffee, Tea, -". Emptiness is tested first, so the
    // product is read only from a slot that has one, reserved or not.
    std::string Row() const {
        std::string row;
        for (int i = 0; i < inventory->GetSize(); ++i) {
            const InventorySlot* slot = inventory->GetSlotAt(i);
            if (!row.empty()) row += ", ";
            row += slot->IsEmpty() ? "-" : (slot->IsReserved() ? "~" : "") + slot->product()->GetName();
        }
        return row;
    }

    std::unique_ptr<Inventory> inventory;
    std::map<char, IngredientButton*> buttons;
};

struct CompoundCase {
    // GoogleTest finds this by its name and prints the label when a case fails, in place of the
    // struct's raw bytes.
    friend void PrintTo(const CompoundCase& c, std::ostream* os) { *os << c.label; }
    const char* label;
    std::vector<std::string> recipes;
    std::vector<std::string> actions;
    std::vector<std::string> heard;
    std::string row;            // the inventory after the actions: "~" reserved, "-" empty
    std::map<char, int> stock;  // stocks after the actions
};

class CompoundScenarioTest : public CompoundAssemblerTest,
                             public ::testing::WithParamInterface<CompoundCase> {};

TEST_P(CompoundScenarioTest, PredictionAndAssemblyFollowTheRecipes) {
    const CompoundCase& c = GetParam();
    MakeAssembler(c.recipes);
    // The capture starts after the assembler is built, so it sees only what the actions log.
    engine::LogCapture log;
    Play(c.actions);
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(Row(), c.row);
    for (const auto& [letter, quantity] : c.stock)
        EXPECT_EQ(Button(letter)->CurrentQuantity(), quantity) << letter;
    // The label is part of the test: a case whose label starts with "no recipe" expects the reset
    // message and all others expect none. Rewording a label can therefore change the outcome.
    const bool noneLeft = std::string(c.label).rfind("no recipe", 0) == 0;
    EXPECT_EQ(log.Count(engine::LogType::Log, "No receipe left, reset!") > 0, noneLeft);
}

// In the first case g fits both recipes and reserves Coffee, the product of the first; s then
// leaves only Tea, which is completed and takes the second slot. Stocks of g and s drop from 5 to
// 4 and i stays at 5. A last step raises "finished" in place of "step", and a one-step recipe
// raises neither "starting" nor "first". Cancelling returns the used ingredients to 5 but leaves
// the reservation in the row.
INSTANTIATE_TEST_SUITE_P(
    Compounds, CompoundScenarioTest,
    ::testing::Values(CompoundCase{"the latest recipe completes; the first one's reservation stays",
                                   {"gi>Coffee", "gs>Tea"},
                                   {"tap g", "work g", "tap s", "work s"},
                                   {"starting", "first", "finished", "consumed", "loot Tea"},
                                   "~Coffee, Tea, -",
                                   {{'g', 4}, {'s', 4}, {'i', 5}}},
                      CompoundCase{"a tap on another recipe's first ingredient cancels at once",
                                   {"gs>Coffee", "il>Tea"},
                                   {"tap g", "work g", "tap i", "work i"},
                                   {"starting", "first", "cancelled", "starting", "first"},
                                   "~Coffee, ~Tea, -",
                                   {{'g', 5}, {'i', 4}}},
                      CompoundCase{
                          "no recipe left: the ingredient restarts the assembly",
                          {"gs>Coffee", "il>Tea"},
                          {"tap g", "tap i", "work g", "work i"},
                          {"cancelled", "starting", "first", "cancelled", "cancelled", "starting", "first"},
                          "~Coffee, ~Tea, -",
                          {{'g', 5}, {'i', 4}}},
                      CompoundCase{"walking away gives back every ingredient",
                                   {"gsi>Coffee"},
                                   {"tap g", "work g", "tap s", "work s", "walk"},
                                   {"starting", "first", "step", "cancelled"},
                                   "~Coffee, -, -",
                                   {{'g', 5}, {'s', 5}}},
                      CompoundCase{"a one-step recipe completes at once",
                                   {"g>Coffee"},
                                   {"tap g", "work g"},
                                   {"finished", "consumed", "loot Coffee"},
                                   "Coffee, -, -",
                                   {{'g', 4}}}),
    [](const ::testing::TestParamInfo<CompoundCase>& info) {
        // Test names may hold only letters, digits and underscores, so everything else in the
        // label is dropped. Two labels must still differ afterwards, because names have to be
        // unique. The cast is needed as isalnum is undefined for negative char values.
        std::string name;
        for (const char* c = info.param.label; *c != '\0'; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

TEST_F(CompoundAssemblerTest, AMinigameRecipeGivesItsProductOnlyAfterAWin) {
    MakeAssembler({"g>Coffee"}, [](CompoundAssembler& a) { a.recipes[0].ShouldReceiveMinigameEvent = true; });
    // A success with 0 does not release the product, whereas the later one with 2 does; until then
    // the recipe counts as consumed without any loot.
    Play({"tap g", "work g", "win 0"});
    EXPECT_EQ(heard, (std::vector<std::string>{"finished", "consumed"}));
    Play({"win 2"});
    EXPECT_EQ(heard.back(), "loot Coffee");
    EXPECT_EQ(Row(), "Coffee, -, -");
}

TEST_F(CompoundAssemblerTest, ResultGamesStartInTurnThreeQuartersOfASecondAfterCompletion) {
    std::vector<MiniGame*> games;
    for (const char* name : {"Shake", "Pour"}) {
        auto game = std::make_unique<MiniGame>();
        game->SetName(name);
        games.push_back(static_cast<MiniGame*>(
            runtime->GetResources().Add(std::string("Games/") + name, std::move(game))));
    }
    MakeAssembler({"g>Coffee"}, [&](CompoundAssembler& a) {
        a.recipes[0].compoundResultGames.resize(2);
        a.recipes[0].compoundResultGames[0].gameTemplate = games[0];
        a.recipes[0].compoundResultGames[1].gameTemplate = games[1];
    });
    heard.clear();
    std::vector<std::string> started;
    events().aboutToOpenMinigame.AddListener(
        KTN::Listener::Of([&](MiniGame* g) {
            // The time is cut to four characters, so an entry reads like "Shake 0.80"; the checks
            // at the end compare only the name in front.
            started.push_back(g->GetName() + " " +
                              std::to_string(engine::Time::TimeSinceStart()).substr(0, 4));
        }),
        this);
    // Three rounds over two games show that the turn wraps around to the first game.
    for (int round = 0; round < 3; ++round) {
        const double done = engine::Time::TimeSinceStart();
        events().workFinished.Invoke(Button('g'));
        // Fourteen frames of 0.05 s make 0.70 s and two more make 0.80 s, one on each side of the
        // 0.75 s delay.
        runtime->StepFrames(14, kFrame);
        EXPECT_EQ(started.size(), static_cast<size_t>(round)) << "not before 0.75 s";
        runtime->StepFrames(2, kFrame);
        ASSERT_EQ(started.size(), static_cast<size_t>(round + 1));
        EXPECT_NEAR(engine::Time::TimeSinceStart() - done, 0.8, 0.06);
    }
    EXPECT_EQ(started[0].substr(0, 5), "Shake");
    EXPECT_EQ(started[1].substr(0, 4), "Pour");
    EXPECT_EQ(started[2].substr(0, 5), "Shake");
}

TEST_F(CompoundAssemblerTest, TheLastStepIsRefusedWithoutRoomForTheProduct) {
    MakeAssembler({"gs>Coffee"});
    // Three products fill all three slots, so Coffee has nowhere to go.
    for (Product* held : {tea(), tea(), cake()}) LootObject(held).Execute();
    Record<ProductEvent, Product*>(events().inventoryFull, "full",
                                   [](Product* const& p) { return p->GetName(); });
    Play({"work g"});
    EXPECT_TRUE(Button('g')->CanHeroWorkOnButton(nullptr)) << "a middle step needs no room";
    EXPECT_FALSE(Button('s')->CanHeroWorkOnButton(nullptr));
    EXPECT_EQ(heard.back(), "full Coffee");
    // This call creates the button for i, as no recipe here has named it.
    EXPECT_FALSE(Button('i')->CanHeroWorkOnButton(nullptr)) << "no recipe uses it";
}

TEST_F(CompoundAssemblerTest, ARecipeWithoutStepsIsReportedAndLeftOut) {
    // Unlike in the scenarios, the capture comes first, because the report is made while the
    // assembler starts.
    engine::LogCapture log;
    auto* assembler = MakeAssembler({"g>Coffee"}, [](CompoundAssembler& a) {
        CompoundRecipe empty;
        empty.name = "Nothing";
        // The empty recipe goes in front, so the good one has to survive the removal of an entry
        // before it.
        a.recipes.insert(a.recipes.begin(), empty);
    });
    EXPECT_EQ(log.Count(engine::LogType::Error,
                        "CompoundAssembler Shaker: recipe 'Nothing' has no steps; it is left out"),
              1);
    ASSERT_EQ(assembler->recipes.size(), 1u);
    Play({"tap g", "work g"});
    EXPECT_EQ(heard.back(), "loot Coffee");
}

}  // namespace
