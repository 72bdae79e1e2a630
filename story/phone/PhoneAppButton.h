#pragma once
#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "story/phone/PhonePopup.h"

namespace engine {
class Animator;
class Button;
class SceneObject;
template <class T>
struct Reflection;
}  // namespace engine
class NotificationCounter;

namespace ZEVPhone {

// A phone app's button on the main screen. When created it unlocks itself from the app's stored counts,
// plays a one-time unlock effect the first time it finds its app unlocked, shows a badge with the number
// of new items and bounces when its app was the last to receive new content ("Last_app_content_key").
class PhoneAppButton : public engine::Component {
public:
    ENGINE_TYPE(PhoneAppButton, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<PhoneAppButton>& r);

    void OnCreated() override;
    // The bounce off, the badge at 0 and hidden, and the app's new-items count stored as 0.
    void DisableNotif();
    // Stores the app's first-unlock mark the first time and sets firstUnlok; nothing for apps without one.
    void CheckFirstUnlock();
    // The lock shrinks away, particles burst from the button and the button blinks.
    void PlayEffect();
    void CheatUnlock();
#if GAME_DEVELOPMENT
    // Unlocks every app button of the loaded scenes.
    static void UnlockPhoneAppButtons();
#endif

    // The stored keys of each app; empty for an app without one.
    static const char* CountKey(PhonePopup::PhoneApp app);
    static const char* NewItemsKey(PhonePopup::PhoneApp app);
    static const char* FirstUnlockKey(PhonePopup::PhoneApp app);

    glm::vec2 ScreenPivot{0.5f, 0.5f};
    PhonePopup::PhoneApp appType = PhonePopup::PhoneApp::Rurodoz;
    engine::Ref<engine::Button> button;
    // The badge.
    engine::Ref<NotificationCounter> notifObject;
    engine::Ref<engine::SceneObject> lockObject;
    engine::SceneObject* smallParticleVFX = nullptr;
    engine::Ref<engine::Animator> buttonAnimator;
    bool firstUnlok = false;

    // The badge's count; 0 without a badge.
    int NotificationCount() const;

private:
    void ShowBadge(bool show);
    void RunFirstUnlock();
    engine::Routine BounceRoutine();
    engine::Routine EffectRoutine();
};

}  // namespace ZEVPhone
