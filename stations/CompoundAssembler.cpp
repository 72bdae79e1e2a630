/*
 * Turns the hero's work on ingredient buttons into finished recipes, driven by game events. Two
 * kinds of progress run side by side: taps advance predictedRecipes and reserve an inventory slot
 * ahead of the hero, while finished work advances the recipes themselves through OnWorkFinished,
 * Assemble and Complete. The result is a product, a cocktail on the bar counter or a wait for a
 * minigame. Cancelling goes out as an event that this class also hears, and its handler gives back
 * used stock. Init has to run first, and recipes must keep its size afterwards, because
 * acceptableRecipes points into it.
 */
#include "stations/CompoundAssembler.h"

#include <algorithm>

#include "characters/Hero.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/clock/CustomInvoke.h"
#include "stations/CoctailController.h"
#include "stations/IngredientButton.h"
#include "stations/Inventory.h"
#include "stations/RestockButton.h"
#include "stations/Tray.h"

namespace {

// Recipes and ingredient buttons of one assembler: a handful in any content.
constexpr size_t kMaxRecipes = 256;
// Pause between the completing ingredient and the start of the recipe's result game.
constexpr float kResultGameDelaySeconds = 0.75f;
// Pause between a won minigame and the delivery to the restock button.
constexpr float kRestockDelaySeconds = 0.5f;

// Waits on the completing ingredient (it stops with that button) and starts the recipe's next result
// game; the recipe is found again through its assembler, which may be gone by then.
engine::Routine ResultGameAfterDelay(engine::Ref<CompoundAssembler> assembler, size_t recipeIndex) {
    co_await engine::WaitForSeconds{kResultGameDelaySeconds};
    // Resolved only after the wait, because the assembler may have been destroyed meanwhile; the
    // index is then checked against the list as it is now.
    CompoundAssembler* owner = assembler.Get();
    if (owner == nullptr || recipeIndex >= owner->recipes.size()) co_return;
    owner->recipes[recipeIndex].StartNextResultGame();
}

void FakeHeroMistake() {
    if (Hero* hero = Hero::Instance()) hero->FakeMistake();
}

}  // namespace

void CompoundAssembler::Describe(engine::FieldVisitor& visitor) {
    KTN::KTNComponent::Describe(visitor);
    visitor.Field("recipes", recipes, kMaxRecipes);
    visitor.Field("myButtons", myButtons, kMaxRecipes);
    visitor.Field("restockButton", restockButton);
    visitor.Field("IsCustomBarBalloon", IsCustomBarBalloon);
}

void CompoundAssembler::OnEnabled() {
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    using KTN::Listener;
    events.ingredientClicked.AddListener(Listener::Of(this, &CompoundAssembler::OnIngredientClicked));
    events.workStarting.AddListener(Listener::Of(this, &CompoundAssembler::OnWorkStarting));
    events.heroArrivedAtDestination.AddListener(
        Listener::Of(this, &CompoundAssembler::OnHeroArrivedAtDestination));
    events.heroMistake.AddListener(Listener::Of(this, &CompoundAssembler::OnHeroMistake));
    events.stationClicked.AddListener(Listener::Of(this, &CompoundAssembler::OnStationClicked));
    events.serviceBalloonClicked.AddListener(Listener::Of(this, &CompoundAssembler::OnServiceBalloonClicked));
    events.workFinished.AddListener(Listener::Of(this, &CompoundAssembler::OnWorkFinished));
    // RaiseCancelled comes back to its own sender through this listener, which is where stock is
    // returned and the recipes are reset.
    events.compoundCancelled.AddListener(Listener::Of(this, &CompoundAssembler::OnCompoundCancelled));
    events.allCompoundsCancelled.AddListener(Listener::Of(this, &CompoundAssembler::OnAllCompoundsCancelled));
    events.miniGameSuccess.AddListener(Listener::Of(this, &CompoundAssembler::OnMiniGameSuccess));
    events.miniGameFailed.AddListener(Listener::Of(this, &CompoundAssembler::OnMiniGameFailed));
}

