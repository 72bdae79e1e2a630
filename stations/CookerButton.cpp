/*
 * Runs a cooking place through its cycle of work, use and release. When the hero starts working,
 * preparingItem claims the button; when the work ends, the cooking item is executed and a place is
 * used up. Loot and decay events give places back and show the button again. The current quantity
 * is the shared state that decides both availability and visibility.
 */
#include "stations/CookerButton.h"

#include <algorithm>
#include <memory>

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "stations/Product.h"
#include "stations/WorkStateParam.h"

void CookerButton::Describe(engine::FieldVisitor& visitor) {
    ItemButtonWithResult::Describe(visitor);
    visitor.Field("cookingItem", cookingItem);
}

void CookerButton::OnEnabled() {
    // Drops a claim left from before the button was disabled, which would otherwise keep the hero
    // from working here.
    preparingItem = false;
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.workStarting.AddListener(KTN::Listener::Of(this, &CookerButton::OnHeroStartsWorking));
        events.loot.AddListener(KTN::Listener::Of(this, &CookerButton::OnCookingItemLooted));
        events.decay.AddListener(KTN::Listener::Of(this, &CookerButton::OnCookingItemDecayed));
    }
    if (hasStock && initialQuantity <= 0) ShowButton(false);
    cookingItem.parentButton = this;
    if (!hasStock) {
        // Without stock the one place is free at the start; the stock's bound must hold it.
        maxQuantity = std::max(maxQuantity, 1);
        // Overrides any configured quantity, and is set before the base OnEnabled runs.
        initialQuantity = 1;
    }
    ItemButtonWithResult::OnEnabled();
}

bool CookerButton::IsAvailable() {
    return CurrentQuantity() > 0;
}

// Stricter than IsAvailable: a free place is refused while work on it is already under way.
bool CookerButton::CanHeroWorkOnButton(Hero* /*hero*/) {
    return IsAvailable() && !preparingItem;
}

void CookerButton::OnClicked() {
    ItemButtonWithResult::OnClicked();
    KTN::GameEventSystem::Events().cookerClicked.Invoke(this);
}

GameButton::ParamList CookerButton::CreateStateParams() {
    return {std::make_shared<WorkStateParam<CookerButton>>(this, workAnimation)};
}

// With stock, 2 places become 1 and the button stays; the next use leaves 0 and hides it. Without
// stock a single use goes straight to 0.
void CookerButton::ConsumeItem() {
    CurrentQuantity(hasStock ? CurrentQuantity() - 1 : 0);
    if (!IsAvailable()) ShowButton(false);
}

void CookerButton::ShowButton(bool show) {
    EnableHitbox(show);
    engine::SpriteRenderer* picture = GetSpriteRenderer();
    // Falls back to a renderer on the same object. Without either, only the hit area changes.
    if (picture == nullptr) picture = GetComponent<engine::SpriteRenderer>();
    if (picture != nullptr) picture->SetEnabled(show);
}

void CookerButton::OnHeroStartsWorking(GameButton* button) {
    if (button == this && IsAvailable()) preparingItem = true;
}

void CookerButton::OnWorkFinished(GameButton* button) {
    // Ignores other buttons' work, and work that did not claim a free place when it started.
    if (button != this || !preparingItem) return;
    if (IsAvailable()) {
        // Listeners of the ready event run while the place still counts as free; it is used up
        // right after.
        cookingItem.Execute();
        ConsumeItem();
    }
    preparingItem = false;
}

void CookerButton::FreePlace() {
    // Without stock the count is set to 1 rather than raised, so a repeated event still leaves
    // just one place.
    CurrentQuantity(hasStock ? CurrentQuantity() + 1 : 1);
    ShowButton(true);
}

void CookerButton::OnCookingItemLooted(LootObject* loot) {
    // The null checks matter: a loot without a product would otherwise match a cooker that has
    // none.
    if (loot != nullptr && loot->product != nullptr && loot->product == cookingItem.product) FreePlace();
}

void CookerButton::OnCookingItemDecayed(LootObject* /*loot*/) {
    FreePlace();
}

void CookerButton::SanityCheck() {
    ItemButtonWithResult::SanityCheck();
    if (cookingItem.product == nullptr)
        engine::Debug::LogError("CookerButton " + name() + " produces no CookingItem.");
}

void RegisterTypesOfCookerButton(engine::TypeRegistry& registry) {
    registry.Register<CookerButton>();
}
