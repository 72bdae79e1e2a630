#pragma once
#include "engine/TypeInfo.h"
#include "story/phone/PhonePopup.h"

namespace ZEVPhone {

// The phone's story app. Declared as a popup of the popup list; its behaviour comes with its own subsystem.
class PhoneStorybook : public PhonePopup {
public:
    ENGINE_TYPE(PhoneStorybook, PhonePopup)
};

}  // namespace ZEVPhone