void CompoundAssembler::OnDisabled() {
    if (KTN::GameEventSystem::TryInstance()) KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

// The order matters: SanityCheck may erase recipes, so the pointers taken in ResetRecipes and the
// size of predictedRecipes have to follow it. The routine never waits.
engine::Routine CompoundAssembler::Init() {
    SanityCheck();
    currentCompoundRecipe = nullptr;
    currentIngredientButton = nullptr;
    ResetRecipes();
    predictedRecipes.assign(recipes.size(), 0);
    ResetPrediction();
    co_return;
}

void CompoundAssembler::SanityCheck() {
    KTN::KTNComponent::SanityCheck();
    if (recipes.empty())
        engine::Debug::LogError("CompoundAssembler " + GetSceneObject()->GetName() + " has no recipes");
    // Recipes without steps are dropped because they could never be started or completed. Erasing
    // moves later entries down, so with the middle one of three removed the last goes from index 2
    // to 1, and older pointers or indexes no longer fit.
    const auto stepless =
        std::remove_if(recipes.begin(), recipes.end(), [this](const CompoundRecipe& recipe) {
            if (!recipe.steps.empty()) return false;
            engine::Debug::LogError("CompoundAssembler " + GetSceneObject()->GetName() + ": recipe '" +
                                    recipe.name + "' has no steps; it is left out");
            return true;
        });
    recipes.erase(stepless, recipes.end());
}

// Makes every recipe a candidate again from its start. Assemble then removes the ones that do not
// fit the ingredients used.
void CompoundAssembler::ResetRecipes() {
    for (CompoundRecipe& recipe : recipes) recipe.Reset();
    acceptableRecipes.clear();
    for (CompoundRecipe& recipe : recipes) acceptableRecipes.push_back(&recipe);
}

// Entry i holds the step that recipe i expects from the next tap, so the two lists must be equally
// long. The real progress in the recipes is not touched.
void CompoundAssembler::ResetPrediction() {
    if (predictedRecipes.size() != recipes.size()) predictedRecipes.resize(recipes.size());
    std::fill(predictedRecipes.begin(), predictedRecipes.end(), 0);
    predictionStarted = false;
}

// The event carries the sender, so OnCompoundCancelled of other assemblers ignores it.
void CompoundAssembler::RaiseCancelled() {
    KTN::GameEventSystem::Events().compoundCancelled.Invoke(this);
}

// Drops all reservations in the inventory, not only the one made here.
void CompoundAssembler::CancelInventoryReservations() {
    if (Inventory* inventory = Inventory::Current()) inventory->CancelAllReservations();
}

bool CompoundAssembler::IsForMe(const IngredientButton* button) const {
    return button != nullptr && std::find(myButtons.begin(), myButtons.end(), button) != myButtons.end();
}

// Looks at the first steps of all recipes, whatever their progress and even if they are no longer
// acceptable.
bool CompoundAssembler::CanStartRecipeWith(const GameButton* button) {
    for (auto it = recipes.rbegin(); it != recipes.rend(); ++it)
        if (!it->steps.empty() && it->steps.front().button == button) return true;
    return false;
}

// Asks by real progress: only recipes still acceptable count, each at its currentStep and not at
// the predicted one.
bool CompoundAssembler::IsExpectingIngredient(const IngredientButton* button) {
    for (auto it = acceptableRecipes.rbegin(); it != acceptableRecipes.rend(); ++it)
        if ((*it)->ExpectingIngredient(button, (*it)->currentStep)) return true;
    return false;
}

bool CompoundAssembler::CanLoot(const Product* product) {
    return GetRecipeThatLoots(product) != nullptr;
}

// Searches from the back, so of two recipes with the same product the later one is returned. Null
// is refused, as it would match a recipe that has no product.
CompoundRecipe* CompoundAssembler::GetRecipeThatLoots(const Product* product) {
    if (product == nullptr) return nullptr;
    for (auto it = recipes.rbegin(); it != recipes.rend(); ++it)
        if (it->lootResult.product == product) return &*it;
    return nullptr;
}

// Buttons come in step order, and one used in two steps is listed twice. The list is empty when no
// recipe gives the product.
std::vector<IngredientButton*> CompoundAssembler::GetRequiredIngredientButtonsToLoot(const Product* product) {
    std::vector<IngredientButton*> buttons;
    if (CompoundRecipe* recipe = GetRecipeThatLoots(product))
        for (const CompoundRecipe::Step& step : recipe->steps) buttons.push_back(step.button);
    return buttons;
}

// Decides whether the hero may work on the button. The last acceptable recipe that expects it
// settles the answer; when none does, the button must be able to start a recipe.
bool CompoundAssembler::HeroWantsToWorkOnIngredient(IngredientButton* button) {
    // An assembler with a restock button refuses work while nothing needs restocking.
    if (engine::IsAlive(restockButton) && !restockButton->restock.AnyItemNeedsRestocking()) return false;
    if (button == nullptr || !IsForMe(button)) return false;
    for (auto it = acceptableRecipes.rbegin(); it != acceptableRecipes.rend(); ++it) {
        CompoundRecipe& recipe = **it;
        if (!recipe.ExpectingIngredient(button, recipe.currentStep)) continue;
        // Room in the inventory matters only on the last step, and not for a cook result.
        if (!recipe.IsOnLastStep() || recipe.resultType == CompoundRecipe::eCompoundResult::cook) return true;
        const Inventory* inventory = Inventory::Current();
        if (inventory == nullptr || recipe.CoctailTestSpawn) return true;
        // A slot reserved at the first tap counts as room: with a full inventory that holds a
        // reservation for this product, the work is still allowed.
        if (inventory->ContainsReservationFor(recipe.lootResult.product) || !inventory->IsFull()) return true;
        KTN::GameEventSystem::Events().inventoryFull.Invoke(recipe.lootResult.product);
        return false;
    }
    return CanStartRecipeWith(button);
}

// Before the first tap anything fits. Afterwards only recipes already begun count: with A, B, C
// and A tapped, the predicted step is 1, so B continues the chain and C does not. Step 0 is left
// out because it would be a new start.
bool CompoundAssembler::PredictionContinuesWith(const IngredientButton* button) const {
    if (!predictionStarted) return true;
    for (size_t i = 0; i < recipes.size() && i < predictedRecipes.size(); ++i) {
        const int step = predictedRecipes[i];
        if (step >= 1 && step < static_cast<int>(recipes[i].steps.size()) &&
            recipes[i].steps[step].button == button)
            return true;
    }
    return false;
}

void CompoundAssembler::OnIngredientClicked(IngredientButton* button) {
    // Assemblers with a restock button make no predictions and reserve nothing on a tap.
    if (engine::IsAlive(restockButton)) return;
    if (button == nullptr || !button->WillBeAvailable() || !IsForMe(button)) {
        ResetPrediction();
        return;
    }
    // Either the tap begins a recipe that no current candidate expects, or it breaks the predicted
    // chain. The old chain is cancelled and the same tap is then treated below as a first one.
    if ((!IsExpectingIngredient(button) && CanStartRecipeWith(button)) || !PredictionContinuesWith(button)) {
        ResetPrediction();
        RaiseCancelled();
    }
    if (predictedRecipes.size() != recipes.size()) predictedRecipes.resize(recipes.size(), 0);
    bool advanced = false;
    for (size_t i = 0; i < recipes.size(); ++i) {
        CompoundRecipe& recipe = recipes[i];
        const int step = predictedRecipes[i];
        if (step < 0 || !recipe.ExpectingIngredient(button, step)) continue;
        // Only the first recipe matching the first tap reserves, since predictionStarted is set
        // right after. If A begins both a recipe for X and a later one for Y, X gets the
        // reservation and both predictions move to 1. Cocktails go to the counter and need no
        // slot.
        if (!predictionStarted && !recipe.CoctailTestSpawn) {
            inventoryReservation = std::make_shared<ProductReservation>(recipe.lootResult.product);
            Inventory* inventory = Inventory::Current();
            _inventorySlot = inventory ? inventory->ReserveSlot(inventoryReservation) : nullptr;
        }
        predictionStarted = true;
        if (recipe.IsLastStep(step)) {
            // The slot stays reserved in the inventory for the coming product.
            inventoryReservation.reset();
            _inventorySlot = nullptr;
            // The predicted chain is complete, so the next tap may begin another compound while
            // the hero still works on this one.
            ResetPrediction();
            button->PreConsumeItem();
            return;
        }
        predictedRecipes[i] = step + 1;
        advanced = true;
    }
    // Done once per tap, however many recipes moved on.
    if (advanced) button->PreConsumeItem();
}

// Cancels when the work is not on an ingredient or the ingredient is not available. An ingredient
// of another assembler cancels only while a prediction is running.
void CompoundAssembler::OnWorkStarting(GameButton* button) {
    auto* ingredient = dynamic_cast<IngredientButton*>(button);
    if (ingredient == nullptr || !ingredient->IsAvailable() || (predictionStarted && !IsForMe(ingredient)))
        RaiseCancelled();
}

void CompoundAssembler::OnHeroArrivedAtDestination(ICharacterDestination* destination) {
    // Walking to an ingredient is part of a compound; arriving anywhere else abandons it.
    if (dynamic_cast<IngredientButton*>(destination) != nullptr) return;
    ResetPrediction();
    RaiseCancelled();
}

void CompoundAssembler::OnHeroMistake(GameButton* button) {
    auto* ingredient = dynamic_cast<IngredientButton*>(button);
    // Only a mistake on an ingredient that is not available breaks the compound; other mistakes
    // leave it alone.
    if (ingredient == nullptr || ingredient->IsAvailable()) return;
    ResetPrediction();
    RaiseCancelled();
}

void CompoundAssembler::OnStationClicked(Station* /*station*/) {
    // Matters only while a chain is partly tapped and holds a slot. After the last tap the
    // prediction has ended, so clicking a station then does not cancel the coming product.
    if (!predictionStarted || _inventorySlot == nullptr) return;
    ResetPrediction();
    RaiseCancelled();
}

void CompoundAssembler::OnWorkFinished(GameButton* button) {
    // Kept as a member because Complete and OnMiniGameSuccess consume from it later; it becomes
    // null when the finished work was not on an ingredient.
    currentIngredientButton = dynamic_cast<IngredientButton*>(button);
    if (currentIngredientButton == nullptr) {
        ResetRecipes();
        ResetPrediction();
        return;
    }
    // Work on a foreign ingredient resets the real progress but leaves the taps predicted so far.
    if (!IsForMe(currentIngredientButton)) {
        ResetRecipes();
        return;
    }
    // The first acceptable recipe stands for the whole assembler here. Without a waiting glass the
    // work is refused before any step counts or any item is consumed.
    if (!acceptableRecipes.empty() && acceptableRecipes.front()->CoctailTestSpawn) {
        CoctailController* bar = CoctailController::Instance();
        if (bar == nullptr || !bar->IsAnyGlass()) {
            ResetRecipes();
            ResetPrediction();
            FakeHeroMistake();
            CancelInventoryReservations();
            return;
        }
    }
    Assemble(currentIngredientButton);
}

// Offers the ingredient to each acceptable recipe and sorts them by the answer: dropped, advanced
// or completed. The first to complete ends the pass.
void CompoundAssembler::Assemble(IngredientButton* button) {
    bool advanced = false;
    // Goes backwards so that erasing entry i leaves the indexes still to come valid. It also means
    // that a later recipe completes before an earlier one.
    for (size_t i = acceptableRecipes.size(); i-- > 0;) {
        CompoundRecipe* recipe = acceptableRecipes[i];
        // Set before the ingredient is added, so on completion it names the finished recipe for
        // CheckCompoundResult and the minigame handlers.
        currentCompoundRecipe = recipe;
        switch (recipe->AddIngredient(button)) {
            case CompoundRecipe::AddResult::Error:
                acceptableRecipes.erase(acceptableRecipes.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            case CompoundRecipe::AddResult::NextStep:
                advanced = true;
                break;
            case CompoundRecipe::AddResult::Completed:
                // Has to come before Complete, which resets the recipes, because the wait is
                // started on recipe.currentIngredient.
                StartResultGameWait(*recipe);
                Complete();
                return;
        }
    }
    if (acceptableRecipes.empty()) {
        Log("No receipe left, reset!");
        RaiseCancelled();
    }
    if (advanced) {
        // Taken once even if several recipes advanced, and noted so that a cancel can give it
        // back.
        button->ConsumeItem();
        buttonsToRestock.push_back(button);
    } else if (CanStartRecipeWith(button)) {
        ResetRecipes();
        // Raised before the new pass, so that the items of the abandoned attempt are settled
        // before the new one records its own.
        RaiseCancelled();
        Assemble(button);
        return;
    }
    if (acceptableRecipes.empty()) return;
    CompoundRecipe& first = *acceptableRecipes.front();
    // currentStep counts finished steps, so the step just done is one lower: 1 announces step 0 as
    // the first, and 2 announces step 1.
    if (first.currentStep == 1) {
        lastItemInteracted = first.lootResult.product;
        KTN::GameEventSystem::Events().compoundStarting.Invoke(this);
        KTN::GameEventSystem::Events().compoundFirstStep.Invoke(first.GetStep(0));
    } else if (first.currentStep > 1) {
        KTN::GameEventSystem::Events().compoundStep.Invoke(first.GetStep(first.currentStep - 1));
    }
}

void CompoundAssembler::StartResultGameWait(CompoundRecipe& recipe) {
    if (!recipe.IsWithMinigames() || !engine::IsAlive(recipe.currentIngredient)) return;
    // Valid only for an element of recipes itself, not a copy. The index is passed on because the
    // wait outlasts this call.
    const auto index = static_cast<size_t>(&recipe - recipes.data());
    recipe.currentIngredient->StartRoutine(ResultGameAfterDelay(engine::Ref<CompoundAssembler>(this), index));
}

// Runs with currentIngredientButton as the completing ingredient. currentCompoundRecipe stays set
// afterwards, since the minigame handlers still need it.
void CompoundAssembler::Complete() {
    // Cleared first, so a cancel raised while the result is handed out does not reach the tray.
    lastItemInteracted = nullptr;
    currentIngredientButton->ConsumeItem();
    // Noted before the result is checked: if the bar has no fitting glass, the cancel can return
    // this last item too. The clear at the end makes the consumption final.
    buttonsToRestock.push_back(currentIngredientButton);
    CheckCompoundResult();
    ResetRecipes();
    buttonsToRestock.clear();
}

void CompoundAssembler::CheckCompoundResult() {
    CompoundRecipe* recipe = currentCompoundRecipe;
    if (recipe == nullptr) return;
    if (recipe->CoctailTestSpawn && !recipe->ShouldReceiveMinigameEvent) {
        CoctailController* bar = CoctailController::Instance();
        // Stricter than the check in OnWorkFinished, which accepts a glass of any kind; here the
        // kind must match the recipe.
        if (bar != nullptr && bar->IsAvailableSlots(recipe->coctailLootType)) {
            bar->SpawnCoctails(recipe->coctailLootType, false);
        } else {
            OnAllCompoundsCancelled();
            FakeHeroMistake();
        }
        // Applies to both outcomes, since a cocktail lands on the counter and never fills an
        // inventory slot.
        CancelInventoryReservations();
        return;
    }
    KTN::GameEventSystem::Events().compoundConsumed.Invoke(this);
    // With a minigame the product is held back until OnMiniGameSuccess gives it.
    if (!recipe->ShouldReceiveMinigameEvent) recipe->GiveProduct();
}

void CompoundAssembler::OnCompoundCancelled(CompoundAssembler* assembler) {
    if (assembler != this) return;
    // Set only between the first step and completion, so the tray hears of a cancel only for a
    // compound in progress.
    if (lastItemInteracted != nullptr) {
        if (Tray* tray = Tray::Instance()) tray->CompoundCancelled(this);
        lastItemInteracted = nullptr;
    }
    for (IngredientButton* ingredient : buttonsToRestock) {
        if (!engine::IsAlive(ingredient) || !ingredient->hasStock) continue;
        // One unit goes back for each entry: a stock of 2 becomes 3, and a button used for two
        // steps is listed twice and gets both back.
        ingredient->CurrentQuantity(ingredient->CurrentQuantity() + 1);
        ingredient->CheckMaterialForQuantity();
    }
    // Emptied so that a second cancel, which several handlers can cause, does not return the same
    // items again.
    buttonsToRestock.clear();
    ResetRecipes();
}

// Serves as the listener for the event and is also called directly by CheckCompoundResult when no
// glass fits.
void CompoundAssembler::OnAllCompoundsCancelled() {
    predictionStarted = false;
    ResetRecipes();
    ResetPrediction();
    RaiseCancelled();
}

// Runs after Complete, so it relies on currentCompoundRecipe still naming the finished recipe.
// Zero hearts, or a recipe that does not wait for a minigame, changes nothing.
void CompoundAssembler::OnMiniGameSuccess(int hearts) {
    CompoundRecipe* recipe = currentCompoundRecipe;
    if (hearts <= 0 || recipe == nullptr || !recipe->ShouldReceiveMinigameEvent) return;
    if (engine::IsAlive(restockButton)) {
        // A reference, because the button may be destroyed before the half second is over. The
        // hearts are passed on as the argument of the delivery: 3 hearts call DeliveryRestock(3).
        engine::Ref<RestockButton> target(restockButton);
        KTN::CustomInvoke::Invoke(
            this,
            [target, hearts] {
                if (RestockButton* button = target.Get()) button->DeliveryRestock(hearts);
            },
            kRestockDelaySeconds);
        return;
    }
    if (recipe->CoctailTestSpawn) {
        CancelInventoryReservations();
        if (CoctailController* bar = CoctailController::Instance())
            bar->SpawnCoctails(recipe->coctailLootType, false);
        return;
    }
    recipe->GiveProduct();
    if (engine::IsAlive(currentIngredientButton)) currentIngredientButton->ConsumeItem();
}

// No product will come from a lost game, so the reservations are released; recipes that do not
// wait for a minigame keep theirs.
void CompoundAssembler::OnMiniGameFailed(MiniGame* /*game*/) {
    if (currentCompoundRecipe != nullptr && currentCompoundRecipe->ShouldReceiveMinigameEvent)
        CancelInventoryReservations();
}

void RegisterTypesOfCompoundAssembler(engine::TypeRegistry& registry) {
    registry.Register<CompoundAssembler>();
}
