#pragma once
#include "engine/TypeInfo.h"
#include "framework/AbstractPool.h"
#include "framework/KTNComponent.h"

namespace KTN {

// A component that lives in a pool: told when it is handed out and when it is given back.
class PoolableComponent : public KTNComponent {
    ENGINE_TYPE(PoolableComponent, KTNComponent)
    virtual void OnSpawn() {}
    virtual void OnDespawn() {}
};

// A pool of clones of one poolable template.
class ComponentPool : public AbstractPoolableComponentPool<PoolableComponent> {};

}  // namespace KTN
