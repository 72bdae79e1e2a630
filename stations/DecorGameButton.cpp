/*
 * Turns a plain product into its decorated version, either in the hero's inventory when work ends
 * or on a cocktail still being mixed. The two product lists are parallel: the entry at an index of
 * acceptableProductsList becomes the entry at the same index of resultProductsList.
 * ContainsProduct compares the results with what customers ask for and collects the matching plain
 * products in lookingForTheseProducts. Both decorating paths search with that list, so it has to
 * be filled before either looks for a product. Success uses up stock and raises events; failure
 * ends in a mistake and leaves the stock alone.
 */
#include "stations/DecorGameButton.h"

#include <algorithm>

#include "app/data/GameParameters.h"
#include "characters/Hero.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFX.h"
#include "level/clock/CustomInvoke.h"
#include "stations/CoctailController.h"
#include "stations/Inventory.h"
#include "stations/Product.h"
#include "stations/Tray.h"
#include "stations/bar/UnfinishedCoctail.h"

namespace {
constexpr size_t kMaxProducts = 64;
constexpr float kDecoBounce = 2.0f;

bool Contains(const std::vector<Product*>& list, const Product* product) {
    return std::find(list.begin(), list.end(), product) != list.end();
}

// Gives -1 when the product is absent, which callers must rule out before using it as an index.
int IndexOf(const std::vector<Product*>& list, const Product* product) {
    const auto found = std::find(list.begin(), list.end(), product);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}
}  // namespace

void DecorGameButton::Describe(engine::FieldVisitor& visitor) {
    ProductButton::Describe(visitor);
    visitor.Field("decoOnce", decoOnce);
    visitor.Field("flyingDecoSprite", flyingDecoSprite);
    visitor.Field("acceptableProductsList", acceptableProductsList, kMaxProducts);
    visitor.Field("resultProductsList", resultProductsList, kMaxProducts);
    visitor.Field("decoType", decoType);
    visitor.Field("arriveOnTableSFX", arriveOnTableSFX);
    visitor.Field("buttons", buttons, kMaxProducts);
}

void DecorGameButton::OnClicked() {
    KTN::GameEventSystem::Events().productClicked.Invoke(this);
    OnClickedSFX();
}

// Depends on stock alone; whether there is something to decorate is settled when the work ends.
bool DecorGameButton::CanHeroWorkOnButton(Hero* /*hero*/) {
    return CurrentQuantity() > 0;
}

// Guards the index pairing. With 3 acceptable products and 2 results, index 2 would read past the
// end of the results, so callers stop on false.
bool DecorGameButton::ListsMatch() const {
    if (acceptableProductsList.size() == resultProductsList.size()) return true;
    engine::Debug::LogError("DecorGameButton " + GetSceneObject()->GetName() +
                            ": acceptableProductsList has " + std::to_string(acceptableProductsList.size()) +
                            " products, resultProductsList " + std::to_string(resultProductsList.size()));
    return false;
}

// More than a query: on a match it appends to lookingForTheseProducts and may change decoOnce. If
// A and B become A1 and B1 and only B1 is asked for, passing the results list adds B. The first
// asked product found in the given list settles the call, because the inner loop already goes
// through every result.
bool DecorGameButton::ContainsProduct(const std::vector<Product*>& products) {
    if (!ListsMatch() || products.empty()) return false;
    const std::vector<Product*>& asked = CoctailController::CurrentAskingProducts();
    const CoctailController* bar = CoctailController::Instance();
    for (const Product* product : asked) {
        if (!Contains(products, product)) continue;
        for (size_t k = 0; k < resultProductsList.size(); ++k)
            if (Contains(asked, resultProductsList[k]))
                lookingForTheseProducts.push_back(acceptableProductsList[k]);
        // True when a cocktail listed in TwoDecoCocktails is being asked for. Without a bar
        // controller it is false, and the call takes the single-decoration path.
        const bool twoDecorations =
            bar != nullptr && std::any_of(bar->TwoDecoCocktails.begin(), bar->TwoDecoCocktails.end(),
                                          [&](const Product* cocktail) { return Contains(asked, cocktail); });
        if (!twoDecorations) {
            decoOnce = false;
        } else if (decoOnce) {
            decoOnce = false;
        } else {
            // With decoOnce unset, the first acceptable product is also searched for and the flag
            // is raised on the linked buttons. A button that finds its flag set takes the branch
            // above instead, clearing it and adding nothing extra.
            if (!acceptableProductsList.empty()) lookingForTheseProducts.push_back(acceptableProductsList[0]);
            SetAllButtonsToA(true);
        }
        return true;
    }
    return false;
}

