/*
 * Guides the player towards serving the asking customer with the lowest mood. Listeners keep the
 * customers present, the shift's buttons and the time of the last player activity; once the player
 * has been idle long enough, GetGameButtonHint chooses a target. Two guides run over several
 * steps: a cocktail guide, held in currentData and currentIndex, and an ingredient guide, held in
 * ingredientsForAskedProduct and its index. OnWorkFinished moves them along and requests the next
 * arrow at once, while other actions hide the arrow and restart the wait.
 */
#include "level/hints/ProductAskedHint.h"

#include <algorithm>
#include <string>

#include "app/data/GameParameters.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerOrderStates.h"
#include "characters/Hero.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/LevelScheduler.h"
#include "level/hints/HintManager.h"
#include "stations/CoctailController.h"
#include "stations/CompoundAssembler.h"
#include "stations/DeliveryStation.h"
#include "stations/IngredientButton.h"
#include "stations/Inventory.h"
#include "stations/ProductButton.h"
#include "stations/bar/GlassGameButton.h"
#include "stations/hotel/DeliveryGuy.h"
#include "stations/hotel/DeliveryManager.h"

namespace {
// Room for a busy shift's customers, so the per-frame rebuild of the asking list does not allocate.
constexpr size_t kCustomersReserved = 64;

HintManager* Manager() {
    return HintManager::Instance();
}
bool IsBarLevel() {
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    return scheduler != nullptr && scheduler->IsBar;
}
// Only the front of the customer's list is helped with; the customer must not be null.
const Product* FirstAsked(const Customer* customer) {
    return customer->CurrentAskingProducts.empty() ? nullptr : customer->CurrentAskingProducts.front();
}
}  // namespace

ProductAskedHint::ProductAskedHint()
    : askForServiceType(typeid(AskForServiceState)), barServiceType(typeid(BarCustomCheckoutState)) {
    activeCustomers.reserve(kCustomersReserved);
    customersAskingForProduct.reserve(kCustomersReserved);
}

int ProductAskedHint::showHintAtLevelTime() const {
    const GameParameters* parameters = GameParameters::Instance();
    // Counted from the player's last action, not from the order. After an action at 20000 with a
    // delay of 4000 the hint may show at 24000; another action at 23000 moves that to 27000.
    return lastTimePlayerWasActive +
           (parameters != nullptr ? parameters->productAskedHintAppearanceDelay : 4000);
}

void ProductAskedHint::OnEnabled() {
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.startOfShift.AddListener(KTN::Listener::Of(this, &ProductAskedHint::OnStartOfShift));
    events.customerSpawned.AddListener(KTN::Listener::Of(this, &ProductAskedHint::OnCustomerSpawned));
    events.customerExit.AddListener(KTN::Listener::Of(this, &ProductAskedHint::OnCustomerExit));
    events.moodDecreased.AddListener(KTN::Listener::Of(this, &ProductAskedHint::OnMoodDecreased));
    events.gameButtonClicked.AddListener(KTN::Listener::Of(this, &ProductAskedHint::OnGameButtonClicked));
    events.customerSelected.AddListener(KTN::Listener::Of(this, &ProductAskedHint::OnCustomerSelected));
    events.workStarting.AddListener(KTN::Listener::Of(this, &ProductAskedHint::OnWorkStarting));
    events.workFinished.AddListener(KTN::Listener::Of(this, &ProductAskedHint::OnWorkFinished));
}

// Queries

bool ProductAskedHint::IsAsking(const Customer* customer) const {
    if (customer == nullptr || customer->CurrentAskingProducts.empty()) return false;
    const std::type_index state = customer->GetCurrentStateType();
    // The state's type must equal one of the two stored types; being in any other state means the
    // customer is not waiting for a product.
    if (state != askForServiceType && state != barServiceType) return false;
    // The hero already working at the customer's station is serving it.
    const Hero* hero = Hero::Instance();
    const Station* station = customer->currentStation();
    if (hero == nullptr || station == nullptr || hero->currentStation() != station) return true;
    const Character* character = const_cast<Hero*>(hero)->GetCharacter();
    // At the customer's own station, the hero counts as serving only while the character has work;
    // standing there idle leaves the customer asking.
    return character == nullptr || !character->work();
}

// Rebuilds the shared list from the living references, newest customer first. Callers must run it
// before reading the list, as the pointers in it are good only for the moment.
void ProductAskedHint::GetCustomersAskingForProduct() const {
    customersAskingForProduct.clear();
    for (auto it = activeCustomers.rbegin(); it != activeCustomers.rend(); ++it)
        if (Customer* customer = it->Get(); IsAsking(customer)) customersAskingForProduct.push_back(customer);
}

