/*
 * Draws one inventory slot in the tray and turns a double tap or a long press on it into the
 * removeTrayItemClick event; the removal itself is left to that event's listeners. Show and
 * ShowAsPreview keep the slot they are given and set the picture. The pointer handlers only set
 * and clear `pressed`, which OnFrame counts up, while OnClick compares tap times; both gestures
 * end in RaiseRemoveClick. Block and OutsideBlock turn away new presses and taps.
 */
#include "stations/TrayItem.h"

#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/MethodBinding.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/clock/CustomInvoke.h"
#include "level/clock/LevelHost.h"
#include "stations/CoctailController.h"
#include "stations/Inventory.h"
#include "stations/Product.h"

namespace {
// Added once per counted frame, so the hold is measured in frames, not in time: with the default
// threshold of 700 the 71st frame reaches 710 and fires.
constexpr int kPressStep = 10;
constexpr float kPreviewAlpha = 0.5f;
}  // namespace

void TrayItem::Describe(engine::FieldVisitor& visitor) {
    KTN::KTNComponent::Describe(visitor);
    visitor.Field("Rect", Rect);
    visitor.Field("Image", Image);
    visitor.Field("DeleteCross", DeleteCross);
    visitor.Field("recycle", recycle);
    visitor.Field("pressTreshold", pressTreshold);
    visitor.Field("interval", interval);
}

void TrayItem::Reflect(engine::Reflection<TrayItem>& r) {
    r.Add(engine::Method("OnClick", &TrayItem::OnClick));
}

engine::RectTransform* TrayItem::rect() const {
    if (engine::RectTransform* own = Rect.Get()) return own;
    return GetComponent<engine::RectTransform>();
}

void TrayItem::SetImage(engine::Sprite* sprite, float alpha) {
    engine::Image* image = Image.Get();
    if (image == nullptr) return;
    // Without a sprite the former picture stays, while its alpha and enabled state are still
    // updated.
    if (sprite != nullptr) image->sprite = sprite;
    image->SetEnabled(!DisableImage);
    image->color = engine::Color{1.0f, 1.0f, 1.0f, alpha};
}

void TrayItem::ShowAsPreview(InventorySlot* slot) {
    Slot = slot;
    SetImage(slot ? slot->GetPreviewSprite() : nullptr, kPreviewAlpha);
}

void TrayItem::Show(InventorySlot* slot) {
    Slot = slot;
    if (slot == nullptr) return;
    if (slot->IsReserved() || ItemComing) {
        SetImage(slot->GetPreviewSprite(), kPreviewAlpha);
    } else if (Product* product = slot->product()) {
        engine::Sprite* sprite = engine::IsAlive(product) ? product->sprite : nullptr;
        // A product picture reopens the item to taps and presses, which the empty branch below
        // closes; the preview branch leaves the flag as it was.
        if (sprite != nullptr) OutsideBlock = false;
        SetImage(sprite, 1.0f);
    } else {
        OutsideBlock = true;
        if (engine::Image* image = Image.Get()) image->SetEnabled(false);
    }
}

void TrayItem::OnPointerDown(engine::PointerEventData& /*data*/) {
    if (Block || OutsideBlock) return;
    pressed = true;
}

void TrayItem::OnPointerUp(engine::PointerEventData& /*data*/) {
    pressed = false;
}

void TrayItem::OnPointerClick(engine::PointerEventData& /*data*/) {
    OnClick();
}

void TrayItem::OnFrame() {
    if (!pressed) return;
    // Only the bar deletes by holding (and a tray shown outside any level, as in the menus' previews).
    if (const LevelHost::Shift shift = LevelHost::Installed().RunningShift(); shift.running && !shift.bar)
        return;
    currentPressTime += kPressStep;
    if (currentPressTime <= pressTreshold) return;
    // A finger still held down has to count the whole threshold again before the next removal.
    currentPressTime = 0;
    const CoctailController* bar = CoctailController::Instance();
    KTN::CustomInvoke::Invoke(
        this, [this] { RaiseRemoveClick(); }, bar ? bar->CoctailsDestroyDelay : 0);
}

void TrayItem::OnClick() {
    if (Block || OutsideBlock) return;
    const auto now = static_cast<float>(engine::Time::TimeSinceStart());
    // A tap is the second of a double tap only when a first one was recorded.
    if (lastClick > 0.0f && now < lastClick + interval) {
        // Forgetting the pair keeps a third quick tap from removing again: with 0.4, taps at 10.0
        // and 10.3 raise the event, and one at 10.5 is a new first tap.
        lastClick = 0.0f;
        RaiseRemoveClick();
        return;
    }
    lastClick = now;
}

void TrayItem::RaiseRemoveClick() {
    KTN::GameEventSystem::Events().removeTrayItemClick.Invoke(this);
}

void RegisterTypesOfTrayItem(engine::TypeRegistry& registry) {
    registry.Register<TrayItem>();
}
