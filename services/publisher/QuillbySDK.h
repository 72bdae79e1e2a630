#pragma once
#include <deque>
#include <functional>
#include <mutex>
#include <string>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace qbsdk {

struct Config;

// Runs the actions that the publisher library's threads hand over, on the main thread, once per frame.
// The queue is guarded by one re-entrant lock: an action that dispatches again during the drain queues
// an entry that runs in the same drain.
class QuillbySDKDispatcher : public engine::Component {
public:
    ENGINE_TYPE(QuillbySDKDispatcher, engine::Component)

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

    // Callable from any thread.
    void enqueueAction(std::function<void()> action);
    // A routine whose first step runs the action and whose second, a frame later, ends it.
    static engine::Routine _toRoutine(std::function<void()> action);

private:
    std::recursive_mutex _lock;
    std::deque<std::function<void()>> _queue;
};

// The static facade of the publisher SDK layer.
class QuillbySDK {
public:
    using Dispatcher = QuillbySDKDispatcher;

    static constexpr int kVersionMajor = 5;
    static constexpr int kVersionMinor = 0;
    static constexpr int kVersionPatch = 1;
    static constexpr int kVersionBuild = 6;
    static constexpr const char* kVersionString = "5.0.1";
    static constexpr const char* kVersionVerboseString = "Quillby SDK v5.0.1 (build 6)";

    // Starts the SDK with the configuration: makes the dispatcher (once), writes the native record,
    // calls the library and frees the record, also when the call throws (the exception goes on).
    static void initialize(const Config& config);
    static void getVersion(int& major, int& minor, int& patch, int& build);
    static std::string getVersionString() { return kVersionString; }
    static std::string getVersionVerboseString() { return kVersionVerboseString; }
    static bool closeActiveWebView();
    // Runs the action on the main thread at the dispatcher's next frame; callable from any thread. Before
    // the first initialize there is no dispatcher: the action is dropped with a warning.
    static void dispatch(std::function<void()> action);
    // The dispatcher, none before the first initialize.
    static Dispatcher* dispatcher();

    // The game's one start-up of its publisher services: at the first need, never when the build
    // configuration disables SDKs. SDK messages go to the game's own log.
    static void StartForGame();

private:
    static void _internalInitialize(const Config& config);
    static void initializeDispatcher();
};

}  // namespace qbsdk
