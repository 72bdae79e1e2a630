#pragma once
#include "app/ui/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

namespace ZEVPhone {

// The phone's chat app. Declared as a popup of the popup list; its behaviour comes with its own subsystem.
class PhoneRurodoz : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(PhoneRurodoz, KTN::PopupBaseWindow)
};

}  // namespace ZEVPhone
