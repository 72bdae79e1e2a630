#pragma once
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

// The graphics-quality manager, kept across scene loads.
class PerformanceManager : public KTN::PersistentSingleton<PerformanceManager> {
public:
    enum class Quality : int {
        Low = 0,
        Medium = 1,
        High = 2,
        Ultra = 3,
    };

    ENGINE_TYPE(PerformanceManager, KTN::PersistentSingleton<PerformanceManager>)
};
