/*
 * Answers analytics, game-service, attribution and publisher calls inside the process, with stored
 * or fixed values, and keeps a record of many of them in memory and in the services log. The state
 * lives in RuntimeLocal records, reached through State, Library and the ServicesLog functions. A
 * `done` callback runs before the call that took it returns. The publisher receivers are
 * different: QuillbySDK_initialize and Enforce store them, and ClosePromotion and the Raise
 * functions call them later. Publisher functions are found by name through EntryPoint.
 */
#include "engine/OutsideServices.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "engine/Log.h"
#include "engine/RuntimeLocal.h"
#include "engine/SettingsStore.h"
#include "engine/TextFileWriter.h"

namespace engine {

namespace {

// One lock covers both the lines and the file, so the order in memory and the order on disk are
// the same.
struct ServicesLogState {
    std::mutex lock;
    std::vector<std::string> lines;
    OutputFile file;  // opened (replaced) by the first line, beside the stored settings
    bool fileChosen = false;
};

struct OutsideServicesState {
    AnalyticsClient::DependencyStatus analyticsAnswer = AnalyticsClient::DependencyStatus::Available;
    bool analyticsReady = false;
    std::vector<std::string> analyticsCalls;
    int refreshRequests = 0;
    int signInRequests = 0;
    bool signedIn = false;
    std::vector<std::pair<std::string, double>> reports;
    int achievementsUIRequests = 0;
    bool attributionStarted = false;
    bool attributionHasKey = false;
    bool attributionDebug = false;
    std::vector<AttributionClient::Event> attributionEvents;
};

OutsideServicesState& State() {
    return RuntimeLocal<OutsideServicesState>::Get();
}

// Each pair brings its own leading space, so the result can follow a name directly: a key level
// with value 3 gives " level=3", and no parameters add nothing.
std::string Joined(const AttributionClient::Parameters& parameters) {
    std::string text;
    for (const auto& [key, value] : parameters) text += " " + key + "=" + value;
    return text;
}

}  // namespace

// The first line ever written picks the file, so the settings store has to be installed before it
// for the log to reach the disk. Lines are kept in memory whether or not there is a file.
void ServicesLog::Write(std::string line) {
    ServicesLogState& state = RuntimeLocal<ServicesLogState>::Get();
    std::lock_guard guard(state.lock);
    if (!state.fileChosen) {
        // Set before the attempt, so a missing store or a failed opening is not tried again and
        // brings at most one error line.
        state.fileChosen = true;
        if (const SettingsStore* store = SettingsStore::Installed(); store && !store->Path().empty()) {
            const std::filesystem::path path = store->Path().parent_path() / "services.log";
            if (std::string why; !state.file.Open(path, false, why))
                Debug::LogError("The services log " + path.string() + " " + why +
                                "; the calls are kept in memory only");
        }
    }
    // One write per record, the whole line with its end, as it happens: nothing waits in a buffer.
    if (state.file.IsOpen() && !state.file.Write(line + '\n')) {
        Debug::LogError("The services log could not be written (" + state.file.Failure() +
                        "); later calls are kept in memory only");
        // Once the file is closed, later lines skip the write, so this error is not repeated for
        // each of them. The line that failed is still kept in memory below.
        state.file.Close();
    }
    // Moved from only here, as the write above still needs the text.
    state.lines.push_back(std::move(line));
}

// Returns a copy made under the lock, so the caller can walk through it while other threads go on
// writing.
std::vector<std::string> ServicesLog::Lines() {
    ServicesLogState& state = RuntimeLocal<ServicesLogState>::Get();
    std::lock_guard guard(state.lock);
    return state.lines;
}

void AnalyticsClient::CheckAndFixDependencies(const std::function<void(DependencyStatus)>& done) {
    OutsideServicesState& state = State();
    state.analyticsCalls.emplace_back("CheckAndFixDependencies");
    const DependencyStatus answer = state.analyticsAnswer;
    // Set before the callback, so `done` already sees IsReady() as true. Other answers leave the
    // flag as it is: once ready, a later failing answer does not take it back.
    if (answer == DependencyStatus::Available) state.analyticsReady = true;
    if (done) done(answer);
}

// Counts from the next CheckAndFixDependencies on; it does not change readiness by itself.
void AnalyticsClient::SetDependencyAnswer(DependencyStatus status) {
    State().analyticsAnswer = status;
}

bool AnalyticsClient::IsReady() {
    return State().analyticsReady;
}

// This is the live list, not a copy: a later call may move its elements, so don't hold iterators
// or element references across calls.
const std::vector<std::string>& AnalyticsClient::Received() {
    return State().analyticsCalls;
}

void RemoteSettings::RequestRefresh() {
    ++State().refreshRequests;
}

int RemoteSettings::RefreshRequests() {
    return State().refreshRequests;
}

void GameServices::Activate(bool debugLog) {
    ServicesLog::Write(std::string("games activate debug=") + (debugLog ? "on" : "off"));
}

// The state is changed and the line written before `done` runs, so a callback that asks
// IsSignedIn() gets true.
void GameServices::SignIn(const std::function<void(bool)>& done) {
    OutsideServicesState& state = State();
    ++state.signInRequests;
    state.signedIn = true;
    ServicesLog::Write("games sign-in -> true");
    if (done) done(true);
}

// Goes through SignIn, so it also adds one to SignInRequests() and writes the same log line before
// its own callback runs.
void GameServices::Authenticate(const std::function<void(bool, const std::string&)>& done) {
    SignIn();
    if (done) done(true, std::string());
}

int GameServices::SignInRequests() {
    return State().signInRequests;
}

bool GameServices::IsSignedIn() {
    return State().signedIn;
}

std::string GameServices::UserName() {
    return "Player";
}

// The callback gets an empty list, not a failure, in keeping with the 0 in the log line.
void GameServices::LoadAchievementDescriptions(
    const std::function<void(const std::vector<AchievementDescription>&)>& done) {
    ServicesLog::Write("games descriptions -> 0");
    if (done) done({});
}

void GameServices::LoadAchievements(const std::function<void(const std::vector<AchievementRecord>&)>& done) {
    ServicesLog::Write("games records -> 0");
    if (done) done({});
}

void GameServices::ReportProgress(std::string_view id, double percent,
                                  const std::function<void(bool)>& done) {
    State().reports.emplace_back(std::string(id), percent);
    // std::to_string writes six decimals: 50 percent appears as 50.000000 in the log, while
    // Reports() keeps the double itself.
    ServicesLog::Write("games report " + std::string(id) + " " + std::to_string(percent) + " -> true");
    if (done) done(true);
}

const std::vector<std::pair<std::string, double>>& GameServices::Reports() {
    return State().reports;
}

void GameServices::ShowAchievementsUI() {
    ++State().achievementsUIRequests;
    ServicesLog::Write("games achievements screen");
}

int GameServices::AchievementsUIRequests() {
    return State().achievementsUIRequests;
}

// Affects SetCustomerUserId calls made after it; lines already written are not changed.
void AttributionClient::SetDebugMode(bool on) {
    State().attributionDebug = on;
    ServicesLog::Write(std::string("attribution debug ") + (on ? "on" : "off"));
}

void AttributionClient::Initialize(std::string_view developerKey, const void* /*caller*/) {
    // Only whether a key was given is kept. The key itself goes neither into the state nor into
    // the log.
    State().attributionHasKey = !developerKey.empty();
    ServicesLog::Write(std::string("attribution initialize key=") +
                       (developerKey.empty() ? "missing" : "set"));
}

void AttributionClient::SetCollectIMEI(bool on) {
    ServicesLog::Write(std::string("attribution collect imei ") + (on ? "on" : "off"));
}

void AttributionClient::SetCollectAndroidID(bool on) {
    ServicesLog::Write(std::string("attribution collect android id ") + (on ? "on" : "off"));
}

void AttributionClient::SetCustomerUserId(std::string_view id) {
    // The id identifies the player: only the client's debug output shows it.
    const std::string shown = State().attributionDebug ? std::string(id) : id.empty() ? "missing" : "set";
    ServicesLog::Write("attribution customer user id " + shown);
}

// Starting without a key is not refused: the line then says key=missing, and IsStarted() is true
// all the same.
void AttributionClient::Start() {
    OutsideServicesState& state = State();
    state.attributionStarted = true;
    ServicesLog::Write(std::string("attribution start key=") + (state.attributionHasKey ? "set" : "missing"));
}

bool AttributionClient::IsStarted() {
    return State().attributionStarted;
}

// Name and parameters are copied into the event, so the caller's view need not outlive the call.
void AttributionClient::SendEvent(std::string_view name, const Parameters& parameters) {
    State().attributionEvents.push_back(Event{std::string(name), parameters});
    ServicesLog::Write("attribution event " + std::string(name) + Joined(parameters));
}

const std::vector<AttributionClient::Event>& AttributionClient::Sent() {
    return State().attributionEvents;
}

namespace quillbysdk {

namespace {

// These values must agree with the cases in ResultName, which turns the same codes into log text.
constexpr uint8_t kSuccess = 1;
constexpr uint8_t kNotInitialized = 2;
constexpr uint8_t kPromotionNotAvailable = 5;
// The records it decodes: the configuration is 106 bytes, the promotion request 11 (the layer's tests say
// so).

struct LibraryState {
    std::mutex lock;  // the receivers are raised from other threads
    bool initialized = false;
    // What Enforce answers once the library is initialized; it stays until SetEnforceAnswer
    // changes it.
    uint8_t enforceAnswer = kPromotionNotAvailable;
    MessageLoggedReceiver onMessageLogged = nullptr;
    ConsentFlowFinishedReceiver onConsentFlowFinished = nullptr;
    InitializedReceiver onInitialized = nullptr;
    GlobalIdUpdatedReceiver onGlobalIdUpdated = nullptr;
    PromotionClosedReceiver onPromotionClosed = nullptr;
    // Handed back untouched to onPromotionClosed. The two are set together and cleared together.
    void* promotionData = nullptr;
    std::vector<TrackedEvent> events;
    std::string stringValue;  // owns the last text handed out by getStringValue
    std::vector<std::string> hidden;
};

LibraryState& Library() {
    return RuntimeLocal<LibraryState>::Get();
}

// Copies the bytes out because the records are packed: a receiver at offset 26 or a uint32_t at
// offset 2 is not aligned, and reading it through a cast pointer would be undefined. T has to be
// trivially copyable, and the record must reach at least offset + sizeof(T); nothing here checks
// its length.
template <class T>
T ReadAt(const uint8_t* record, size_t offset) {
    T value;
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}

// Codes without a case give "Unknown", among them the 0 that Enforce returns for a missing record.
const char* ResultName(uint8_t result) {
    switch (result) {
        case 1:
            return "Success";
        case 2:
            return "NotInitialized";
        case 3:
            return "NetworkError";
        case 4:
            return "AlreadyDisplayed";
        case 5:
            return "PromotionNotAvailable";
        case 12:
            return "ConsentDialogError";
        default:
            return "Unknown";
    }
}

// Type 3 has no case and gives "Unknown". Type 4 is the one for which Enforce reads the level
// fields too.
const char* PromotionTypeName(uint8_t type) {
    switch (type) {
        case 1:
            return "GameEndPreCredits";
        case 2:
            return "GameEndPostCredits";
        case 4:
            return "EndOfLevel";
        case 5:
            return "MainMenu";
        case 6:
            return "MapScene";
        default:
            return "Unknown";
    }
}

const char* StatusName(uint8_t status) {
    switch (status) {
        case 1:
            return "Won";
        case 2:
            return "Lost";
        default:
            return "Unknown";
    }
}

const char* LevelTypeText(uint8_t type) {
    switch (type) {
        case 1:
            return "story";
        case 2:
            return "bonus";
        case 3:
            return "challenge";
        default:
            return "unknown";
    }
}

// Building a std::string from a null pointer is undefined, so a null from a C caller becomes a
// visible text instead.
std::string Text(const char* text) {
    return text ? std::string(text) : std::string("(null)");
}

// Reads two single bytes at 24 and 25 and four receivers at 26, 42, 58 and 74, 16 bytes apart. The
// receivers are copied, so the record is needed only during the call. A null record is logged but
// leaves the library uninitialized, and a second call replaces all four receivers, with null ones
// too.
extern "C" void QuillbySDK_initialize(const uint8_t* record) {
    LibraryState& state = Library();
    std::string line = "publisher initialize";
    if (record) {
        std::lock_guard guard(state.lock);
        state.onMessageLogged = ReadAt<MessageLoggedReceiver>(record, 26);
        state.onConsentFlowFinished = ReadAt<ConsentFlowFinishedReceiver>(record, 42);
        state.onInitialized = ReadAt<InitializedReceiver>(record, 58);
        state.onGlobalIdUpdated = ReadAt<GlobalIdUpdatedReceiver>(record, 74);
        state.initialized = true;
        line += std::string(" debugMode=") + (record[24] ? "true" : "false") +
                " logLevel=" + std::to_string(record[25]);
    }
    // The lock is already released here, so the file write does not hold up threads that want the
    // library state.
    ServicesLog::Write(line);
}

extern "C" uint8_t QuillbySDK_closeActiveWebView() {
    ServicesLog::Write("publisher closeActiveWebView -> false");
    return 0;
}

// Texts are copied, so the caller's strings need to last only for the call. An event level_up with
// the pair level and 3 is logged as "publisher trackEvent level_up level=3".
extern "C" void TrackEvent(const char* name, const CKeyValueParam* pairs, uint32_t count) {
    // Whether `pairs` was null and the count as passed are both kept, so a null array with count 2
    // can be told from an empty one. The loop below then adds no parameters.
    TrackedEvent event{Text(name), pairs != nullptr, count, {}};
    std::string line = "publisher trackEvent " + event.name;
    for (uint32_t i = 0; pairs && i < count; ++i) {
        event.parameters.emplace_back(Text(pairs[i].key), Text(pairs[i].value));
        line += " " + event.parameters.back().first + "=" + event.parameters.back().second;
    }
    Library().events.push_back(std::move(event));
    ServicesLog::Write(line);
}

// Byte 0 of the record is the promotion type. For type 4, byte 1 is the status, two uint32_t
// follow at 2 and 6 in the machine's byte order, and byte 10 is the level type. With status 1,
// numbers 3 and 12 and level type 2, the line reads "publisher enforce EndOfLevel Won 3_12_bonus",
// followed by the result.
extern "C" uint8_t Enforce(const uint8_t* record, PromotionClosedReceiver onClosed, void* data) {
    LibraryState& state = Library();
    std::string line = "publisher enforce";
    if (record) {
        line += std::string(" ") + PromotionTypeName(record[0]);
        if (record[0] == 4) {
            line += std::string(" ") + StatusName(record[1]) + " " +
                    std::to_string(ReadAt<uint32_t>(record, 2)) + "_" +
                    std::to_string(ReadAt<uint32_t>(record, 6)) + "_" + LevelTypeText(record[10]);
        }
    }
    uint8_t result;
    {
        std::lock_guard guard(state.lock);
        // The order matters: before initialization the answer is NotInitialized even for a null
        // record. Only an initialized library with a record gives the stored answer.
        result = !state.initialized ? kNotInitialized : !record ? 0 : state.enforceAnswer;
        if (result == kSuccess) {
            // One promotion on screen at a time: a later request replaces the pending close.
            state.onPromotionClosed = onClosed;
            // Stored on success only. After any other result the receiver is not kept, so the
            // caller must go by the returned code and not wait for a close.
            state.promotionData = data;
        }
    }
    ServicesLog::Write(line + " -> " + ResultName(result));
    return result;
}

// The name is ignored in all four getters: the caller gets its own default back.
extern "C" int64_t GetLongValue(const char*, int64_t defaultValue) {
    return defaultValue;
}
extern "C" double GetDoubleValue(const char*, double defaultValue) {
    return defaultValue;
}
extern "C" const char* GetStringValue(const char*, const char* defaultValue) {
    LibraryState& state = Library();
    // A null default becomes an empty text, so the result is never null. The pointer holds until
    // the next call, which overwrites the text.
    state.stringValue = defaultValue ? defaultValue : "";
    return state.stringValue.c_str();
}
extern "C" bool GetBooleanValue(const char*, bool defaultValue) {
    return defaultValue;
}

// The tables have static storage, so the pointers handed out below stay valid while the program
// runs. They are filled by position: the functions must stand in the order of the struct's
// members.
const AppEventTrackerFunctions appEventTrackerTable{&TrackEvent};
const PromotionFunctions promotionTable{&Enforce};
const RemoteConfigFunctions remoteConfigTable{&GetLongValue, &GetDoubleValue, &GetStringValue,
                                              &GetBooleanValue};

extern "C" const AppEventTrackerFunctions* AppEventTracker_Functions() {
    return &appEventTrackerTable;
}
extern "C" const PromotionFunctions* Promotion_Functions() {
    return &promotionTable;
}
extern "C" const RemoteConfigFunctions* RemoteConfig_Functions() {
    return &remoteConfigTable;
}
// A new text that the caller frees with free().
extern "C" char* Types_toHumanReadableResultCode(int32_t result) {
    // The range is checked before the cast, as a cast alone would wrap: 257 would become 1 and
    // read as "Success".
    const char* name = result >= 0 && result <= 255 ? ResultName(static_cast<uint8_t>(result)) : "Unknown";
    // One more byte for the closing zero, which the copy takes along.
    const size_t size = std::strlen(name) + 1;
    char* text = static_cast<char*>(std::malloc(size));
    // When the allocation fails, the caller gets null.
    if (text) std::memcpy(text, name, size);
    return text;
}

struct Entry {
    std::string_view name;
    void* address;
};

// Turns a function pointer into the plain address that a lookup by name returns. The type is lost,
// so the caller must cast back to the exact signature before calling.
template <class F>
void* Address(F* function) {
    return reinterpret_cast<void*>(function);
}

}  // namespace

// Names must match exactly, case included. The hidden names are checked first, so a hidden
// function gives the same null as an unknown one.
void* EntryPoint(std::string_view name) {
    static const Entry entries[] = {
        {"QuillbySDK_initialize", Address(&QuillbySDK_initialize)},
        {"QuillbySDK_closeActiveWebView", Address(&QuillbySDK_closeActiveWebView)},
        {"AppEventTracker_Functions", Address(&AppEventTracker_Functions)},
        {"Promotion_Functions", Address(&Promotion_Functions)},
        {"RemoteConfig_Functions", Address(&RemoteConfig_Functions)},
        {"Types_toHumanReadableResultCode", Address(&Types_toHumanReadableResultCode)},
    };
    for (const std::string& hidden : Library().hidden)
        if (hidden == name) return nullptr;
    for (const Entry& entry : entries)
        if (entry.name == name) return entry.address;
    return nullptr;
}

void SetEntryPointHidden(std::string_view name, bool hidden) {
    std::vector<std::string>& list = Library().hidden;
    // Removing first keeps a name in the list at most once: hiding it twice and showing it once
    // makes it visible again.
    std::erase(list, name);
    if (hidden) list.emplace_back(name);
}

// Setting 1 makes Enforce succeed and keep its receiver. A promotion already pending is not
// touched.
void SetEnforceAnswer(uint8_t result) {
    LibraryState& state = Library();
    std::lock_guard guard(state.lock);
    state.enforceAnswer = result;
}

bool IsInitialized() {
    LibraryState& state = Library();
    std::lock_guard guard(state.lock);
    return state.initialized;
}

const std::vector<TrackedEvent>& TrackedEvents() {
    return Library().events;
}

// Takes the receiver and its data out together, so one promotion is closed once: a second call
// finds nothing and returns false. The call is made after the lock is released, as the mutex is
// not recursive and a receiver may well call Enforce for the next promotion.
bool ClosePromotion() {
    LibraryState& state = Library();
    PromotionClosedReceiver receiver;
    void* data;
    {
        std::lock_guard guard(state.lock);
        receiver = std::exchange(state.onPromotionClosed, nullptr);
        data = std::exchange(state.promotionData, nullptr);
    }
    if (receiver) receiver(data);
    return receiver != nullptr;
}

// Copies the receiver under the lock and calls it outside, so the receiver can call back into the
// library. Unlike ClosePromotion it leaves the receiver in place, so messages can be raised
// repeatedly. False means none was registered. The Raise functions below work the same way.
bool RaiseMessageLogged(uint8_t level, const char* tag, const char* message) {
    LibraryState& state = Library();
    MessageLoggedReceiver receiver;
    {
        std::lock_guard guard(state.lock);
        receiver = state.onMessageLogged;
    }
    if (receiver) receiver(level, tag, message, nullptr);
    return receiver != nullptr;
}

// The code is passed on as given, with no check that ResultName knows it.
bool RaiseConsentFlowFinished(uint8_t result) {
    LibraryState& state = Library();
    ConsentFlowFinishedReceiver receiver;
    {
        std::lock_guard guard(state.lock);
        receiver = state.onConsentFlowFinished;
    }
    if (receiver) receiver(result, nullptr);
    return receiver != nullptr;
}

// Reports to the receiver only; the flag behind IsInitialized() is neither read nor changed.
bool RaiseInitialized() {
    LibraryState& state = Library();
    InitializedReceiver receiver;
    {
        std::lock_guard guard(state.lock);
        receiver = state.onInitialized;
    }
    if (receiver) receiver(nullptr);
    return receiver != nullptr;
}

// The pointer goes straight through without a copy, so a receiver that needs the id after the call
// must copy it.
bool RaiseGlobalIdUpdated(const char* newGlobalId) {
    LibraryState& state = Library();
    GlobalIdUpdatedReceiver receiver;
    {
        std::lock_guard guard(state.lock);
        receiver = state.onGlobalIdUpdated;
    }
    if (receiver) receiver(newGlobalId, nullptr);
    return receiver != nullptr;
}

}  // namespace quillbysdk

}  // namespace engine
