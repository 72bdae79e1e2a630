/*
 * Turns game events into progress toward a target number. While enabled, each objective listens
 * for the event it counts and for the start of the shift, which runs Initialize, where a level's
 * settings can replace the objective's own defaults. The handlers filter their event and pass
 * their own counter by reference to CountStep, which moves the gauge and ends the objective with
 * success on the step that reaches the target.
 */
#include "level/objectives/CountingObjectives.h"

#include <algorithm>

#include "app/data/LevelBalancing.h"
#include "engine/FieldVisitor.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/LevelScheduler.h"
#include "level/objectives/CountingObjectiveSettings.h"
#include "level/objectives/ObjectiveGauge.h"
#include "minigames/core/MiniGame.h"
#include "stations/ItemButton.h"
#include "stations/LootObject.h"
#include "stations/Product.h"
#include "stations/SelfCookingItemButton.h"

namespace {

// The running level's objective settings when they are an S or a subtype of it, else none.
template <class S>
S* LevelSettings() {
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    // The match is by type, and ServeInARowObjectiveSettings derives from ServeObjectiveSettings,
    // so an objective asking for the latter also accepts the former. On null, each Initialize
    // falls back to the objective's own defaults.
    return LevelObjectiveSettings<S>(scheduler ? scheduler->CurrentLevel : nullptr);
}

}  // namespace

// CountingObjective

void CountingObjective::OnEnabled() {
    BaseObjective::OnEnabled();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    // The variable is not read, but its scope has to cover RegisterCounting as well: the listeners
    // added here name no owner, and OnDisabled removes them by object alone.
    auto context = KTN::GameEventSystem::Context(this);
    events.startOfShift.AddListener(KTN::Listener::Of(this, &CountingObjective::StartOfShift));
    RegisterCounting(events);
}

void CountingObjective::OnDisabled() {
    BaseObjective::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void CountingObjective::StartOfShift(LevelComposition* /*composition*/) {
    Initialize();
}

void CountingObjective::CountStep(int& count) {
    ++count;
    const int max = MaxCount();
    // A target of 0 or less shows a full gauge instead of being divided by. With a target of 4,
    // the third step shows 0.75.
    if (ObjectiveGauge* opened = Gauge())
        opened->SetProgress(max > 0 ? static_cast<float>(count) / static_cast<float>(max) : 1.0f);
    // Equality makes End(true) run on one step only: a counter that goes on to 5 of 4 does not end
    // the objective again.
    if (count == max) End(true);
}

void CountingObjective::End(bool success) {
    BaseObjective::End(success);
    if (success) InvokeFirstProgressEvent();
}

// ServeProductsObjective

void ServeProductsObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("defaultServesCount", defaultServesCount);
    visitor.Field("desiredProduct", desiredProduct);
}

void ServeProductsObjective::RegisterCounting(KTN::EventHolder& events) {
    events.inventoryProductConsumed.AddListener(
        KTN::Listener::Of(this, &ServeProductsObjective::OnProductConsumed));
}

void ServeProductsObjective::Initialize() {
    objectiveSettings = LevelSettings<ServeObjectiveSettings>();
    servesMaxCount = objectiveSettings ? objectiveSettings->ServesCount : defaultServesCount;
    // A level may set the count alone: without a product in its settings, desiredProduct keeps the
    // value it had.
    if (objectiveSettings && objectiveSettings->product) desiredProduct = objectiveSettings->product;
    BaseObjective::Initialize();
}

void ServeProductsObjective::OnProductConsumed(Product* product) {
    // Products are compared by pointer, and the null check keeps an unset desiredProduct from
    // matching an event without a product. Services past the target are ignored.
    if (servesCount >= servesMaxCount || product == nullptr || product != desiredProduct) return;
    CountStep(servesCount);
}

// ServeInARowObjective

void ServeInARowObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("servesDefaultCount", servesDefaultCount);
    visitor.Field("serviceChainLength", serviceChainLength);
}

void ServeInARowObjective::RegisterCounting(KTN::EventHolder& events) {
    events.serviceChainCombo.AddListener(KTN::Listener::Of(this, &ServeInARowObjective::OnServiceChainCombo));
}

void ServeInARowObjective::Initialize() {
    objectiveSettings = LevelSettings<ServeInARowObjectiveSettings>();
    servesMaxCount = objectiveSettings ? objectiveSettings->ServesCount : servesDefaultCount;
    if (objectiveSettings) serviceChainLength = objectiveSettings->ServiceChainLength;
    BaseObjective::Initialize();
}

void ServeInARowObjective::OnServiceChainCombo(int chainLength) {
    // The zero test has to come before the remainder, which would otherwise divide by zero. With a
    // chain length of 3, combos of 3 and 6 count while 4 and 5 do not, so one chain that grows to
    // 6 can add two steps.
    if (servesCount >= servesMaxCount || serviceChainLength == 0 || chainLength % serviceChainLength != 0)
        return;
    CountStep(servesCount);
}

// QuickServeObjective

void QuickServeObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("quickServesDefaultCount", quickServesDefaultCount);
}

void QuickServeObjective::RegisterCounting(KTN::EventHolder& events) {
    events.quickService.AddListener(KTN::Listener::Of(this, &QuickServeObjective::OnQuickService));
}

void QuickServeObjective::Initialize() {
    objectiveSettings = LevelSettings<ServeObjectiveSettings>();
    // Only ServesCount is used here; a product in the same settings has no effect, since
    // OnQuickService counts a service to any customer.
    quickServesMaxCount = objectiveSettings ? objectiveSettings->ServesCount : quickServesDefaultCount;
    BaseObjective::Initialize();
}

