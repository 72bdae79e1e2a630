/*
 * Hands a product to the hero as the reward of a minigame played for the customer at a station. A
 * customer's request sets the loot, a click is accepted while the occupant asks for something, the
 * start of the work launches the game, and its successful end runs the base class's delivery. The
 * name stored in minigamePlayed links the game started here to the finish event.
 */
#include "stations/ProductMinigameButton.h"

#include "characters/Customer.h"
#include "engine/FieldVisitor.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "minigames/core/MiniGame.h"
#include "minigames/core/ResultGame.h"
#include "stations/StartGameWithClient.h"
#include "stations/Station.h"

ProductMinigameButton::ProductMinigameButton() = default;
ProductMinigameButton::~ProductMinigameButton() = default;

void ProductMinigameButton::Describe(engine::FieldVisitor& visitor) {
    ProductButton::Describe(visitor);
    visitor.Field("minigame", minigame);
    visitor.Field("providedStation", providedStation);
}

void ProductMinigameButton::OnEnabled() {
    ProductButton::OnEnabled();
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.workStarting.AddListener(KTN::Listener::Of(this, &ProductMinigameButton::OnWorkStarting));
        events.customerItemRequest.AddListener(
            KTN::Listener::Of(this, &ProductMinigameButton::OnCustomerItemRequest));
    }
    KTN::GameEventSystem::Events().miniGameFinished.AddListener(
        KTN::Listener::Of(this, &ProductMinigameButton::OnMiniGameFinished), this);
}

// Null covers three cases: no live station, no occupant, and an occupant who asks for nothing.
// Callers test just for null.
Product* ProductMinigameButton::OccupantsFirstProduct() const {
    const Customer* occupant = engine::IsAlive(providedStation) ? providedStation->GetOccupant() : nullptr;
    if (occupant == nullptr || occupant->CurrentAskingProducts.empty()) return nullptr;
    return occupant->CurrentAskingProducts.front();
}

void ProductMinigameButton::OnClicked() {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    if (OccupantsFirstProduct() == nullptr) {
        events.heroMistake.Invoke(this);
        return;
    }
    // Raises the events itself instead of calling ProductButton::OnClicked, so no inventory slot
    // is reserved here.
    events.productClicked.Invoke(this);
    events.OnAnyGamebuttonClick.Invoke(this);
    OnClickedSFX();
    events.gameButtonClicked.Invoke(this);
}

void ProductMinigameButton::OnCustomerItemRequest(Customer* customer) {
    if (customer != nullptr && !customer->CurrentAskingProducts.empty())
        loot.product = customer->CurrentAskingProducts.front();
}

void ProductMinigameButton::OnWorkStarting(GameButton* button) {
    if (button != this) return;
    // Looked up again, since the occupant or the order may have changed between the click and the
    // start of the work.
    Product* product = OccupantsFirstProduct();
    if (product == nullptr) return;
    aGame = std::make_unique<StartGameWithClient>(&minigame, nullptr, product);
    // Stored before Execute, so the name is ready when the finish event comes.
    minigamePlayed =
        engine::IsAlive(minigame.gameTemplate) ? minigame.gameTemplate->GetName() : std::string();
    aGame->Execute(false, false);
}

void ProductMinigameButton::OnMiniGameFinished(MiniGame* game) {
    // The event is global, so games started elsewhere are filtered out by name. A final score of 0
    // gives nothing; 1 is enough.
    if (game == nullptr || minigamePlayed.empty() || game->GetName() != minigamePlayed ||
        game->FinalScore <= 0)
        return;
    // The qualified call is required: this class overrides OnWorkFinished with an empty body, so
    // an unqualified call would deliver nothing.
    ProductButton::OnWorkFinished(this);
}

void RegisterTypesOfProductMinigameButton(engine::TypeRegistry& registry) {
    registry.Register<ProductMinigameButton>();
}
