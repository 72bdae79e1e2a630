#pragma once
#include <functional>
#include <string>

#include "app/ui/PopupBaseWindow.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"

namespace engine {
class Animator;
class TextGraphic;
}  // namespace engine

// The popup that shows a newly unlocked location: its name for `stayTime` seconds, a "Rotate" of its
// animator, `timeBeforeClose` more, then a fade of the camera to black, the close callbacks and a forced
// close. The callbacks run once, also when the window is closed some other way first.
class NewLocationPopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(NewLocationPopup, KTN::PopupBaseWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    void Init(const engine::Object* locationSprite, std::string locationName,
              std::function<void()> closeCallback);
    void OnClosed() override;

    engine::Ref<engine::TextGraphic> unlockedText;
    engine::Ref<engine::Animator> unlockedAnimator;
    engine::Ref<engine::TextGraphic> locationNameText;
    float stayTime = 3.0f;
    float timeBeforeClose = 1.0f;
    const engine::Object* locationSprite = nullptr;
    // The localization key of the location's name, as given.
    std::string locationName;

private:
    engine::Routine CloseRoutine();
    void InvokeOnClose();

    std::function<void()> onClose;
};
