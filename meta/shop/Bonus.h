#pragma once
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

class IUpgradable;

// One upgrade effect of a shop item; each kind writes station, parameter, service or button fields.
class Bonus : public engine::Asset {
public:
    ENGINE_TYPE(Bonus, engine::Asset)

    virtual void ApplyToUpgradable(IUpgradable* upgradable) = 0;
};
