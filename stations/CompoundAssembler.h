#pragma once
#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "stations/CompoundRecipe.h"

class GameButton;
class ICharacterDestination;
class IngredientButton;
class InventorySlot;
class MiniGame;
class Product;
class RestockButton;
class SlotReservation;
class Station;
class Customer;

// The scene component that owns a set of compound recipes and the ingredient buttons they use. It follows
// the player twice: at tap time a prediction reserves the product's inventory slot as soon as a recipe
// starts; at work time the recipes advance with each finished ingredient, consume its stock and, on the
// last step, deliver the result. Any other work, walk or mistake cancels the compound and gives back the
// ingredients used so far.
class CompoundAssembler : public KTN::KTNComponent {
public:
    ENGINE_TYPE(CompoundAssembler, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    // Resets the recipes and the prediction.
    engine::Routine Init() override;
    // Every recipe needs a step: a recipe without one is reported and left out.
    void SanityCheck() override;

    bool IsForMe(const IngredientButton* button) const;
    bool CanStartRecipeWith(const GameButton* button);
    // Whether the hero may work on the ingredient now; raises inventoryFull when the product has no room.
    bool HeroWantsToWorkOnIngredient(IngredientButton* button);
    bool CanLoot(const Product* product);
    CompoundRecipe* GetRecipeThatLoots(const Product* product);
    std::vector<IngredientButton*> GetRequiredIngredientButtonsToLoot(const Product* product);
    bool IsExpectingIngredient(const IngredientButton* button);
    const std::vector<CompoundRecipe*>& GetAcceptableRecipes() const { return acceptableRecipes; }
    const std::vector<IngredientButton*>& GetIngredientButtons() const { return myButtons; }
    InventorySlot* inventorySlot() const { return _inventorySlot; }

    // Listeners.
    void OnIngredientClicked(IngredientButton* button);
    void OnWorkStarting(GameButton* button);
    void OnHeroArrivedAtDestination(ICharacterDestination* destination);
    void OnHeroMistake(GameButton* button);
    void OnStationClicked(Station* station);
    void OnServiceBalloonClicked(Customer* /*customer*/) {}
    void OnWorkFinished(GameButton* button);
    void OnCompoundCancelled(CompoundAssembler* assembler);
    void OnAllCompoundsCancelled();
    void OnMiniGameSuccess(int hearts);
    void OnMiniGameFailed(MiniGame* game);

    // Settles the result of the recipe just completed.
    void CheckCompoundResult();

    std::vector<CompoundRecipe> recipes;
    std::vector<IngredientButton*> myButtons;
    RestockButton* restockButton = nullptr;
    bool IsCustomBarBalloon = false;

    // Run time.
    std::vector<CompoundRecipe*> acceptableRecipes;
    // The predicted step of each recipe, in recipe order.
    std::vector<int> predictedRecipes;
    bool predictionStarted = false;
    std::vector<IngredientButton*> buttonsToRestock;
    IngredientButton* currentIngredientButton = nullptr;
    CompoundRecipe* currentCompoundRecipe = nullptr;
    std::shared_ptr<SlotReservation> inventoryReservation;
    // The product of the compound in progress, from its first finished step; the tray finds the compound's
    // reserved item by it when the compound is cancelled.
    Product* lastItemInteracted = nullptr;
    InventorySlot* _inventorySlot = nullptr;

private:
    void ResetRecipes();
    void ResetPrediction();
    void RaiseCancelled();
    bool PredictionContinuesWith(const IngredientButton* button) const;
    void Assemble(IngredientButton* button);
    void Complete();
    void CancelInventoryReservations();
    void StartResultGameWait(CompoundRecipe& recipe);
};
