#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Stand-ins for the outside services the game talks to: small local implementations that record what
// they are sent (in memory, per runtime) and answer at once, as the real clients would when all is well.
// Nothing reaches a network. Tests read the records and may choose the answers.

// One line per call to a stand-in, in order: kept for tests and written to "services.log" in the folder of
// the stored-settings file (replaced by the first line of a run), each line whole as it is written, so a
// process killed mid-run keeps every line before the kill. Any thread may write.
class ServicesLog {
public:
    static void Write(std::string line);
    // A copy of the lines written in this runtime.
    static std::vector<std::string> Lines();
};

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

// The platform's game services (sign-in and achievements). It answers at once: signed in, with no
// descriptions and no records; each report is answered ok.
class GameServices {
public:
    struct AchievementDescription {
        std::string id;
        std::string title;
        std::string achievedDescription;
        std::string unachievedDescription;
        bool hidden = false;
        int points = 0;
    };
    struct AchievementRecord {
        std::string id;
        double percentCompleted = 0.0;
        bool completed = false;
        bool hidden = false;
        int64_t lastReportedDate = 0;  // seconds of real time since the run started
    };

    // Makes the client the active platform; with its debug log on it says so in its record.
    static void Activate(bool debugLog);
    // Signs the player in and calls back with the outcome (true, headless).
    static void SignIn(const std::function<void(bool)>& done = {});
    // The same, with an error text (empty).
    static void Authenticate(const std::function<void(bool, const std::string&)>& done);
    static int SignInRequests();
    static bool IsSignedIn();
    static std::string UserName();
    static void LoadAchievementDescriptions(
        const std::function<void(const std::vector<AchievementDescription>&)>& done);
    static void LoadAchievements(const std::function<void(const std::vector<AchievementRecord>&)>& done);
    // Reports a percentage by the platform's id; the answer says whether it was taken.
    static void ReportProgress(std::string_view id, double percent, const std::function<void(bool)>& done);
    // The reports taken, in order.
    static const std::vector<std::pair<std::string, double>>& Reports();
    // Shows the platform's achievements screen: nothing to show headless.
    static void ShowAchievementsUI();
    static int AchievementsUIRequests();
};

// The install-attribution client.
class AttributionClient {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    struct Event {
        std::string name;
        Parameters parameters;
    };

    // Debug output on or off (off until set): only debug output shows the customer user id.
    static void SetDebugMode(bool on);
    // The developer key is kept for the run and never written anywhere: the record says only whether one
    // was given. `caller` is the object that receives the client's answers (none here).
    static void Initialize(std::string_view developerKey, const void* caller);
    static void SetCollectIMEI(bool on);
    static void SetCollectAndroidID(bool on);
    // The record gives the id with debug output on, else only whether one was given ("set", "missing").
    static void SetCustomerUserId(std::string_view id);
    static void Start();
    static bool IsStarted();
    static void SendEvent(std::string_view name, const Parameters& parameters);
    // The events sent, in order.
    static const std::vector<Event>& Sent();
};

// The publisher's native library, "quillbysdk", linked into the game: its entry points are reached by
// name through a table, nothing is loaded. It decodes the records it is handed, answers as an SDK that
// has no promotion to show, and writes one record line per call.
namespace quillbysdk {

// A text pair handed to the library (16 bytes): both point to NUL-terminated texts.
struct CKeyValueParam {
    const char* key;
    const char* value;
};

using MessageLoggedReceiver = void (*)(uint8_t level, const char* tag, const char* message, void* data);
using ConsentFlowFinishedReceiver = void (*)(uint8_t result, void* data);
using InitializedReceiver = void (*)(void* data);
using GlobalIdUpdatedReceiver = void (*)(const char* newGlobalId, void* data);
using PromotionClosedReceiver = void (*)(void* data);

// The function tables the library hands out, copied once by the game.
struct AppEventTrackerFunctions {
    void (*trackEvent)(const char* name, const CKeyValueParam* pairs, uint32_t count);
};
struct PromotionFunctions {
    uint8_t (*enforce)(const uint8_t* promotionEvent, PromotionClosedReceiver onClosed, void* data);
};
struct RemoteConfigFunctions {
    int64_t (*getLongValue)(const char* key, int64_t defaultValue);
    double (*getDoubleValue)(const char* key, double defaultValue);
    const char* (*getStringValue)(const char* key, const char* defaultValue);
    bool (*getBooleanValue)(const char* key, bool defaultValue);
};

// The entry point of that name ("QuillbySDK_initialize", "Promotion_Functions", ...), or null.
void* EntryPoint(std::string_view name);

// Hides an entry point from EntryPoint, as a library of another version would lack it (tests).
void SetEntryPointHidden(std::string_view name, bool hidden);

// What a test can choose and read.
struct TrackedEvent {
    std::string name;
    bool hadArray = false;
    uint32_t count = 0;
    std::vector<std::pair<std::string, std::string>> parameters;
};
// The result byte of the next enforce calls once initialised (PromotionNotAvailable, 5, by default).
void SetEnforceAnswer(uint8_t result);
bool IsInitialized();
const std::vector<TrackedEvent>& TrackedEvents();
// Raise the callbacks as the library would, from the calling thread; false when no receiver is set.
bool ClosePromotion();
bool RaiseMessageLogged(uint8_t level, const char* tag, const char* message);
bool RaiseConsentFlowFinished(uint8_t result);
bool RaiseInitialized();
bool RaiseGlobalIdUpdated(const char* newGlobalId);

}  // namespace quillbysdk

}  // namespace engine
