#pragma once
#include "app/ui/PopupBaseWindow.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {
class Button;
class Image;
class RichText;
template <class T>
struct Reflection;
}  // namespace engine
class StickerData;

// The purchase of one sticker for diamonds: bought, it goes on the book at once.
class PurchaseStickerPopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(PurchaseStickerPopup, KTN::PopupBaseWindow)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<PurchaseStickerPopup>& r);

    void InitWithStickerData(StickerData* data);
    void OnPurchaseButtonPressed();

    engine::Ref<engine::Image> stickerImage;
    engine::Ref<engine::RichText> stickerPriceText;
    engine::Ref<engine::Button> purchaseButton;
    StickerData* _data = nullptr;
};
