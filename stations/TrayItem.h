#pragma once
#include "framework/KTNComponent.h"

// One item shown on the tray.
class TrayItem : public KTN::KTNComponent {
public:
    const char* TypeName() const override { return "TrayItem"; }
};
