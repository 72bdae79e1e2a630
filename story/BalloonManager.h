#pragma once
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

// The scene singleton that creates balloons; its object is the parent of every world canvas made for them.
class BalloonManager : public KTN::Singleton<BalloonManager> {
public:
    ENGINE_TYPE(BalloonManager, KTN::Singleton<BalloonManager>)
};
