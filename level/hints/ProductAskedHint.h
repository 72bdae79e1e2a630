#pragma once
#include <typeindex>
#include <vector>

#include "engine/Object.h"
#include "level/hints/GameHint.h"

class CompoundAssembler;
class CoctailController;
class Customer;
class GameButton;
class IngredientButton;
class LevelComposition;
class Product;
class ProductButton;

// Helps a player who has stopped acting while customers wait for products: after the idle delay it points
// at the button that gives the unhappiest asking customer's first product: a product button, the next
// ingredient of a compound recipe, the delivery station when an ingredient must be delivered first, or in
// the bar the next step of the cocktail. While the player follows an ingredient or cocktail guide, each
// finished step moves the arrow on at once.
class ProductAskedHint : public GameHint {
public:
    ProductAskedHint();
    int Priority() const override { return 80; }
    int showHintAtLevelTime() const override;
    void OnEnabled() override;
    // Rebuilds the asking list; true when its unhappiest customer lacks its first product.
    bool WantToShowHint() const override;
    GameButton* GetGameButtonHint() override;

    void OnStartOfShift(LevelComposition* composition);
    void OnCustomerSpawned(Customer* customer);
    void OnCustomerExit(Customer* customer);
    void OnMoodDecreased(Customer* customer);
    void OnGameButtonClicked(GameButton* button);
    void OnCustomerSelected(Customer* customer);
    void OnWorkStarting(GameButton* button);
    void OnWorkFinished(GameButton* button);
    // Forgets the helped customer, restarts the idle delay and hides the arrow; a cocktail guide goes on.
    void ResetLastTimePlayerWasActive();

    // The customers asking now, in reverse spawn order; rebuilt into the same list at every query.
    void GetCustomersAskingForProduct() const;
    // Of equal moods the earliest spawned; none when every mood is dead.
    Customer* GetLowestMoodCustomer(const std::vector<Customer*>& customers) const;

    bool IngredientGuide() const { return ingredientGuide; }
    void EndIngredientGuide() const;
    bool CocktailGuide() const { return currentData >= 0; }

    std::vector<engine::Ref<Customer>> activeCustomers;
    mutable std::vector<Customer*> customersAskingForProduct;
    std::vector<engine::Ref<ProductButton>> productButtons;
    std::vector<engine::Ref<CompoundAssembler>> compoundAssemblers;
    mutable engine::Ref<Customer> helpedCustomer;
    // The ingredient guide, in step order; meaningful while `ingredientGuide` is set.
    mutable std::vector<engine::Ref<IngredientButton>> ingredientsForAskedProduct;
    mutable bool ingredientGuide = false;
    int currentIngredientForAskedProduct = 0;
    int lastTimePlayerWasActive = 0;
    std::type_index askForServiceType;
    std::type_index barServiceType;
    int currentIndex = 0;
    // The cocktail guide in progress: an index into the cocktail controller's HintData, -1 for none.
    int currentData = -1;

private:
    bool IsAsking(const Customer* customer) const;
    bool HeroCarries(const Product* product) const;
    void EndCocktailGuide();
    GameButton* IngredientAt(int index) const;
    GameButton* CocktailHint(CoctailController& controller, int entry);
    GameButton* CompoundHint(const Product* product);
};
