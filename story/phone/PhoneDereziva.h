#pragma once
#include "engine/TypeInfo.h"
#include "story/phone/PhonePopup.h"

namespace ZEVPhone {

// The phone's photo app. Declared as a popup of the popup list; its behaviour comes with its own subsystem.
class PhoneDereziva : public PhonePopup {
public:
    ENGINE_TYPE(PhoneDereziva, PhonePopup)
};

}  // namespace ZEVPhone
