/*
 * Adds notifications to the phone by copying a template under a parent and filling the copy with
 * an icon and a text. The popup picks the kind of notification, and the copied item sets its own
 * look. The tier and its sprite both come from the installed LikesHook.
 */
#include "story/phone/PhoneNotificationPopup.h"

#include "app/effects/LikesHook.h"
#include "app/ui/TierIcon.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Transform.h"

namespace ZEVPhone {

void PhoneNotification::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("notificationIcon", notificationIcon);
    v.Field("tierIcon", tierIcon);
    v.Field("notificationText", notificationText);
}

// The two icons exclude each other: each Init shows its own and hides the other, so the result
// doesn't depend on how the template was left or on an earlier Init.
void PhoneNotification::InitWithIcon(engine::Sprite* iconSprite, const std::string& text) {
    if (engine::Image* icon = notificationIcon.Get()) {
        icon->GetSceneObject()->SetActive(true);
        icon->sprite = iconSprite;
    }
    if (TierIcon* tier = tierIcon.Get()) tier->GetSceneObject()->SetActive(false);
    if (engine::TextGraphic* label = notificationText.Get()) label->text = text;
}

void PhoneNotification::InitWithTier(const SmcTier* tier, const std::string& text) {
    if (engine::Image* icon = notificationIcon.Get()) icon->GetSceneObject()->SetActive(false);
    if (TierIcon* icon = tierIcon.Get()) {
        icon->GetSceneObject()->SetActive(true);
        icon->Init(LikesHook::Installed().TierSprite(tier));
    }
    if (engine::TextGraphic* label = notificationText.Get()) label->text = text;
}

void PhoneNotificationPopup::Describe(engine::FieldVisitor& v) {
    PhonePopup::Describe(v);
    v.Field("notificationTemplate", notificationTemplate);
    v.Field("notificationParent", notificationParent);
}

void PhoneNotificationPopup::Init(bool overwievMode) {
    PhonePopup::Init(overwievMode);
}

void PhoneNotificationPopup::ShowNotification(NotificationType notificationType) {
    // A value other than TierReached is ignored, so a new type needs its own branch here.
    if (notificationType == NotificationType::TierReached) ShowTierReachedNotification();
}

void PhoneNotificationPopup::ShowTierReachedNotification() {
    if (!notificationTemplate) return;
    // Each call adds another item and leaves the earlier ones in place; the template itself isn't
    // changed.
    engine::SceneObject* shown =
        engine::Instantiate(notificationTemplate->GetSceneObject(), notificationParent.Get());
    if (auto* notification = shown->GetComponent<PhoneNotification>())
        notification->InitWithTier(LikesHook::Installed().CurrentTier(), "Important SMC update");
}

}  // namespace ZEVPhone
