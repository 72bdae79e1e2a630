#pragma once
#include <vector>

#include "app/data/TimedAnimation.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "stations/GameButton.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine
class LevelBalancing;
class Restock;

// A tappable item the hero works on to take something: an optional stock with a current and a predicted
// quantity, its display, consumption, restocking with a flying copy of the sprite, and press scaling.
class ItemButton : public ServiceButton {
public:
    ENGINE_TYPE(ItemButton, ServiceButton)

    // Stock limits that apply once a level is completed.
    struct MaxQuantityInfo {
        void Describe(engine::FieldVisitor& visitor);
        LevelBalancing* AfterCompletedBalancing = nullptr;
        int MaxQuantity = 0;
        int InitialQuantity = 0;
    };

    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void SanityCheck() override;

    int CurrentQuantity() const { return _currentQuantity; }
    // An increase first raises the prediction; the stock stays within 0..maxQuantity.
    void CurrentQuantity(int value);
    int predictedQuantity() const { return _predictedQuantity; }
    void predictedQuantity(int value);

    virtual void OnQuantityChange(ItemButton* /*itemButton*/) {}
    virtual bool IsAvailable();
    virtual void ConsumeItem();
    virtual bool WillBeAvailable();
    virtual void PreConsumeItem();
    virtual void OnWorkFinished(GameButton* /*theItemButton*/) {}
    virtual void OnRestock(Restock* restock);

    void CheckMaterialForQuantity();
    void SetProductTransparency();
    void RestockAfterMinigameFinished(int quantity);
    void ShowStock() { SetStock(true); }
    void HideStock(bool started);
    void SetStock(bool show);

    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerPressed() override;
    void OnPointerReleased() override;
    // The click sound when available, else the game parameters' no-stock sound.
    void OnClickedSFX() override;

    bool hasStock = false;
    bool Delivery = false;
    bool NoTransformScale = false;
    int initialQuantity = 0;
    int maxQuantity = 0;
    std::vector<MaxQuantityInfo> maxQuantityInfos;
    int _currentQuantity = 0;
    int _predictedQuantity = 0;
    TimedAnimation workAnimation;
    engine::Ref<engine::SpriteRenderer> stockRenderer;
    engine::Ref<engine::Text> stockText;

private:
    void OnWorkFinishedHeard(GameButton* button) { OnWorkFinished(button); }
    void OnIntroStarted(bool started) { HideStock(started); }
    void OnIntroFinished() { ShowStock(); }
    void SetPressedScale(bool pressed);
    void RestockArrived(engine::SceneObject* flyingSprite, int quantity);
};