Customer* ProductAskedHint::GetLowestMoodCustomer(const std::vector<Customer*>& customers) const {
    Customer* lowest = nullptr;
    float lowestMood = 0.0f;
    // Walking the reversed list backwards visits the oldest customer first, and the strict
    // comparison keeps the earlier one on a tie. With A at 0.5, then B and C at 0.3, spawned in
    // that order, B is chosen.
    for (auto it = customers.rbegin(); it != customers.rend(); ++it) {
        const CustomerMood* mood = (*it)->mood.Get();
        // Customers without a mood or with a dead one are passed over, so the result can be null
        // even for a list that is not empty.
        if (mood == nullptr || mood->IsDead()) continue;
        const float current = mood->GetCurrentMood();
        if (lowest == nullptr || current < lowestMood) {
            lowest = *it;
            lowestMood = current;
        }
    }
    return lowest;
}

bool ProductAskedHint::HeroCarries(const Product* product) const {
    const Hero* hero = Hero::Instance();
    const Inventory* inventory = hero != nullptr ? hero->GetInventory() : nullptr;
    return inventory != nullptr && inventory->Contains(product);
}

// More than a query: when nobody can be helped it also forgets the helped customer and ends the
// ingredient guide, which is why EndIngredientGuide is const.
bool ProductAskedHint::WantToShowHint() const {
    GetCustomersAskingForProduct();
    const Customer* customer =
        customersAskingForProduct.empty() ? nullptr : GetLowestMoodCustomer(customersAskingForProduct);
    if (customer == nullptr) {
        helpedCustomer.Reset();
        EndIngredientGuide();
        return false;
    }
    if (customer->CurrentAskingProducts.empty()) return true;
    const Hero* hero = Hero::Instance();
    if (hero == nullptr || hero->GetInventory() == nullptr) return false;
    // Once the hero carries the product, only the delivery is left and there is no button to hint
    // at.
    return !HeroCarries(FirstAsked(customer));
}

// The step index is left as it is; starting a new guide sets it to 0.
void ProductAskedHint::EndIngredientGuide() const {
    ingredientGuide = false;
    ingredientsForAskedProduct.clear();
}

void ProductAskedHint::EndCocktailGuide() {
    // -1 is no index into HintData, so it marks that no entry is being followed.
    currentData = -1;
    currentIndex = 0;
}

GameButton* ProductAskedHint::IngredientAt(int index) const {
    if (index < 0 || index >= static_cast<int>(ingredientsForAskedProduct.size())) return nullptr;
    return ingredientsForAskedProduct[static_cast<size_t>(index)].Get();
}

// Chooses the target in order: the next step of a running cocktail guide, the current step of an
// ingredient guide, then a fresh search for the product. A call has side effects, since it can
// advance the cocktail step or start a guide, so it is not to be used as a plain getter.
GameButton* ProductAskedHint::GetGameButtonHint() {
    GetCustomersAskingForProduct();
    const auto resetAll = [this]() -> GameButton* {
        EndCocktailGuide();
        helpedCustomer.Reset();
        EndIngredientGuide();
        return nullptr;
    };
    if (customersAskingForProduct.empty()) return resetAll();

    CoctailController* controller = CoctailController::Instance();
    if (CocktailGuide() && controller != nullptr &&
        currentData < static_cast<int>(controller->HintData.size())) {
        const auto& buttons = controller->HintData[static_cast<size_t>(currentData)].GameButtons;
        // Moves on before reading. With three buttons and index 0 the second is returned; from
        // index 2 it becomes 3, which is out of range, and the choice starts over below.
        if (++currentIndex < static_cast<int>(buttons.size()))
            return buttons[static_cast<size_t>(currentIndex)];
    }

    Customer* customer = GetLowestMoodCustomer(customersAskingForProduct);
    // The cocktail entry belonged to the customer helped before and must not carry over to
    // another.
    if (customer != helpedCustomer.Get()) currentData = -1;
    if (customer == nullptr) return resetAll();
    helpedCustomer = customer;
    if (ingredientGuide) return IngredientAt(currentIngredientForAskedProduct);

    const Product* product = FirstAsked(customer);
    if (HeroCarries(product)) return nullptr;

    // In a bar the cocktail entries come first. Otherwise, or without a matching entry, a button
    // that gives the finished product is preferred to assembling it from ingredients.
    if (IsBarLevel() && controller != nullptr) {
        for (size_t entry = 0; entry < controller->HintData.size(); ++entry)
            if (controller->HintData[entry].AskedProduct == product)
                return CocktailHint(*controller, static_cast<int>(entry));
    }
    for (auto it = productButtons.rbegin(); it != productButtons.rend(); ++it)
        if (ProductButton* button = it->Get(); button != nullptr && button->loot.product == product)
            return button;
    for (auto it = compoundAssemblers.rbegin(); it != compoundAssemblers.rend(); ++it)
        if (CompoundAssembler* assembler = it->Get(); assembler != nullptr && assembler->CanLoot(product)) {
            // Starts the ingredient guide. The required buttons are stored as references, so the
            // later steps notice when one has been destroyed.
            ingredientGuide = true;
            ingredientsForAskedProduct.clear();
            for (IngredientButton* button : assembler->GetRequiredIngredientButtonsToLoot(product))
                ingredientsForAskedProduct.emplace_back(button);
            currentIngredientForAskedProduct = 0;
            return CompoundHint(product);
        }
    // A level set-up fault: said once per customer, and the hint shows nothing.
    engine::Debug::LogOnce(customer->GetInstanceId(), "Unable to find a way to give Customer '" +
                                                          customer->LogName() + "' what they want.");
    return nullptr;
}

