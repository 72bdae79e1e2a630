#pragma once
#include <memory>
#include <string>
#include <vector>

#include "characters/AnchorReference.h"
#include "characters/ICharacterDestination.h"
#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "stations/IUpgradable.h"
#include "stations/ShopUpgrade.h"

namespace engine {
class AudioMixerGroup;
class Sprite;
class SpriteRenderer;
}  // namespace engine
namespace KTN {
class Pointable;
class SFX;
namespace Core {
class BaseParam;
}
}  // namespace KTN
class Hero;
class SimpleInstancedMaterialControl;

// Every tappable object of a shift that the hero can walk to and work on: the click protocol, the
// feedback requests carried out by its material controller, the points where the hero stands, and the
// button's shop upgrade level and its application.
class GameButton : public KTN::KTNComponent, public ICharacterDestination, public IUpgradable {
public:
    ENGINE_TYPE(GameButton, KTN::KTNComponent)
    using ParamList = std::vector<std::shared_ptr<KTN::Core::BaseParam>>;

    void Describe(engine::FieldVisitor& visitor) override;

    // Gives a camera-less world canvas above the button the plane projection's camera, then the base step.
    engine::Routine Init() override;
    void OnEnabled() override;
    void OnDisabled() override {}

    // IUpgradable.
    std::vector<ShopUpgrade>& AvailableUpgrades() override { return availableUpgrades; }
    void AvailableUpgrades(std::vector<ShopUpgrade> value) override { availableUpgrades = std::move(value); }
    int CurrentUpgradeLevel() const override { return currentUpgradeLevel; }
    void CurrentUpgradeLevel(int value) override { currentUpgradeLevel = value; }
    bool FullyUpgraded() const override;
    void ApplyUpgradeLevel(int upgrade) override;
    // Switches the sprite renderer on or off; nothing without one.
    void DisplayUpgradable(bool display) override;
    bool IsAvailableForGameplay() const override { return currentUpgradeLevel >= 0; }
    bool IsUpgraded() const { return currentUpgradeLevel > 0; }
    glm::vec2 ShopOutlinePosition() const override;
    void ShopOutlinePosition(glm::vec2 value) override { shopOutlinePosition.ScreenOffset(value); }
    glm::vec2 ShopPriceTagPosition() const override;
    void ShopPriceTagPosition(glm::vec2 value) override { shopPriceTagPosition.ScreenOffset(value); }
    engine::SceneObject* GetSceneObject() const override { return Component::GetSceneObject(); }
    std::string GetIdentifier() const override { return name(); }
    std::string GetShopId() const override { return shopUpgradeId; }
    void SetJustUpgraded(bool upgraded) override { justUpgraded = upgraded; }

    // ICharacterDestination: the hero point with the shortest path from the character.
    AnchorPoint* GetNearestCharacterPoint(CharacterBehaviour* character) override;
    std::string name() const override;

    // Feedback through the material controller.
    virtual void ErrorBlink();
    virtual void FlickBlink();
    virtual void Highlight();
    virtual void StopHighlight();
    virtual engine::Sprite* GetSprite() const;
    engine::SpriteRenderer* GetSpriteRenderer() const;

    // Pointer notifications of the button's pointable.
    virtual void OnPointerEnter();
    virtual void OnPointerExit();
    // Raises OnAnyGamebuttonClick, plays the click sound, raises gameButtonClicked; overrides run this
    // first, then raise their own event.
    virtual void OnClicked();
    // Connects the hit area's notifications to the operations of the same names (once).
    void BindPointable();
    virtual void OnPointerPressed() {}
    virtual void OnPointerReleased() {}
    virtual void OnClickedSFX();
    virtual void EnableHitbox(bool enabled);

    // What the hero queues after walking to the button; the base has none and logs an error.
    virtual ParamList CreateStateParams();
    // Asked by the hero's work state when it begins.
    virtual bool CanHeroWorkOnButton(Hero* hero);

    SimpleInstancedMaterialControl* GetMaterialControler() const { return materialControler.Get(); }
    void CheckForMaterialsToControl();
    void MaterialControllerSetDefaultTintAndApply(engine::Color color);
    void MaterialControlerShowObject();
    void MaterialControlerSetObjectVisibility(bool show);
    static void FadeIn(SimpleInstancedMaterialControl* controller);
    static void FadeOut(SimpleInstancedMaterialControl* controller);

    engine::Ref<SimpleInstancedMaterialControl> materialControler;
    engine::Ref<KTN::Pointable> pointable;
    engine::AudioMixerGroup* audioMixerGroup = nullptr;
    KTN::SFX* onClickedSFX = nullptr;
    KTN::SFX* onWorkFinishedSFX = nullptr;
    // -1: not in play until bought; 0: base; n: n upgrades applied.
    int currentUpgradeLevel = 0;
    std::vector<ShopUpgrade> availableUpgrades;
    AnchorReference shopOutlinePosition;
    AnchorReference shopPriceTagPosition;
    AnchorReference hintPoint;
    bool HideHint = false;
    bool BlockedGreenMark = false;
    bool justUpgraded = false;
    std::string shopUpgradeId;
    AnchorReference heroPoints;
};

// A game button that gives the hero an item to take; the base of every item button.
class ServiceButton : public GameButton {
public:
    ENGINE_TYPE(ServiceButton, GameButton)
};
