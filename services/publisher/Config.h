#pragma once
#include <functional>
#include <string>
#include <vector>

#include "services/publisher/Types.h"

namespace qbsdk {

// The start-up configuration of the publisher SDK. The three platform parts are written to native blocks
// of their own; every callback is unset by default and is called on the main thread.
struct Config {
    struct Android {
        bool useTestServers = false;
    };
    struct Ios {
        std::vector<std::string> skAdNetworkIds;
    };
    struct Ads {
        std::vector<std::string> testDeviceIds;
    };

    Android android;
    Ios ios;
    Ads ads;
    bool debugMode = false;
    LogLevel logLevel = LogLevel::None;
    std::function<void(LogLevel, const std::string& tag, const std::string& message)> onMessageLogged;
    std::function<void(ResultCode)> onConsentFlowFinished;
    std::function<void()> onInitialized;
    std::function<void(const std::string& newGlobalId)> onGlobalIdUpdated;
    // The fifth callback slot of the record: the game sets none.
};

}  // namespace qbsdk
