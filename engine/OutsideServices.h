#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Stand-ins for the outside services the game talks to: small local implementations that record what
// they are sent (in memory, per runtime) and answer at once, as the real clients would when all is well.
// Tests read the records and may choose the answers.

// The app-analytics client.
class AnalyticsClient {
public:
    enum class DependencyStatus { Available, Unavailable };
    // Checks (and would fix) what the client needs on the device, then calls back with the result.
    static void CheckAndFixDependencies(const std::function<void(DependencyStatus)>& done);
    // What the following checks answer; Available at start.
    static void SetDependencyAnswer(DependencyStatus status);
    // Whether a check has answered Available.
    static bool IsReady();
    // Every call the client got, in order ("CheckAndFixDependencies").
    static const std::vector<std::string>& Received();
};

// The remote-settings service: a refresh of the remote values is requested, never awaited.
class RemoteSettings {
public:
    static void RequestRefresh();
    static int RefreshRequests();
};

// The platform's game services (achievements, sign-in).
class GameServices {
public:
    // Signs the player in and calls back with the outcome (true, headless).
    static void SignIn(const std::function<void(bool)>& done = {});
    static int SignInRequests();
    static bool IsSignedIn();
};

}  // namespace engine
