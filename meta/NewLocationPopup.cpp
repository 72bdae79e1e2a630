/*
 * Shows the unlocked location's name and closes itself on a timer. Init stores the callback and
 * starts CloseRoutine; with the default times the camera fade begins after 3 + 1 = 4 seconds. The
 * routine and OnClosed both end in InvokeOnClose, whichever comes first.
 */
#include "meta/NewLocationPopup.h"

#include "app/effects/CameraGroup.h"
#include "app/localization/Localization.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Text.h"
#include "story/cinematics/InGameCinematicSceneLoader.h"

void NewLocationPopup::Describe(engine::FieldVisitor& v) {
    PopupBaseWindow::Describe(v);
    v.Field("unlockedText", unlockedText);
    v.Field("unlockedAnimator", unlockedAnimator);
    v.Field("locationNameText", locationNameText);
    v.Field("stayTime", stayTime);
    v.Field("timeBeforeClose", timeBeforeClose);
}

void NewLocationPopup::Init(const engine::Object* sprite, std::string name, std::function<void()> callback) {
    locationSprite = sprite;
    locationName = std::move(name);
    if (engine::TextGraphic* text = locationNameText.Get())
        text->text = KTN::Localization::Localize(locationName);
    onClose = std::move(callback);
    StartRoutine(CloseRoutine());
}

engine::Routine NewLocationPopup::CloseRoutine() {
    co_await engine::WaitForSeconds{stayTime};
    if (engine::Animator* rotate = unlockedAnimator.Get()) rotate->SetTrigger("Rotate");
    co_await engine::WaitForSeconds{timeBeforeClose};
    if (CameraGroup* camera = CameraGroup::Instance()) camera->FadeCamera(true, 0.5f);
    // Kept in a local, so it lives in the coroutine's frame until the awaited close is over.
    const std::function<void()> beforeClose = [this] { InvokeOnClose(); };
    co_await CloseAfterStay(InGameCinematicSceneLoader::FadeInTime, beforeClose);
}

void NewLocationPopup::InvokeOnClose() {
    // Emptied before the call: a callback that closes the window comes back here through OnClosed
    // and must find nothing left to run. A moved-from std::function has no specified content,
    // hence the explicit null.
    if (auto callback = std::move(onClose)) {
        onClose = nullptr;
        callback();
    }
}

void NewLocationPopup::OnClosed() {
    PopupBaseWindow::OnClosed();
    InvokeOnClose();
}
