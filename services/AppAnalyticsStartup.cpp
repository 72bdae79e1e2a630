/*
 * Runs the analytics client's dependency check once at start. A status other than Available writes
 * an error line and changes nothing else.
 */
#include "services/AppAnalyticsStartup.h"

#include "engine/Log.h"
#include "engine/OutsideServices.h"

engine::Routine AppAnalyticsStartup::OnFirstFrame() {
    engine::AnalyticsClient::CheckAndFixDependencies([](engine::AnalyticsClient::DependencyStatus status) {
        if (status != engine::AnalyticsClient::DependencyStatus::Available)
            engine::Debug::LogError("Could not resolve all analytics dependencies");
    });
    return {};
}