GameButton* ProductAskedHint::CocktailHint(CoctailController& controller, int entry) {
    // Meeting the entry already being followed means its next step; a different entry becomes the
    // one followed.
    if (currentData == entry)
        ++currentIndex;
    else
        currentData = entry;
    const CoctailController::CocktailHintData& data = controller.HintData[static_cast<size_t>(entry)];
    // A tray product already in hand takes precedence over the steps: the arrow goes to the button
    // listed at the same position, or nowhere if that list is shorter.
    for (size_t j = 0; j < data.PossibleTrayProducts.size(); ++j)
        if (HeroCarries(data.PossibleTrayProducts[j]))
            return j < data.TrayProductsHintButton.size() ? data.TrayProductsHintButton[j] : nullptr;
    // Wraps back to the first step when the index has run past the end. For an empty list it gives
    // 0, which is still no valid index, hence the next check.
    if (currentIndex >= static_cast<int>(data.GameButtons.size())) currentIndex = 0;
    if (data.GameButtons.empty()) return nullptr;
    GameButton* button = data.GameButtons[static_cast<size_t>(currentIndex)];
    // With the glasses full, the arrow points at one of those glasses and not at the button for
    // glasses.
    if (dynamic_cast<GlassGameButton*>(button) != nullptr && controller.CheckGlassesFull())
        return controller.GetAnyGlass();
    return button;
}

GameButton* ProductAskedHint::CompoundHint(const Product* /*product*/) {
    // Only a level with delivery guys has a manager; none is made here for a level without.
    DeliveryManager* deliveries =
        DeliveryManager::HasBeenInstantiated() ? DeliveryManager::Instance() : nullptr;
    if (deliveries != nullptr && deliveries->IsDeliveryGuy()) {
        bool delivered = false;
        bool empty = false;
        // Both flags are gathered over the whole list, so the delivered ingredient and the empty
        // one may be two different buttons.
        for (const auto& ref : ingredientsForAskedProduct) {
            const IngredientButton* button = ref.Get();
            if (button == nullptr) continue;
            delivered = delivered || button->Delivery;
            empty = empty || button->CurrentQuantity() <= 0;
        }
        if (delivered && empty) {
            const DeliveryGuy* guy = deliveries->GetDefaultGuy();
            // Stock has to come from the delivery guy. Until he is ready to hand items over there
            // is nothing to click, so no button is returned.
            return guy != nullptr && guy->ReadyToGiveItems ? guy->deliveryStation.Get() : nullptr;
        }
    }
    // Null when no ingredient is required or the first button is gone.
    return IngredientAt(0);
}

// Listeners

void ProductAskedHint::ResetLastTimePlayerWasActive() {
    helpedCustomer.Reset();
    // Moving the time forward matters as much as hiding: with the old time the hint would ask for
    // the arrow again in the next frame.
    lastTimePlayerWasActive = LevelScheduler::levelTime();
    if (HintManager* manager = Manager()) manager->RequestHideHint(this);
}

