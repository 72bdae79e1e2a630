#pragma once
#include "engine/Object.h"
#include "engine/PointerEvents.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Sprite;
}  // namespace engine
class InventorySlot;

// One item of the tray: shows its inventory slot (re-bound by the tray every frame) and takes the player's
// deletion gestures, a double tap (taps reach OnClick) and, in bar levels, a long press.
class TrayItem : public KTN::KTNComponent,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler {
public:
    ENGINE_TYPE(TrayItem, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<TrayItem>& r);

    // The long press: counts while pressed in a bar level (or with no level at all).
    void OnFrame() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    // A tap on the item's rectangle is its tap handler, OnClick.
    void OnPointerClick(engine::PointerEventData& data) override;
    // A second tap within `interval` game seconds of the first raises removeTrayItemClick.
    void OnClick();

    // Shows the slot: a half-transparent preview while it is reserved or a product flies to the item, the
    // product at full colour once held, nothing when empty.
    void Show(InventorySlot* slot);
    // The preview of the slot, whatever its state.
    void ShowAsPreview(InventorySlot* slot);
    engine::RectTransform* rect() const;

    engine::Ref<engine::RectTransform> Rect;
    engine::Ref<engine::Image> Image;
    InventorySlot* Slot = nullptr;
    engine::Ref<engine::SceneObject> DeleteCross;
    bool DisableImage = false;
    bool Block = false;
    bool ItemComing = false;
    engine::Ref<engine::SceneObject> recycle;
    int currentPressTime = 0;
    int pressTreshold = 700;
    bool pressed = false;
    bool OutsideBlock = false;
    // Game seconds of the previous tap; 0 after a double tap.
    float lastClick = 0.0f;
    float interval = 0.4f;

private:
    void SetImage(engine::Sprite* sprite, float alpha);
    void RaiseRemoveClick();
};
