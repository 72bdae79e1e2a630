#pragma once
#include "app/ui/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

namespace ZEVPhone {

// The conversation window of the phone's chat app. Declared as a popup of the popup list; its behaviour comes
// with its own subsystem.
class PhoneRurodozMessenger : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(PhoneRurodozMessenger, KTN::PopupBaseWindow)
};

}  // namespace ZEVPhone
