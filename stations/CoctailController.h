#pragma once
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

// The bar's scene singleton: the counter's glass and cocktail slots.
class CoctailController : public KTN::Singleton<CoctailController> {
public:
    // The kind of a glass and of the cocktail made in it.
    enum class CoctailType : int {
        GreenLime = 0,
        RedIce = 1,
        SingleColorGlass1 = 2,
        SingleColorGlass2 = 3,
    };

    ENGINE_TYPE(CoctailController, KTN::Singleton<CoctailController>)
};
