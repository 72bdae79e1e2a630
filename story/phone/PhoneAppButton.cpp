/*
 * Sets up an app's button on the phone from stored progress: locked or usable, with or without a
 * badge, and with a one-time unlock effect. OnCreated makes these decisions and starts the delayed
 * routines, EffectRoutine after a first unlock and BounceRoutine when there is a badge. The key
 * functions map the app type to its storage strings, where an empty string means that the app has
 * no such entry. DisableNotif later clears both the badge and the stored count behind it.
 */
#include "story/phone/PhoneAppButton.h"

#include <string>

#include "app/ui/NotificationCounter.h"
#include "app/ui/ScalePulse.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/MethodBinding.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "framework/PlayerData.h"
#include "framework/debug/CheatFunction.h"
#include "stations/ShopHook.h"

namespace ZEVPhone {

using PhoneApp = PhonePopup::PhoneApp;

const char* PhoneAppButton::CountKey(PhoneApp app) {
    switch (app) {
        case PhoneApp::Rurodoz:
            return "Rurodoz_chat_key";
        case PhoneApp::Storybook:
            return "Storybook_post_key";
        case PhoneApp::Dereziva:
            return "Dereziva_post_key";
        default:
            return "";
    }
}

const char* PhoneAppButton::NewItemsKey(PhoneApp app) {
    switch (app) {
        case PhoneApp::Rurodoz:
            return "Rurodoz_new_chats_key";
        case PhoneApp::Storybook:
            return "Storybook_new_posts_key";
        case PhoneApp::Dereziva:
            return "Dereziva_new_posts_key";
        default:
            return "";
    }
}

const char* PhoneAppButton::FirstUnlockKey(PhoneApp app) {
    switch (app) {
        case PhoneApp::Rurodoz:
            return "Rurodoz_first_unlock";
        case PhoneApp::Storybook:
            // Stored in profiles as spelled here; with another spelling the unlock effect would
            // play once more for players who have already had it.
            return "Stroybook_first_unlock";
        case PhoneApp::Dereziva:
            return "Dereziva_first_unlock";
        case PhoneApp::Shop:
            return "Shop_first_unlock";
        default:
            return "";
    }
}

void PhoneAppButton::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("ScreenPivot", ScreenPivot);
    v.Field("appType", appType);
    v.Field("button", button);
    v.Field("notifObject", notifObject);
    v.Field("lockObject", lockObject);
    v.Field("smallParticleVFX", smallParticleVFX);
    v.Field("buttonAnimator", buttonAnimator);
}

void PhoneAppButton::Reflect(engine::Reflection<PhoneAppButton>& r) {
    r.Add(engine::Method("PlayEffect", &PhoneAppButton::PlayEffect));
#if GAME_DEVELOPMENT
    r.Add(KTN::Cheat(engine::StaticMethod("UnlockPhoneAppButtons", &PhoneAppButton::UnlockPhoneAppButtons),
                     KTN::CheatCategory::Data));
#endif
}

void PhoneAppButton::OnCreated() {
    // The button starts unusable and is released only once progress is found; an app type not
    // handled below leaves it that way.
    if (engine::Button* control = button.Get()) control->interactable = false;
    int unlocked = 0;
    int newCount = 0;
    bool badge = false;
    switch (appType) {
        case PhoneApp::Rurodoz:
        case PhoneApp::Storybook:
        case PhoneApp::Dereziva:
            unlocked = KTN::PlayerData::LoadInt(CountKey(appType), 0);
            newCount = KTN::PlayerData::LoadInt(NewItemsKey(appType), 0);
            badge = newCount > 0;
            break;
        case PhoneApp::Shop: {
            // The shop has no unlock count of its own: any stored AllLevels value above 0 opens
            // it.
            unlocked = KTN::PlayerData::LoadInt("AllLevels", 0) > 0 ? 1 : 0;
            const ShopHook& shop = ShopHook::Installed();
            const int items = shop.ShopItemCount();
            for (int i = 0; i < items; ++i) {
                const std::string key = "Shop_Item_State" + std::to_string(i);
                const int state = KTN::PlayerData::LoadInt(key, 0);
                // State 0 becomes 1 once the item is on offer, and state 1 counts as new; other
                // states are not counted. With stored states 0 (on offer), 1 and 2 the badge shows
                // 2, and the first item is saved as 1, so it counts again next time.
                if (state == 0) {
                    if (shop.ShopItemOnOffer(i)) {
                        KTN::PlayerData::SaveInt(key, 1);
                        ++newCount;
                    }
                } else if (state == 1) {
                    ++newCount;
                }
            }
            // The shop's badge needs the shop to be open as well, unlike the other apps, where a
            // new count above 0 is enough.
            if (newCount > 0 && unlocked > 0) {
                RunFirstUnlock();
                badge = true;
            }
            break;
        }
        default:
            return;
    }
    if (unlocked > 0) {
        RunFirstUnlock();
        if (engine::Button* control = button.Get()) control->interactable = true;
        if (engine::SceneObject* lock = lockObject.Get()) lock->SetActive(false);
    }
    if (badge) {
        ShowBadge(true);
        if (NotificationCounter* counter = notifObject.Get()) counter->SetCountText(newCount);
        StartRoutine(BounceRoutine());
    }
}

