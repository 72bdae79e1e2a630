#pragma once
#include "app/ui/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

namespace ZEVPhone {

// The base popup of every phone app. Its behaviour comes with the phone's own subsystem.
class PhonePopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(PhonePopup, KTN::PopupBaseWindow)
    // The phone's apps, stored as ints.
    enum class PhoneApp : int { Rurodoz = 0, RurodozChat = 1, Storybook = 2, Dereziva = 3, Shop = 4 };
};

}  // namespace ZEVPhone
