#pragma once
#include <functional>
#include <string>

#include "app/ui/PopupBaseWindow.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"

namespace engine {
class Image;
class TextGraphic;
}  // namespace engine
class LevelBalancing;
class ProductUnlockSettings;

// The products a level brings: a picture of each under the template's parent and a text for one or for
// several, for `stayTime` seconds; then a fade of the camera to black, the close callbacks and a forced
// close. The callbacks run once, also when the window is closed some other way first.
class NewProductsPopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(NewProductsPopup, KTN::PopupBaseWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    void Init(LevelBalancing* level, std::function<void()> closeCallback);
    void OnClosed() override;

    float stayTime = 3.0f;
    engine::Image* unlockedProductTemplate = nullptr;
    ProductUnlockSettings* productUnlockSettings = nullptr;
    engine::Ref<engine::TextGraphic> unlockedText;
    std::string unlockedProductKey;
    std::string unlockedProductsKey;

private:
    engine::Routine CloseRoutine();
    void InvokeOnClose();

    std::function<void()> onClose;
};
