#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "stations/CoctailType.h"
#include "stations/CookingItem.h"
#include "stations/LootObject.h"
#include "stations/StartGame.h"

namespace engine {
class FieldVisitor;
class Sprite;
}  // namespace engine
class IngredientButton;
class ServiceResult;

// One step of a recipe: the ingredient added and the compound's look after it.
class CompoundRecipeStep {
public:
    void Describe(engine::FieldVisitor& visitor);

    IngredientButton* button = nullptr;
    // Offset of the compound balloon from the button when this step opens it.
    glm::vec3 balloonShift{0.0f};
    // The picture of the compound after this step.
    engine::Sprite* balloonSprite = nullptr;
};

// A recipe of an assembler: ingredients worked in a fixed order; the last step yields a product, a cooking
// item or a bar cocktail, possibly only after a result minigame has succeeded.
class CompoundRecipe {
public:
    using Step = CompoundRecipeStep;
    enum class AddResult : int { NextStep = 0, Error = 1, Completed = 2 };
    enum class eCompoundResult : int { loot = 0, cook = 1 };

    void Describe(engine::FieldVisitor& visitor);

    // Step 6 of the assembly: the next step when the ingredient is expected, completion on the last one
    // (which starts the result-game wait on the ingredient and raises compoundStepFinished), an error and a
    // reset otherwise.
    AddResult AddIngredient(IngredientButton* ingredient);
    // `steps[index]`, the first for a negative index, the last past the end; none without steps.
    Step* GetStep(int index);
    bool ExpectingIngredient(const IngredientButton* ingredient, int step);
    bool IsLastStep(int index) const { return index + 1 == static_cast<int>(steps.size()); }
    bool IsOnLastStep() const { return IsLastStep(currentStep); }
    bool IsWithMinigames() const { return !compoundResultGames.empty(); }
    bool OwnStep(const Step* step) const;
    Step* GetLastStep() { return steps.empty() ? nullptr : &steps.back(); }
    void Reset() { currentStep = 0; }
    // `cookResult` for a cook recipe, else `lootResult`.
    LootObject* GetResult();
    // Executes the result from the completing ingredient, then resets the progress.
    void GiveProduct();
    // Starts the next result game in turn, without customer or product.
    void StartNextResultGame();

    std::vector<StartGame> compoundResultGames;
    bool ShouldReceiveMinigameEvent = false;
    bool CoctailTestSpawn = false;
    std::string name;
    std::vector<Step> steps;
    eCompoundResult resultType = eCompoundResult::loot;
    LootObject lootResult;
    CoctailType coctailLootType = CoctailType::GreenLime;
    CookingItem cookResult;

    int currentStep = 0;
    IngredientButton* currentIngredient = nullptr;
    int currentResultGameIndex = 0;
};
