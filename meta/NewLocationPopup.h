#pragma once
#include <functional>
#include <string>

#include "app/ui/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

namespace engine {
class Object;
}

// The popup that shows a newly unlocked location; it calls its close callback when it closes.
class NewLocationPopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(NewLocationPopup, KTN::PopupBaseWindow)

    void Init(const engine::Object* locationSprite, std::string locationName,
              std::function<void()> closeCallback);
    void OnClosed() override;

    const engine::Object* locationSprite = nullptr;
    std::string locationName;

private:
    std::function<void()> closeCallback;
};
