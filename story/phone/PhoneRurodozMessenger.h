#pragma once
#include "engine/TypeInfo.h"
#include "story/phone/PhonePopup.h"

namespace ZEVPhone {

// The conversation window of the phone's chat app. Declared as a popup of the popup list; its behaviour comes
// with its own subsystem.
class PhoneRurodozMessenger : public PhonePopup {
public:
    ENGINE_TYPE(PhoneRurodozMessenger, PhonePopup)
};

}  // namespace ZEVPhone
