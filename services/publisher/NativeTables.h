#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "services/publisher/AppEvent.h"
#include "services/publisher/PromotionEvent.h"
#include "services/publisher/Types.h"

namespace qbsdk {

// The classes over the library's function tables: each copies its table from the library on first use
// and keeps it for the run. A missing table shows as std::runtime_error at every use.

class AppEventTracker {
public:
    static void trackEvent(const AppEvent& evt);
    static void trackEvent(std::string_view name, const KeyValueMap& parameters);
};

class Promotion {
public:
    static ResultCode enforce(const PromotionEvent& promoEvent);
    // Asks the library to show a promotion for the moment. The close callback, when one is shown, runs on
    // the main thread through the dispatcher; it replaces the close callback of an earlier request.
    static ResultCode enforce(const PromotionEvent& promoEvent, std::function<void()> onPromotionClosed);
};

// Remote values; the game reads none of them.
class RemoteConfig {
public:
    static int64_t getLongValue(std::string_view key, int64_t defaultValue);
    static double getDoubleValue(std::string_view key, double defaultValue);
    static std::string getStringValue(std::string_view key, std::string_view defaultValue);
    static bool getBooleanValue(std::string_view key, bool defaultValue);
};

}  // namespace qbsdk