// The effect is scheduled once, even when the shop's two checks both run.
void PhoneAppButton::RunFirstUnlock() {
    CheckFirstUnlock();
    // Set by CheckFirstUnlock only when the stored key was still 0, and cleared below once the
    // effect is scheduled.
    if (!firstUnlok) return;
    StartRoutine(EffectRoutine());
    firstUnlok = false;
}

void PhoneAppButton::CheckFirstUnlock() {
    const std::string key = FirstUnlockKey(appType);
    if (key.empty()) return;
    if (KTN::PlayerData::LoadInt(key, 0) != 0) return;
    // Saved before the effect has played, so a button that goes away during the delay does not
    // play it again later.
    KTN::PlayerData::SaveInt(key, 1);
    firstUnlok = true;
}

engine::Routine PhoneAppButton::EffectRoutine() {
    co_await engine::WaitForSeconds{1.0f};
    PlayEffect();
}

engine::Routine PhoneAppButton::BounceRoutine() {
    co_await engine::WaitForSeconds{3.0f};
    // Read after the three-second wait, so the latest stored value counts. Of several badged
    // buttons only the one whose app name matches jumps; with nothing stored the comparison is
    // with "Shop".
    if (KTN::PlayerData::LoadString("Last_app_content_key", "Shop") == PhonePopup::PhoneAppName(appType))
        if (engine::Animator* animator = buttonAnimator.Get()) animator->SetBool("Jump", true);
}

int PhoneAppButton::NotificationCount() const {
    const NotificationCounter* counter = notifObject.Get();
    return counter ? counter->Count : 0;
}

void PhoneAppButton::ShowBadge(bool show) {
    if (NotificationCounter* counter = notifObject.Get()) counter->GetSceneObject()->SetActive(show);
}

void PhoneAppButton::DisableNotif() {
    if (engine::Animator* animator = buttonAnimator.Get()) animator->SetBool("Jump", false);
    if (NotificationCounter* counter = notifObject.Get()) counter->SetCountText(0);
    ShowBadge(false);
    // The shop has no new-items key, so nothing is saved for it and its item states stay as they
    // are.
    const std::string key = NewItemsKey(appType);
    if (!key.empty()) KTN::PlayerData::SaveInt(key, 0);
}

void PhoneAppButton::PlayEffect() {
    NotificationCounter* counter = notifObject.Get();
    engine::SceneObject* badgeObject = counter ? counter->GetSceneObject() : nullptr;
    if (badgeObject && badgeObject->ActiveSelf()) badgeObject->SetActive(false);
    if (engine::SceneObject* lock = lockObject.Get()) {
        // The badge may be destroyed during the half-second tween, so the callback holds a Ref and
        // tests it rather than keeping the raw pointer.
        engine::Ref<engine::SceneObject> badge(badgeObject);
        engine::Tweens::ScaleTo(lock->GetTransform(), glm::vec3(0.0f), 0.5f)->OnComplete([badge] {
            if (engine::SceneObject* shown = badge.Get()) shown->SetActive(true);
        });
    }
    if (smallParticleVFX) {
        // Made as a child of the button, then centred on it and set to scale 1, whatever the
        // prefab's own values are.
        engine::SceneObject* particles = engine::Instantiate(smallParticleVFX, GetTransform());
        if (auto* particlesRect = particles->GetComponent<engine::RectTransform>())
            particlesRect->SetAnchoredPosition({0.0f, 0.0f});
        particles->GetTransform()->localScale = glm::vec3(1.0f);
    }
    if (auto* own = GetComponent<engine::RectTransform>())
        StaticTweenUIBlinker::Effect(own, 0.4f, 0.5f, 1.0f);
}

// Changes only what is on screen: nothing is stored, so the next OnCreated decides from the saved
// progress again.
void PhoneAppButton::CheatUnlock() {
    if (engine::Button* control = button.Get()) control->interactable = true;
    if (engine::SceneObject* lock = lockObject.Get()) lock->SetActive(false);
}

#if GAME_DEVELOPMENT
void PhoneAppButton::UnlockPhoneAppButtons() {
    for (PhoneAppButton* appButton : engine::Runtime::Current().FindObjectsOfType<PhoneAppButton>())
        appButton->CheatUnlock();
}
#endif

}  // namespace ZEVPhone
