#include "level/objectives/CountingObjectives.h"

#include <algorithm>

#include "app/data/LevelBalancing.h"
#include "engine/FieldVisitor.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/LevelScheduler.h"
#include "level/objectives/CountingObjectiveSettings.h"
#include "level/objectives/ObjectiveGauge.h"
#include "stations/ItemButton.h"
#include "stations/LootObject.h"
#include "stations/Product.h"
#include "stations/SelfCookingItemButton.h"

namespace {

// The level's objective settings when they are an S or a subtype of it, else none.
template <class S>
S* LevelSettings() {
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    const LevelBalancing* level = scheduler ? scheduler->CurrentLevel : nullptr;
    return level ? dynamic_cast<S*>(level->ObjectiveSettings) : nullptr;
}

// One more step of a counting objective, shown on its gauge directly; reaching the maximum ends it with
// success.
void CountStep(BaseObjective& objective, int& count) {
    ++count;
    const int max = objective.MaxCount();
    if (ObjectiveGauge* gauge = objective.Gauge())
        gauge->SetProgress(max > 0 ? static_cast<float>(count) / static_cast<float>(max) : 1.0f);
    if (count == max) objective.End(true);
}

// A counting objective's success fires its first progress event.
void FirstProgressEventOnSuccess(BaseObjective& objective, bool success) {
    if (success && !objective.progressEvents.empty()) objective.progressEvents.front().OnReachedPercentage.Invoke();
}

}  // namespace

// ServeProductsObjective

void ServeProductsObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("defaultServesCount", defaultServesCount);
    visitor.Field("desiredProduct", desiredProduct);
}

void ServeProductsObjective::OnEnabled() {
    BaseObjective::OnEnabled();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    auto context = KTN::GameEventSystem::Context(this);
    events.startOfShift.AddListener(KTN::Listener::Of(this, &ServeProductsObjective::StartOfShift));
    events.inventoryProductConsumed.AddListener(KTN::Listener::Of(this, &ServeProductsObjective::OnProductConsumed));
}

void ServeProductsObjective::OnDisabled() {
    BaseObjective::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void ServeProductsObjective::StartOfShift(LevelComposition* /*composition*/) {
    Initialize();
}

void ServeProductsObjective::Initialize() {
    objectiveSettings = LevelSettings<ServeObjectiveSettings>();
    servesMaxCount = objectiveSettings ? objectiveSettings->ServesCount : defaultServesCount;
    if (objectiveSettings && objectiveSettings->product) desiredProduct = objectiveSettings->product;
    BaseObjective::Initialize();
}

void ServeProductsObjective::OnProductConsumed(Product* product) {
    if (servesCount >= servesMaxCount || product == nullptr || product != desiredProduct) return;
    CountStep(*this, servesCount);
}

void ServeProductsObjective::End(bool success) {
    BaseObjective::End(success);
    FirstProgressEventOnSuccess(*this, success);
}

// ServeInARowObjective

void ServeInARowObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("servesDefaultCount", servesDefaultCount);
    visitor.Field("serviceChainLength", serviceChainLength);
}

void ServeInARowObjective::OnEnabled() {
    BaseObjective::OnEnabled();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    auto context = KTN::GameEventSystem::Context(this);
    events.startOfShift.AddListener(KTN::Listener::Of(this, &ServeInARowObjective::StartOfShift));
    events.serviceChainCombo.AddListener(KTN::Listener::Of(this, &ServeInARowObjective::OnServiceChainCombo));
}

void ServeInARowObjective::OnDisabled() {
    BaseObjective::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void ServeInARowObjective::StartOfShift(LevelComposition* /*composition*/) {
    Initialize();
}

void ServeInARowObjective::Initialize() {
    objectiveSettings = LevelSettings<ServeInARowObjectiveSettings>();
    servesMaxCount = objectiveSettings ? objectiveSettings->ServesCount : servesDefaultCount;
    if (objectiveSettings) serviceChainLength = objectiveSettings->ServiceChainLength;
    BaseObjective::Initialize();
}

void ServeInARowObjective::OnServiceChainCombo(int chainLength) {
    if (servesCount >= servesMaxCount || serviceChainLength == 0 || chainLength % serviceChainLength != 0) return;
    CountStep(*this, servesCount);
}

void ServeInARowObjective::End(bool success) {
    BaseObjective::End(success);
    FirstProgressEventOnSuccess(*this, success);
}

// QuickServeObjective

void QuickServeObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("quickServesDefaultCount", quickServesDefaultCount);
}

void QuickServeObjective::OnEnabled() {
    BaseObjective::OnEnabled();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    auto context = KTN::GameEventSystem::Context(this);
    events.startOfShift.AddListener(KTN::Listener::Of(this, &QuickServeObjective::StartOfShift));
    events.quickService.AddListener(KTN::Listener::Of(this, &QuickServeObjective::OnQuickService));
}

void QuickServeObjective::OnDisabled() {
    BaseObjective::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void QuickServeObjective::StartOfShift(LevelComposition* /*composition*/) {
    Initialize();
}

void QuickServeObjective::Initialize() {
    objectiveSettings = LevelSettings<ServeObjectiveSettings>();
    quickServesMaxCount = objectiveSettings ? objectiveSettings->ServesCount : quickServesDefaultCount;
    BaseObjective::Initialize();
}

void QuickServeObjective::OnQuickService(Customer* /*customer*/) {
    if (quickServesCount >= quickServesMaxCount) return;
    CountStep(*this, quickServesCount);
}

void QuickServeObjective::End(bool success) {
    BaseObjective::End(success);
    FirstProgressEventOnSuccess(*this, success);
}

// RestockObjective

void RestockObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("defaultRestocksCount", defaultRestocksCount);
    visitor.Field("restockingItemButton", restockingItemButton);
}

