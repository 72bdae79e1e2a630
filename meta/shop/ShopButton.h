#pragma once
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class AudioMixerGroup;
class Canvas;
class Image;
class RectTransform;
class SceneObject;
class Sprite;
class TextGraphic;
template <class T>
struct Reflection;
}  // namespace engine
namespace KTN {
class SFX;
}
class IUpgradable;

// An in-level price tag over one upgradable object: the price of its next level, drawn able or unable to
// buy by the gold, on a world canvas sorted by the object's depth. A tap opens the small buy popup.
class ShopButton : public KTN::KTNComponent {
public:
    ENGINE_TYPE(ShopButton, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<ShopButton>& r);

    // The canvas sorting order for a depth: -10 per whole unit, the fraction dropped toward zero.
    static int SortingOrderForDepth(float z) { return static_cast<int>(z) * -10; }

    // The object, or none once it is gone.
    IUpgradable* Upgradable() const;
    void SetUpgradable(IUpgradable* value);
    // Places and fills the tag from the object's next level; nothing without an object.
    void RefreshButton();
    void OnButtonClicked() { ShowBuyPopUp(); }
    void ShowBuyPopUp();
    void Buy();

    engine::Ref<engine::Canvas> myCanvas;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Image> objectOutline;
    engine::Ref<engine::TextGraphic> textPrice;
    engine::Ref<engine::Image> priceTagImage;
    engine::Sprite* ableToBuySprite = nullptr;
    engine::Sprite* unableToBuySprite = nullptr;
    engine::AudioMixerGroup* audioMixerGroup = nullptr;
    KTN::SFX* onClickSFX = nullptr;
    engine::Ref<engine::SceneObject> boughtVFX;

private:
    // The object held weakly through its component.
    engine::Ref<engine::Component> upgradableComponent;
    IUpgradable* upgradable = nullptr;
};
