/*
 * Shows a shop-bought object and passes on the effects of its upgrade levels. currentUpgradeLevel
 * decides visibility, both on enabling and at the start of a shift, whereas ApplyUpgradeLevel
 * swaps the sprite and hands the level's bonuses to the object, its linked stations and its linked
 * buttons; it does not set currentUpgradeLevel itself. Two listener owners are in play: the object
 * for the time it is enabled, and startOfShiftOwner from creation to destruction.
 */
#include "stations/BuyableObject.h"

#include "app/effects/HudHooks.h"
#include "app/effects/SimpleInstancedMaterialControl.h"
#include "app/ui/ScalePulse.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "stations/Bonus.h"
#include "stations/GameButton.h"
#include "stations/ShopHook.h"
#include "stations/Station.h"

void BuyableObject::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("spriteRenderer", spriteRenderer);
    visitor.Field("availableUpgrades", availableUpgrades);
    visitor.Field("currentUpgradeLevel", currentUpgradeLevel);
    visitor.Field("shopUpgradeId", shopUpgradeId);
    visitor.Field("shopOutlinePosition", shopOutlinePosition);
    visitor.Field("shopPriceTagPosition", shopPriceTagPosition);
    visitor.Field("notDisableImage", notDisableImage);
    visitor.Field("Upgradables", Upgradables);
    visitor.Field("ButtonUpgradables", ButtonUpgradables);
    visitor.Field("Pulse", Pulse);
    visitor.Field("justUpgraded", justUpgraded);
}

void BuyableObject::OnCreated() {
    KTNComponent::OnCreated();
    // Registered under its own owner, because OnDisabled drops everything registered under the
    // object; this way the start of a shift still reaches a disabled one.
    KTN::GameEventSystem::Events().startOfShift.AddListener(
        KTN::Listener::Of(this, &BuyableObject::OnStartOfShift), &startOfShiftOwner);
    // The object's name stands in for an empty id, and this comes before the hook so that the hook
    // can already read the final id.
    if (shopUpgradeId.empty()) shopUpgradeId = GetSceneObject()->GetName();
    ShopHook::Installed().IsJustUpgraded(this);
}

void BuyableObject::OnEnabled() {
    KTNComponent::OnEnabled();
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::GameEventSystem::Events().shoppingFinished.AddListener(
            KTN::Listener::Of(this, &BuyableObject::ShoppingFinished));
    }
    DisplayUpgradable(currentUpgradeLevel > 0);
}

void BuyableObject::OnDisabled() {
    KTNComponent::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void BuyableObject::OnDestroyed() {
    KTN::GameEventSystem::UnregisterFromAllEvents(&startOfShiftOwner);
    KTNComponent::OnDestroyed();
}

void BuyableObject::OnStartOfShift(LevelComposition* /*composition*/) {
    DisplayUpgradable(currentUpgradeLevel > 0);
    if (justUpgraded) FlickBlink();
}

void BuyableObject::FlickBlink() {
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    if (renderer == nullptr || renderer->sprite == nullptr) return;
    if (HudHooks::Installed().popUpgradedParticles)
        HudHooks::Installed().popUpgradedParticles(GetTransform()->GetPosition(), glm::vec3(1.0f));
}

bool BuyableObject::FullyUpgraded() const {
    // The level counts bought upgrades: with three available, level 3 is full and 2 is not. An
    // empty list counts as full at level 0.
    return currentUpgradeLevel >= static_cast<int>(availableUpgrades.size());
}

void BuyableObject::ApplyUpgradeLevel(int upgrade) {
    if (upgrade < 0) return;
    // The index starts at 0, so a list of three levels accepts 0 to 2.
    ENGINE_FAIL_IF(upgrade >= static_cast<int>(availableUpgrades.size()),
                   "BuyableObject (" + GetIdentifier() + ") has no upgrade level " + std::to_string(upgrade));
    // Copied: a bonus may change what the level list's storage holds.
    const std::vector<Bonus*> bonuses = availableUpgrades[upgrade].bonuses;
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) {
        // The new sprite is set before UpdateData, so the material control is updated with it in
        // place.
        renderer->sprite = availableUpgrades[upgrade].inGameSprite;
        if (auto* control = renderer->GetSceneObject()->GetComponent<SimpleInstancedMaterialControl>())
            control->UpdateData();
    }
    // Three passes follow, each from the last bonus to the first: bonuses A and B reach the object
    // as B, A, and then B goes to all linked stations before A does. Liveness is tested before
    // each call, so a bonus or target that is gone by then is skipped.
    for (auto bonus = bonuses.rbegin(); bonus != bonuses.rend(); ++bonus)
        if (engine::IsAlive(*bonus)) (*bonus)->ApplyToUpgradable(this);
    if (!Upgradables.empty())
        for (auto bonus = bonuses.rbegin(); bonus != bonuses.rend(); ++bonus)
            for (const engine::Ref<Station>& station : Upgradables)
                if (engine::IsAlive(*bonus) && station.IsAlive()) (*bonus)->ApplyToUpgradable(station.Get());
    if (!ButtonUpgradables.empty())
        for (auto bonus = bonuses.rbegin(); bonus != bonuses.rend(); ++bonus)
            for (const engine::Ref<GameButton>& button : ButtonUpgradables)
                if (engine::IsAlive(*bonus) && button.IsAlive()) (*bonus)->ApplyToUpgradable(button.Get());
}

void BuyableObject::DisplayUpgradable(bool display) {
    // Only the renderer is switched; the scene object's own active state is left alone.
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get())
        renderer->SetEnabled(notDisableImage || display);
}

glm::vec2 BuyableObject::ShopOutlinePosition() const {
    return glm::vec2(shopOutlinePosition.WorldPosition());
}

glm::vec2 BuyableObject::ShopPriceTagPosition() const {
    return glm::vec2(shopPriceTagPosition.WorldPosition());
}

std::string BuyableObject::GetIdentifier() const {
    engine::SceneObject* object = Component::GetSceneObject();
    return object ? object->GetName() : std::string();
}

void BuyableObject::SanityCheck() {
    KTNComponent::SanityCheck();
    ENGINE_FAIL_IF(availableUpgrades.empty(), "BuyableObject (" + GetIdentifier() +
                                                  ") cannot be bought because it has no available upgrade.");
    // An empty bonus list gets one line per level, a null entry one line each, so two nulls in a
    // level give two lines.
    for (const ShopUpgrade& level : availableUpgrades) {
        if (level.bonuses.empty()) {
            engine::Debug::LogError("ShopUpgrade '" + level.TitleLocalized() +
                                    "' does not provide any Bonus.");
            continue;
        }
        for (const Bonus* bonus : level.bonuses)
            if (bonus == nullptr)
                engine::Debug::LogError("ShopUpgrade '" + level.TitleLocalized() +
                                        "' has an undefined (null) Bonus.");
    }
}
