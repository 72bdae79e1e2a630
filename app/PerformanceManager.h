#pragma once
#include "app/PerformanceQuality.h"
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

// The graphics-quality manager, kept across scene loads.
class PerformanceManager : public KTN::PersistentSingleton<PerformanceManager> {
public:
    using Quality = PerformanceQuality;

    ENGINE_TYPE(PerformanceManager, KTN::PersistentSingleton<PerformanceManager>)
};
