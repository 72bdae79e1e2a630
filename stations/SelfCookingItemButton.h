#pragma once
#include <vector>

#include "characters/AnchorReference.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "stations/CookingItem.h"
#include "stations/ItemButtonWithResult.h"
#include "stations/Restock.h"

namespace engine {
class Animator;
class RectTransform;
class Sprite;
}  // namespace engine
namespace KTN {
class SFX;
}
class MiniGame;
class TimerPreparaition;

// A spot where something a cooker started finishes by itself: the cooker's cooking item flies in, cooks
// under a preparation timer on game time, then stands ready to be tapped and taken (a product into the
// inventory, or a refill of other buttons). One that decays spoils when it is not taken within its ready
// time, and a spoiled loot is announced with `decay`. Quantity counts the cooked units: up to maxQuantity
// with stock, else 1 while ready.
class SelfCookingItemButton : public ItemButtonWithResult {
public:
    ENGINE_TYPE(SelfCookingItemButton, ItemButtonWithResult)
    enum class eCookingResult : int { restock = 0, loot = 1 };

    // Which cooking item, matched by its product, gives what.
    class CookingProcess {
    public:
        virtual ~CookingProcess() = default;
        virtual void Describe(engine::FieldVisitor& visitor);
        virtual void SetLootOrigin(LootObject::eLootOrigin origin) = 0;
        virtual void SetParentButton(ItemButton* parentButton) = 0;
        virtual ServiceResult* GetResult() = 0;

        CookingItem cookingItem;
        // Shown during the flight instead of the cooking item's product sprite.
        engine::Sprite* overrideTransitionSprite = nullptr;
    };
    class CookingToLoot : public CookingProcess {
    public:
        void Describe(engine::FieldVisitor& visitor) override;
        void SetLootOrigin(LootObject::eLootOrigin origin) override { loot.origin = origin; }
        void SetParentButton(ItemButton* parentButton) override { loot.parentButton = parentButton; }
        ServiceResult* GetResult() override { return &loot; }
        LootObject loot;
    };
    class CookingToRestock : public CookingProcess {
    public:
        void Describe(engine::FieldVisitor& visitor) override;
        void SetLootOrigin(LootObject::eLootOrigin /*origin*/) override {}
        void SetParentButton(ItemButton* parentButton) override;
        ServiceResult* GetResult() override { return &restock; }
        ::Restock restock;
    };

    void Describe(engine::FieldVisitor& visitor) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    // A tap on a ready item: unless the inventory is full, the click events, the timer closed, the
    // picture hidden, a slot reserved for a loot, the cooking stopped.
    void OnClicked() override;
    ParamList CreateStateParams() override;
    bool CanHeroWorkOnButton(Hero* hero) override;
    // A cooked unit is there, whatever the hero's busy flag.
    bool IsAvailable() override;
    // One unit taken (all of it without stock); an empty item shows its first picture again.
    void ConsumeItem() override;
    // The current process's result, executed for this button.
    void OnWorkFinished(GameButton* button) override;
    // The current loot when the result is a loot; none otherwise.
    ServiceResult* result() override;
    bool ResultIsLoot() const { return resultType == eCookingResult::loot; }
    bool ResultIsRestock() const { return resultType == eCookingResult::restock; }
    bool ConditionnalHideClockPoint() const { return decays; }
    static const char* clockIcon() { return "clockIcon"; }

    // A cooking item announced by a cooker: refused with heroMistake while busy, else flown in.
    void OnCookingItemReady(LootObject* cookingItem);
    void StartSelfCooking();
    engine::Routine SelfCooking();
    void InitTimer(int duration, int rdyDuration, int dcayDuration);
    void FinishSelfCooking();
    // Hit area, and unless alwaysVisible the picture.
    void ShowButton(bool show);
    void PauseAnimator(MiniGame* mg);
    void ResumeAnimator(MiniGame* mg);
    CookingToLoot* CookingToLootForItem(const LootObject* cookingItem);
    CookingToRestock* CookinToRestockForItem(const LootObject* cookingItem);
    void ChangeSpriteToCookingItem();
    void ChangeSpriteToCookedItem();
    void SanityCheck() override;

    KTN::SFX* CookingSFX = nullptr;
    KTN::SFX* SpoiledSFX = nullptr;
    KTN::SFX* ReadySFX = nullptr;
    eCookingResult resultType = eCookingResult::loot;
    std::vector<CookingToLoot> cookingToLootItems;
    std::vector<CookingToRestock> cookingToRestockItems;
    // Milliseconds.
    int transitionDuration = 200;
    float transitionUpFactor = 1.0f;
    int selfCookingDuration = 1500;
    bool decays = false;
    int readyDuration = 3000;
    int decayDuration = 1500;
    AnchorReference clockPoint;
    bool alwaysVisible = false;
    TimerPreparaition* timerTemplate = nullptr;
    engine::Ref<engine::RectTransform> timerCanvas;

    engine::Ref<engine::Animator> myAnimator;
    bool isCooking = false;
    bool isDecayed = false;
    bool isReady = false;
    engine::Sprite* initialSprite = nullptr;
    engine::Ref<TimerPreparaition> workClock;
    bool frozen = false;
    CookingProcess* currentCookingProcess = nullptr;

private:
    engine::SpriteRenderer* Picture() const;
    void SetAnimatorOn(bool on);
    void Trigger(const char* name);
    void PlayOnStation(KTN::SFX* sound);
    engine::Routine WaitWhileFrozen();
};
