#pragma once
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"
#include "stations/CoctailType.h"

// The bar's scene singleton: the counter's glass and cocktail slots.
class CoctailController : public KTN::Singleton<CoctailController> {
public:
    using CoctailType = ::CoctailType;

    ENGINE_TYPE(CoctailController, KTN::Singleton<CoctailController>)
};
