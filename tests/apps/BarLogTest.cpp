#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "BarLog.h"
#include "stations/CompoundAssembler.h"
#include "stations/CompoundRecipe.h"
#include "stations/bar/BarFixture.h"

namespace {

// The bar's printed lines over the counter of the cocktail fixture (mixing 1000, ready 3000, spoiling
// 2000 level ms), without their time stamps.
class BarLogTest : public bar_test::CoctailControllerTest {
protected:
    void SetUp() override {
        bar_test::CoctailControllerTest::SetUp();
        log = std::make_unique<BarLog>(*runtime, out);
    }
    void TearDown() override {
        log.reset();
        bar_test::CoctailControllerTest::TearDown();
    }
    // Steps frames as the run does, the log looking after each.
    void Play(int ms) {
        for (int i = 0; i < ms / 50; ++i) {
            runtime->Step(bar_test::kFrame);
            log->Frame();
        }
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        const std::string text = out.str();
        const std::regex line(" *[\\d.]+ s  ([^\\n]*)\\n");
        for (auto m = std::sregex_iterator(text.begin(), text.end(), line); m != std::sregex_iterator(); ++m)
            lines.push_back((*m)[1]);
        return lines;
    }

    std::ostringstream out;
    std::unique_ptr<BarLog> log;
};

TEST_F(BarLogTest, ACocktailIsToldAsItMixesIsReadySpoilsAndIsDiscarded) {
    Glasses(1);
    bar->SpawnCoctails(CoctailType::GreenLime, false);
    Play(6500);
    UnfinishedCoctail* cocktail = Cocktail(0);
    ASSERT_NE(cocktail, nullptr);
    ASSERT_EQ(cocktail->CurrentState, UnfinishedCoctail::State::Spoiled);
    // A quick second tap discards it; it goes after the counter's delay.
    cocktail->OnClicked();
    runtime->Step(bar_test::kFrame);
    cocktail->OnClicked();
    Play(1000);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Cocktail: Coffee mixing", "Cocktail: Coffee ready",
                                                 "Cocktail: Coffee spoiled", "Cocktail: Coffee discarded"}));
}

TEST_F(BarLogTest, ATakenCocktailIsToldOnceAndNotAsDiscarded) {
    Glasses(1);
    bar->SpawnCoctails(CoctailType::GreenLime, false);
    Play(1100);
    UnfinishedCoctail* cocktail = Cocktail(0);
    ASSERT_EQ(cocktail->CurrentState, UnfinishedCoctail::State::Ready);
    cocktail->OnClicked();
    events().workFinished.Invoke(cocktail);
    Play(500);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Cocktail: Coffee mixing", "Cocktail: Coffee ready",
                                                 "Cocktail: Coffee taken"}));
}

// Each step of a recipe is told as k/N from the step events; the last one once, though it comes as its
// step and as the completion.
TEST_F(BarLogTest, CompoundStepsAreToldByTheirRecipeAndTheLastOnce) {
    engine::SceneObject* object = engine::SceneObject::Create("Shaker");
    auto* assembler = object->AddComponent<CompoundAssembler>();
    CompoundRecipe& recipe = assembler->recipes.emplace_back();
    recipe.name = "GreenLime";
    recipe.steps.resize(2);
    events().compoundFirstStep.Invoke(&recipe.steps[0]);
    events().compoundStep.Invoke(&recipe.steps[1]);
    events().compoundStepFinished.Invoke(&recipe.steps[1]);
    events().compoundFirstStep.Invoke(&recipe.steps[0]);
    CompoundRecipeStep stranger;
    events().compoundStep.Invoke(&stranger);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Compound: GreenLime 1/2", "Compound: GreenLime 2/2",
                                                 "Compound: GreenLime 1/2"}));
}

}  // namespace
