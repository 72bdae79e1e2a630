#pragma once
#include "engine/Asset.h"

namespace KTN {

// The settings of one kind of camera shake.
class ShakeParameters : public engine::Asset {
public:
    const char* TypeName() const override { return "ShakeParameters"; }
};

}  // namespace KTN