void QuickServeObjective::OnQuickService(Customer* /*customer*/) {
    if (quickServesCount >= quickServesMaxCount) return;
    CountStep(quickServesCount);
}

// RestockObjective

void RestockObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("defaultRestocksCount", defaultRestocksCount);
    visitor.Field("restockingItemButton", restockingItemButton);
}

void RestockObjective::RegisterCounting(KTN::EventHolder& events) {
    events.restockItemButton.AddListener(KTN::Listener::Of(this, &RestockObjective::OnRestockItemButton));
}

void RestockObjective::Initialize() {
    objectiveSettings = LevelSettings<ServeObjectiveSettings>();
    // ServesCount gives the number of restocks here. The button to watch is not part of the
    // settings and stays the objective's own.
    restocksMaxCount = objectiveSettings ? objectiveSettings->ServesCount : defaultRestocksCount;
    BaseObjective::Initialize();
}

void RestockObjective::OnRestockItemButton(ItemButton* button) {
    if (restocksCount >= restocksMaxCount || button == nullptr || button != restockingItemButton) return;
    CountStep(restocksCount);
}

// CoffeeMachineObjective

void CoffeeMachineObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("defaultUsesCount", defaultUsesCount);
    visitor.Field("desiredProduct", desiredProduct);
}

void CoffeeMachineObjective::RegisterCounting(KTN::EventHolder& events) {
    events.selfCookingItemButtonPressed.AddListener(
        KTN::Listener::Of(this, &CoffeeMachineObjective::OnSelfCookingItemButtonPressed));
}

void CoffeeMachineObjective::Initialize() {
    objectiveSettings = LevelSettings<ServeObjectiveSettings>();
    usesMaxCount = objectiveSettings ? objectiveSettings->ServesCount : defaultUsesCount;
    BaseObjective::Initialize();
}

void CoffeeMachineObjective::OnSelfCookingItemButtonPressed(SelfCookingItemButton* button) {
    // Without the check on desiredProduct, a loot entry with no product would match an unset one
    // and the press would count.
    if (usesCount >= usesMaxCount || button == nullptr || desiredProduct == nullptr) return;
    const auto& items = button->cookingToLootItems;
    // One count per press however many of the machine's loots match.
    if (std::none_of(items.begin(), items.end(),
                     [this](const auto& item) { return item.loot.product == desiredProduct; }))
        return;
    CountStep(usesCount);
}

// CreateCocktailsObjective

void CreateCocktailsObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("defaultCreationsCount", defaultCreationsCount);
}

void CreateCocktailsObjective::RegisterCounting(KTN::EventHolder& events) {
    events.cocktailCreated.AddListener(KTN::Listener::Of(this, &CreateCocktailsObjective::OnCocktailCreated));
}

void CreateCocktailsObjective::Initialize() {
    objectiveSettings = LevelSettings<CreateCocktailsObjectiveSettings>();
    creationsMaxCount = objectiveSettings ? objectiveSettings->creationsCount : defaultCreationsCount;
    BaseObjective::Initialize();
}

void CreateCocktailsObjective::OnCocktailCreated(CoctailType type) {
    if (creationsCount >= creationsMaxCount) return;
    // Without level settings a cocktail of any type counts. With them the type must be listed, so
    // an empty list lets none through.
    if (objectiveSettings != nullptr) {
        const auto& types = objectiveSettings->coctailTypes;
        if (std::find(types.begin(), types.end(), type) == types.end()) return;
    }
    CountStep(creationsCount);
}

// LiftObjective

void LiftObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("howManyTimes", howManyTimes);
}

void LiftObjective::RegisterCounting(KTN::EventHolder& events) {
    events.liftTravelObjective.AddListener(KTN::Listener::Of(this, &LiftObjective::OnLiftTravel));
}

void LiftObjective::OnLiftTravel(int /*customers*/) {
    // One trip is one step, whatever number comes with the event. Later trips still raise
    // overallCount, and the equality test in CountStep keeps the objective from ending twice.
    CountStep(overallCount);
}

// PlayMinigameObjective

void PlayMinigameObjective::Describe(engine::FieldVisitor& visitor) {
    CountingObjective::Describe(visitor);
    visitor.Field("defaultPlaysCount", defaultPlaysCount);
    visitor.Field("targetMinigame", targetMinigame);
    // The running values are visited as well, but Initialize sets playsMaxCount again, so a
    // visited value lasts only until the shift starts.
    visitor.Field("playsMaxCount", playsMaxCount);
    visitor.Field("playsCount", playsCount);
}

void PlayMinigameObjective::Initialize() {
    objectiveSettings = LevelSettings<PlayMinigameObjectiveSettings>();
    playsMaxCount = objectiveSettings ? objectiveSettings->PlaysCount : defaultPlaysCount;
    if (objectiveSettings && objectiveSettings->TargetMinigame)
        targetMinigame = objectiveSettings->TargetMinigame;
    BaseObjective::Initialize();
}

void PlayMinigameObjective::RegisterCounting(KTN::EventHolder& events) {
    events.miniGameFinished.AddListener(KTN::Listener::Of(this, &PlayMinigameObjective::OnMiniGameFinished));
}

void PlayMinigameObjective::OnMiniGameFinished(MiniGame* game) {
    // A game that finishes with a score of 0 or less does not count as a play. SameGame then
    // decides the match, in place of the pointer comparison used for products and buttons.
    if (game == nullptr || targetMinigame == nullptr || game->FinalScore <= 0) return;
    if (!MiniGame::SameGame(game, targetMinigame)) return;
    CountStep(playsCount);
}
