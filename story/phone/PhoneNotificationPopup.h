#pragma once
#include <string>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "story/phone/PhonePopup.h"

namespace engine {
class Image;
class Sprite;
class TextGraphic;
class Transform;
}  // namespace engine
class SmcTier;
class TierIcon;

namespace ZEVPhone {

// One notification of the phone: an icon or a likes tier's icon, and its text.
class PhoneNotification : public KTN::KTNComponent {
public:
    ENGINE_TYPE(PhoneNotification, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    void InitWithIcon(engine::Sprite* iconSprite, const std::string& text);
    void InitWithTier(const SmcTier* tier, const std::string& text);

    engine::Ref<engine::Image> notificationIcon;
    engine::Ref<TierIcon> tierIcon;
    engine::Ref<engine::TextGraphic> notificationText;
};

// The phone's notification list.
class PhoneNotificationPopup : public PhonePopup {
public:
    ENGINE_TYPE(PhoneNotificationPopup, PhonePopup)
    void Describe(engine::FieldVisitor& visitor) override;

    enum class NotificationType : int { TierReached = 0 };

    void Init(bool overwievMode) override;
    void ShowNotification(NotificationType notificationType);
    // A notification of the current likes tier.
    void ShowTierReachedNotification();
    void OnNotificationTierClicked() {}

    PhoneNotification* notificationTemplate = nullptr;
    engine::Ref<engine::Transform> notificationParent;
};

}  // namespace ZEVPhone
