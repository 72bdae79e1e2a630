/*
 * Tracks progress through a fixed sequence of ingredients and hands out the result. AddIngredient
 * moves currentStep forward or back to the start, and on the last ingredient remembers the button
 * and announces completion. GiveProduct is a separate, later call, which leaves room for a result
 * game in between; it uses the remembered button and clears the progress.
 */
#include "stations/CompoundRecipe.h"

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/Sprite.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "stations/IngredientButton.h"
#include "stations/StartGameWithClient.h"

namespace {
// Steps of one recipe and result games of one recipe: a handful in any content.
constexpr size_t kMaxSteps = 64;
}  // namespace

void CompoundRecipeStep::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("button", button);
    visitor.Field("balloonShift", balloonShift);
    visitor.Field("balloonSprite", balloonSprite);
}

void CompoundRecipe::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("compoundResultGames", compoundResultGames, kMaxSteps);
    visitor.Field("ShouldReceiveMinigameEvent", ShouldReceiveMinigameEvent);
    visitor.Field("CoctailTestSpawn", CoctailTestSpawn);
    visitor.Field("name", name);
    visitor.Field("steps", steps, kMaxSteps);
    visitor.Field("resultType", resultType);
    visitor.Field("lootResult", lootResult);
    visitor.Field("coctailLootType", coctailLootType);
    visitor.Field("cookResult", cookResult);
}

// Clamps the index: with three steps, -1 gives the first and 5 gives the last. Null comes back
// only for a recipe without steps.
CompoundRecipe::Step* CompoundRecipe::GetStep(int index) {
    if (steps.empty()) return nullptr;
    if (index < 0) return &steps.front();
    if (index >= static_cast<int>(steps.size())) return &steps.back();
    return &steps[static_cast<size_t>(index)];
}

bool CompoundRecipe::ExpectingIngredient(const IngredientButton* ingredient, int step) {
    const Step* expected = GetStep(step);
    return expected != nullptr && ingredient != nullptr && expected->button == ingredient;
}

// Compares addresses, not contents, so a copy of a step does not count as this recipe's own.
bool CompoundRecipe::OwnStep(const Step* step) const {
    return std::any_of(steps.begin(), steps.end(), [step](const Step& own) { return &own == step; });
}

LootObject* CompoundRecipe::GetResult() {
    return resultType == eCompoundResult::cook ? &cookResult : &lootResult;
}

// With three steps, two correct ingredients take currentStep from 0 to 2 and the third returns
// Completed with currentStep still 2. A recipe without steps expects nothing and returns Error.
CompoundRecipe::AddResult CompoundRecipe::AddIngredient(IngredientButton* ingredient) {
    if (!ExpectingIngredient(ingredient, currentStep)) {
        currentStep = 0;
        return AddResult::Error;
    }
    if (currentStep + 1 < static_cast<int>(steps.size())) {
        ++currentStep;
        return AddResult::NextStep;
    }
    // Set before the event so that listeners already find the completing ingredient.
    currentIngredient = ingredient;
    KTN::GameEventSystem::Events().compoundStepFinished.Invoke(GetLastStep());
    return AddResult::Completed;
}

void CompoundRecipe::GiveProduct() {
    LootObject* result = GetResult();
    result->origin = LootObject::eLootOrigin::compound;
    // The button may have been destroyed since the last step, so a dead one is replaced by null.
    result->parentButton = engine::IsAlive(currentIngredient) ? currentIngredient : nullptr;
    // Virtual call: a loot result and a cooking item each act in their own way. Progress is reset
    // only afterwards.
    result->Execute();
    currentStep = 0;
}

void CompoundRecipe::StartNextResultGame() {
    if (compoundResultGames.empty()) return;
    // The counter keeps growing and the remainder picks the game: with three games, a counter of 4
    // starts the one at index 1.
    const size_t index = static_cast<size_t>(currentResultGameIndex) % compoundResultGames.size();
    StartGameWithClient(&compoundResultGames[index], nullptr, nullptr).Execute(false, false);
    ++currentResultGameIndex;
}
