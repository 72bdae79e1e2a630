#pragma once
#include "engine/TypeInfo.h"
#include "story/phone/PhonePopup.h"

namespace ZEVPhone {

// The phone's chat app. Declared as a popup of the popup list; its behaviour comes with its own subsystem.
class PhoneRurodoz : public PhonePopup {
public:
    ENGINE_TYPE(PhoneRurodoz, PhonePopup)
};

}  // namespace ZEVPhone
