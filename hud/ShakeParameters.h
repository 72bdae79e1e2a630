#pragma once
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace KTN {

// The settings of one kind of camera shake.
class ShakeParameters : public engine::Asset {
public:
    ENGINE_TYPE(ShakeParameters, engine::Asset)
};

}  // namespace KTN
