/*
 * Both objectives here are lost through stock events: each adds its listeners when enabled,
 * initializes at the start of the shift, and calls End(false) when an event reports that stock has
 * run out. One compares the scene object name of the consumed button with a list that the level's
 * settings can replace, while the other reacts to a bare number. Neither calls End(true) itself.
 */
#include "level/objectives/StockObjectives.h"

#include <algorithm>

#include "app/data/LevelBalancing.h"
#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/LevelScheduler.h"
#include "stations/ProductButton.h"

void KeepInStockObjectiveSettings::Describe(engine::FieldVisitor& visitor) {
    BaseObjectiveSettings::Describe(visitor);
    visitor.Field("ProductButtonNames", ProductButtonNames);
}

// KeepInStockObjective

void KeepInStockObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("productButtonNamesToKeepInStock", productButtonNamesToKeepInStock);
    visitor.Field("_maxCount", _maxCount);
}

void KeepInStockObjective::OnEnabled() {
    BaseObjective::OnEnabled();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    auto context = KTN::GameEventSystem::Context(this);
    events.productButtonConsumed.AddListener(
        KTN::Listener::Of(this, &KeepInStockObjective::OnProductButtonConsumed));
    events.startOfShift.AddListener(KTN::Listener::Of(this, &KeepInStockObjective::StartOfShift));
}

void KeepInStockObjective::OnDisabled() {
    BaseObjective::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void KeepInStockObjective::StartOfShift(LevelComposition* /*composition*/) {
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    const LevelBalancing* level = scheduler ? scheduler->CurrentLevel : nullptr;
    objectiveSettings = LevelObjectiveSettings<KeepInStockObjectiveSettings>(level);
    // Missing settings or an empty settings list leave the names untouched, so the list described
    // with the scene object still applies.
    if (objectiveSettings && !objectiveSettings->ProductButtonNames.empty())
        productButtonNamesToKeepInStock = objectiveSettings->ProductButtonNames;
    Initialize();
}

void KeepInStockObjective::OnProductButtonConsumed(ProductButton* button) {
    // The quantity is read when the event arrives: a button left with 1 returns here, one left
    // with 0 goes on to the name check. Buttons without stock are skipped whatever their quantity.
    if (button == nullptr || !button->hasStock || button->CurrentQuantity() > 0) return;
    const std::string& name = button->GetSceneObject()->GetName();
    // The match is exact and case-sensitive, so renaming a button's scene object without updating
    // the list means its running out no longer fails the objective.
    if (std::find(productButtonNamesToKeepInStock.begin(), productButtonNamesToKeepInStock.end(), name) !=
        productButtonNamesToKeepInStock.end())
        End(false);
}

// BarIngridientsStockObjective

void BarIngridientsStockObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("_maxCount", _maxCount);
}

void BarIngridientsStockObjective::OnEnabled() {
    BaseObjective::OnEnabled();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    auto context = KTN::GameEventSystem::Context(this);
    events.barStockObjectiveEvent.AddListener(
        KTN::Listener::Of(this, &BarIngridientsStockObjective::ToggleObjective));
    events.startOfShift.AddListener(KTN::Listener::Of(this, &BarIngridientsStockObjective::StartOfShift));
}

void BarIngridientsStockObjective::OnDisabled() {
    BaseObjective::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void BarIngridientsStockObjective::StartOfShift(LevelComposition* /*composition*/) {
    Initialize();
}

void BarIngridientsStockObjective::ToggleObjective(int value) {
    // A value of 3 changes nothing; 0 ends the objective at once, whichever ingredient it belongs
    // to, since the event carries no name.
    if (value == 0) End(false);
}
