#pragma once
#include <vector>

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "framework/Singleton.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine
class FakeTutorialItem;

// The tutorials' second row of slots: items placed by a tutorial fly into them without touching the
// inventory. The tray adds a fake slot per inventory slot.
class FakeTutorialTray : public KTN::Singleton<FakeTutorialTray> {
public:
    ENGINE_TYPE(FakeTutorialTray, KTN::Singleton<FakeTutorialTray>)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnDisabled() override;

    // Flies the item's rectangle to fake slot IndexFlyTo; on arrival it takes Scale and plain white.
    void FlyToTray(FakeTutorialItem* item);

    std::vector<engine::Ref<engine::RectTransform>> Slots;
    engine::Ref<FakeTutorialItem> fakeItem;
    float Scale = 0.8f;
};

// An item a tutorial places: at its first frame it flies into the tutorial tray.
class FakeTutorialItem : public KTN::KTNComponent {
public:
    ENGINE_TYPE(FakeTutorialItem, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    // Asks the tutorial tray for its flight, then takes ScaleTo and half-transparent white.
    engine::Routine Init() override;

    void SetColor(engine::Color color);
    engine::RectTransform* rect() const;

    engine::Ref<engine::Image> image;
    float ScaleTo = 1.0f;
    engine::Ref<engine::RectTransform> Rect;
    int IndexFlyTo = 0;
};
