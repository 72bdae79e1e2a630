#pragma once
#include "app/ui/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

namespace ZEVPhone {

// The phone's story app. Declared as a popup of the popup list; its behaviour comes with its own subsystem.
class PhoneStorybook : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(PhoneStorybook, KTN::PopupBaseWindow)
};

}  // namespace ZEVPhone