void DecorGameButton::SetAllButtonsToA(bool value) {
    for (DecorGameButton* button : buttons)
        if (engine::IsAlive(button)) button->decoOnce = value;
}

// The button blinks even when there is no hero to show the mistake.
void DecorGameButton::MistakeCall() {
    if (Hero* hero = Hero::Instance()) hero->FakeMistake();
    ErrorBlink();
}

void DecorGameButton::Consume() {
    // Comes before the events so that barStockObjectiveEvent reports the quantity left after this
    // use.
    ConsumeItem();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.productButtonConsumed.Invoke(this);
    events.barStockObjectiveEvent.Invoke(CurrentQuantity());
    events.decoApplied.Invoke(decoType);
}

void DecorGameButton::OnWorkFinished(GameButton* button) {
    if (button != this) return;
    Inventory* inventory = Inventory::Current();
    // The order of these conditions matters: ContainsProduct fills the list that the inventory is
    // then searched with.
    if (!ContainsProduct(resultProductsList) || inventory == nullptr ||
        !inventory->ContainsProduct(lookingForTheseProducts)) {
        MistakeCall();
        return;
    }
    const std::vector<Product*> carried = inventory->GetProducts(lookingForTheseProducts);
    // When several carried products match, the last one returned is decorated. back() needs a
    // non-empty list, so this relies on the inventory check above.
    Product* productToDecorate = carried.back();
    // The position among the acceptable products selects the decorated version from the results.
    const int decorated = IndexOf(acceptableProductsList, productToDecorate);
    if (decorated < 0) {
        engine::Debug::LogError("DecorGameButton " + GetSceneObject()->GetName() + ": " +
                                productToDecorate->GetName() + " is not in acceptableProductsList");
        MistakeCall();
        return;
    }
    for (int index = 0; index < inventory->GetSize(); ++index) {
        InventorySlot* slot = inventory->GetSlotAt(index);
        if (!slot->IsFull() || slot->product() != productToDecorate) continue;
        slot->ReplaceProduct(resultProductsList[static_cast<size_t>(decorated)]);
        // Only the animation depends on the tray; the product has already been replaced.
        if (Tray* tray = Tray::Instance())
            tray->FakeProductLootAnimation(GetTransform()->GetPosition(), slot, index, flyingDecoSprite);
        // One use decorates one item: if two slots hold the same product, only the first is
        // changed.
        break;
    }
    Consume();
}

// Works on a cocktail at the bar instead of a carried product, and searches with the list as it
// stands. A missing bar controller counts as finding no cocktail and ends in a mistake.
void DecorGameButton::TryToDecoMixingCocktail() {
    CoctailController* bar = CoctailController::Instance();
    UnfinishedCoctail* cocktail = bar ? bar->ContainsProducts(lookingForTheseProducts) : nullptr;
    if (cocktail == nullptr || !ListsMatch()) {
        MistakeCall();
        return;
    }
    const int index = IndexOf(acceptableProductsList, cocktail->loot.product);
    if (index < 0) {
        engine::Debug::LogError("DecorGameButton " + GetSceneObject()->GetName() +
                                ": the cocktail's product is not in acceptableProductsList");
        MistakeCall();
        return;
    }
    // The cocktail and its index are known by now, so the search list can be emptied; the mistake
    // paths above leave it as it was.
    lookingForTheseProducts.clear();
    bar->FlyAnimation(cocktail->GetTransform(), flyingDecoSprite, this, kDecoBounce, arriveOnTableSFX, false);
    Product* result = resultProductsList[static_cast<size_t>(index)];
    // The product changes at once, while the picture waits for the decoration to arrive. Code that
    // looks at the cocktail during the flight already sees the decorated product.
    cocktail->loot.product = result;
    const GameParameters* parameters = GameParameters::Instance();
    // The cocktail may disappear before the delayed call runs, so the call holds a reference and
    // does nothing if the object is gone.
    engine::Ref<UnfinishedCoctail> target(cocktail);
    const DecoButtonType type = decoType;
    KTN::CustomInvoke::Invoke(
        this,
        [target, result, type] {
            if (UnfinishedCoctail* shown = target.Get())
                shown->SetSprite(result ? result->sprite : nullptr, type);
        },
        parameters ? parameters->lootToCocktailTravelDuration : 0);
    Consume();
}

void RegisterTypesOfDecorGameButton(engine::TypeRegistry& registry) {
    registry.Register<DecorGameButton>();
}
