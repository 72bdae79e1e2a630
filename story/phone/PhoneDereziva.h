#pragma once
#include "app/ui/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

namespace ZEVPhone {

// The phone's photo app. Declared as a popup of the popup list; its behaviour comes with its own subsystem.
class PhoneDereziva : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(PhoneDereziva, KTN::PopupBaseWindow)
};

}  // namespace ZEVPhone