void RestockObjective::OnEnabled() {
    BaseObjective::OnEnabled();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    auto context = KTN::GameEventSystem::Context(this);
    events.startOfShift.AddListener(KTN::Listener::Of(this, &RestockObjective::StartOfShift));
    events.restockItemButton.AddListener(KTN::Listener::Of(this, &RestockObjective::OnRestockItemButton));
}

void RestockObjective::OnDisabled() {
    BaseObjective::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void RestockObjective::StartOfShift(LevelComposition* /*composition*/) {
    Initialize();
}

void RestockObjective::Initialize() {
    objectiveSettings = LevelSettings<ServeObjectiveSettings>();
    restocksMaxCount = objectiveSettings ? objectiveSettings->ServesCount : defaultRestocksCount;
    BaseObjective::Initialize();
}

void RestockObjective::OnRestockItemButton(ItemButton* button) {
    if (restocksCount >= restocksMaxCount || button == nullptr || button != restockingItemButton) return;
    CountStep(*this, restocksCount);
}

void RestockObjective::End(bool success) {
    BaseObjective::End(success);
    FirstProgressEventOnSuccess(*this, success);
}

// CoffeeMachineObjective

void CoffeeMachineObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("defaultUsesCount", defaultUsesCount);
    visitor.Field("desiredProduct", desiredProduct);
}

void CoffeeMachineObjective::OnEnabled() {
    BaseObjective::OnEnabled();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    auto context = KTN::GameEventSystem::Context(this);
    events.startOfShift.AddListener(KTN::Listener::Of(this, &CoffeeMachineObjective::StartOfShift));
    events.selfCookingItemButtonPressed.AddListener(
        KTN::Listener::Of(this, &CoffeeMachineObjective::OnSelfCookingItemButtonPressed));
}

void CoffeeMachineObjective::OnDisabled() {
    BaseObjective::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void CoffeeMachineObjective::StartOfShift(LevelComposition* /*composition*/) {
    Initialize();
}

void CoffeeMachineObjective::Initialize() {
    objectiveSettings = LevelSettings<ServeObjectiveSettings>();
    usesMaxCount = objectiveSettings ? objectiveSettings->ServesCount : defaultUsesCount;
    BaseObjective::Initialize();
}

void CoffeeMachineObjective::OnSelfCookingItemButtonPressed(SelfCookingItemButton* button) {
    if (usesCount >= usesMaxCount || button == nullptr || desiredProduct == nullptr) return;
    const auto& items = button->cookingToLootItems;
    // One count per press however many of the machine's loots match.
    if (std::none_of(items.begin(), items.end(), [this](const auto& item) { return item.loot.product == desiredProduct; }))
        return;
    CountStep(*this, usesCount);
}

void CoffeeMachineObjective::End(bool success) {
    BaseObjective::End(success);
    FirstProgressEventOnSuccess(*this, success);
}

// CreateCocktailsObjective

void CreateCocktailsObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("defaultCreationsCount", defaultCreationsCount);
}

void CreateCocktailsObjective::OnEnabled() {
    BaseObjective::OnEnabled();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    auto context = KTN::GameEventSystem::Context(this);
    events.startOfShift.AddListener(KTN::Listener::Of(this, &CreateCocktailsObjective::StartOfShift));
    events.cocktailCreated.AddListener(KTN::Listener::Of(this, &CreateCocktailsObjective::OnCocktailCreated));
}

void CreateCocktailsObjective::OnDisabled() {
    BaseObjective::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void CreateCocktailsObjective::StartOfShift(LevelComposition* /*composition*/) {
    Initialize();
}

void CreateCocktailsObjective::Initialize() {
    objectiveSettings = LevelSettings<CreateCocktailsObjectiveSettings>();
    creationsMaxCount = objectiveSettings ? objectiveSettings->creationsCount : defaultCreationsCount;
    BaseObjective::Initialize();
}

void CreateCocktailsObjective::OnCocktailCreated(CoctailType type) {
    if (creationsCount >= creationsMaxCount) return;
    if (objectiveSettings != nullptr) {
        const auto& types = objectiveSettings->coctailTypes;
        if (std::find(types.begin(), types.end(), type) == types.end()) return;
    }
    CountStep(*this, creationsCount);
}

void CreateCocktailsObjective::End(bool success) {
    BaseObjective::End(success);
    FirstProgressEventOnSuccess(*this, success);
}

// LiftObjective

void LiftObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("howManyTimes", howManyTimes);
}

void LiftObjective::OnEnabled() {
    BaseObjective::OnEnabled();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    auto context = KTN::GameEventSystem::Context(this);
    events.startOfShift.AddListener(KTN::Listener::Of(this, &LiftObjective::StartOfShift));
    events.liftTravelObjective.AddListener(KTN::Listener::Of(this, &LiftObjective::OnLiftTravel));
}

void LiftObjective::OnDisabled() {
    BaseObjective::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void LiftObjective::StartOfShift(LevelComposition* /*composition*/) {
    BaseObjective::Initialize();
}

void LiftObjective::OnLiftTravel(int /*customers*/) {
    CountStep(*this, overallCount);
}

void LiftObjective::End(bool success) {
    BaseObjective::End(success);
    FirstProgressEventOnSuccess(*this, success);
}