void ProductAskedHint::OnStartOfShift(LevelComposition* /*composition*/) {
    // The lists are rebuilt from the scene at each shift, and customers are added again as they
    // spawn.
    activeCustomers.clear();
    productButtons.clear();
    compoundAssemblers.clear();
    helpedCustomer.Reset();
    EndIngredientGuide();
    currentIngredientForAskedProduct = 0;
    const engine::Runtime& runtime = engine::Runtime::Current();
    for (ProductButton* button : runtime.FindObjectsOfType<ProductButton>())
        productButtons.emplace_back(button);
    for (CompoundAssembler* assembler : runtime.FindObjectsOfType<CompoundAssembler>())
        compoundAssemblers.emplace_back(assembler);
}

void ProductAskedHint::OnCustomerSpawned(Customer* customer) {
    if (customer != nullptr) activeCustomers.emplace_back(customer);
}

void ProductAskedHint::OnCustomerExit(Customer* customer) {
    std::erase_if(activeCustomers, [customer](const engine::Ref<Customer>& ref) { return ref == customer; });
}

void ProductAskedHint::OnMoodDecreased(Customer* customer) {
    if (customer == nullptr || customer->mood.Get() == nullptr || !customer->mood->IsDead()) return;
    // A customer whose mood has died can no longer be helped, so it leaves the list without
    // waiting for its exit event.
    OnCustomerExit(customer);
    // The arrow and guide stay when they serve somebody else.
    if (helpedCustomer != customer) return;
    helpedCustomer.Reset();
    EndIngredientGuide();
    if (HintManager* manager = Manager()) manager->RequestHideHint(this);
}

void ProductAskedHint::OnGameButtonClicked(GameButton* button) {
    if (button == nullptr) return;
    // Clicking an ingredient may be a step of the guide, so only other buttons end it.
    if (dynamic_cast<IngredientButton*>(button) == nullptr) EndIngredientGuide();
    ResetLastTimePlayerWasActive();
}

void ProductAskedHint::OnCustomerSelected(Customer* customer) {
    // In a bar, selecting a customer neither ends a guide nor restarts the wait.
    if (customer == nullptr || IsBarLevel()) return;
    EndIngredientGuide();
    ResetLastTimePlayerWasActive();
}

void ProductAskedHint::OnWorkStarting(GameButton* button) {
    // A null button also fails the cast and so ends the guide.
    if (dynamic_cast<IngredientButton*>(button) == nullptr) EndIngredientGuide();
    ResetLastTimePlayerWasActive();
}

// Handles three cases: the current cocktail step was done, an ingredient was done during an
// ingredient guide, or some other work ended. The first two ask for the arrow directly, which
// skips the idle delay because RequestShowHint does not check it.
void ProductAskedHint::OnWorkFinished(GameButton* button) {
    HintManager* manager = Manager();
    const CoctailController* controller = CoctailController::Instance();
    if (CocktailGuide() && controller != nullptr &&
        currentData < static_cast<int>(controller->HintData.size())) {
        const auto& buttons = controller->HintData[static_cast<size_t>(currentData)].GameButtons;
        if (currentIndex < static_cast<int>(buttons.size()) &&
            buttons[static_cast<size_t>(currentIndex)] == button && button != nullptr) {
            // The index is not raised here, as GetGameButtonHint does that when the request is
            // granted. With three buttons, finishing index 0 requests the second; finishing index
            // 2 ends the guide.
            if (currentIndex + 1 < static_cast<int>(buttons.size())) {
                if (manager != nullptr) manager->RequestShowHint(this);
            } else {
                EndCocktailGuide();
                if (manager != nullptr) manager->RequestHideHint(this);
            }
            return;
        }
    }
    auto* ingredient = dynamic_cast<IngredientButton*>(button);
    if (ingredient != nullptr && ingredientGuide) {
        // Hides the arrow first, so the manager has no current hint and accepts the new request
        // below, although its priority is the same.
        ResetLastTimePlayerWasActive();
        const bool inGuide = std::any_of(ingredientsForAskedProduct.begin(), ingredientsForAskedProduct.end(),
                                         [ingredient](const auto& ref) { return ref == ingredient; });
        if (inGuide) {
            // Any ingredient of the list counts as a step, whichever one the arrow was on. With
            // two ingredients the index goes to 1, then to 2, which ends the guide without a new
            // request.
            if (++currentIngredientForAskedProduct >= static_cast<int>(ingredientsForAskedProduct.size())) {
                EndIngredientGuide();
                return;
            }
        } else {
            // An ingredient outside the guide sends the player back to its first step.
            currentIngredientForAskedProduct = 0;
        }
        if (manager != nullptr) manager->RequestShowHint(this);
        return;
    }
    EndIngredientGuide();
    ResetLastTimePlayerWasActive();
}
