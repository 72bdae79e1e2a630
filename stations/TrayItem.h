#pragma once
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

// One item shown on the tray.
class TrayItem : public KTN::KTNComponent {
public:
    ENGINE_TYPE(TrayItem, KTN::KTNComponent)
};
