#pragma once
#include "engine/Component.h"
#include "engine/TypeInfo.h"

// The app-analytics client's start-up object of the splash scene: switched on after the consent step, its
// start runs the client's dependency check.
class AppAnalyticsStartup : public engine::Component {
public:
    ENGINE_TYPE(AppAnalyticsStartup, engine::Component)

    engine::Routine OnFirstFrame() override;
};
