/*
 * Starts the publisher library and carries actions from its threads to the main thread.
 * StartForGame builds the game's settings and calls initialize, which makes the dispatcher before
 * it enters the library. From then on dispatch finds the dispatcher through one atomic pointer and
 * queues the action, and OnFrame drains the queue.
 */
#include "services/publisher/QuillbySDK.h"

#include <atomic>

#include "app/data/Config.h"
#include "engine/LogCheck.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "services/publisher/Config.h"
#include "services/publisher/LibWrapperHelper.h"

namespace qbsdk {

namespace {

// Read by the library's threads, so kept outside the runtime's own tables (which the main thread may grow
// meanwhile): set by the first initialize of a runtime, cleared when the dispatcher goes with it.
std::atomic<QuillbySDKDispatcher*> liveDispatcher{nullptr};

struct SDKState {
    bool startedForGame = false;
};

SDKState& State() {
    return engine::RuntimeLocal<SDKState>::Get();
}

}  // namespace

void QuillbySDKDispatcher::OnCreated() {
    GetSceneObject()->KeepAcrossLoads();
}

void QuillbySDKDispatcher::OnDestroyed() {
    // compare_exchange_strong writes to its first argument on failure, hence the local copy. The
    // pointer is cleared only if it still names this dispatcher; a different one stays in place.
    QuillbySDKDispatcher* self = this;
    liveDispatcher.compare_exchange_strong(self, nullptr);
}

void QuillbySDKDispatcher::enqueueAction(std::function<void()> action) {
    std::lock_guard guard(_lock);
    // The entry holds the action and starts it as a routine when drained. Capturing this is sound
    // because the queue is a member and goes with the dispatcher; mutable lets the action be moved
    // on, not copied.
    _queue.push_back(
        [this, action = std::move(action)]() mutable { StartRoutine(_toRoutine(std::move(action))); });
}

engine::Routine QuillbySDKDispatcher::_toRoutine(std::function<void()> action) {
    action();
    co_await engine::WaitForNextFrame{};
}

void QuillbySDKDispatcher::OnFrame() {
    // Held for the whole drain, so a thread that enqueues meanwhile waits until the drain is over.
    std::lock_guard guard(_lock);
    while (!_queue.empty()) {
        // Taken off first: an entry that throws is not run again, and those behind it wait for the next
        // frame.
        std::function<void()> entry = std::move(_queue.front());
        _queue.pop_front();
        entry();
    }
}

void QuillbySDK::initialize(const Config& config) {
    _internalInitialize(config);
}

void QuillbySDK::_internalInitialize(const Config& config) {
    // Must come first, so that a dispatch made during the library call already finds a dispatcher.
    initializeDispatcher();
    uint8_t* record = LibWrapperHelper::_createCConfigPtr(config);
    try {
        LibWrapperHelper::EntryPoint<void (*)(const uint8_t*)>("QuillbySDK_initialize")(record);
    } catch (...) {
        LibWrapperHelper::_destroyCConfigPtr(record);
        throw;
    }
    LibWrapperHelper::_destroyCConfigPtr(record);
}

void QuillbySDK::initializeDispatcher() {
    if (liveDispatcher.load()) return;
    engine::SceneObject* object = engine::SceneObject::Create("QuillbySDK.Dispatcher");
    liveDispatcher.store(object->AddComponent<QuillbySDKDispatcher>());
}

void QuillbySDK::getVersion(int& major, int& minor, int& patch, int& build) {
    major = kVersionMajor;
    minor = kVersionMinor;
    patch = kVersionPatch;
    build = kVersionBuild;
}

bool QuillbySDK::closeActiveWebView() {
    return LibWrapperHelper::EntryPoint<uint8_t (*)()>("QuillbySDK_closeActiveWebView")() != 0;
}

void QuillbySDK::dispatch(std::function<void()> action) {
    QuillbySDKDispatcher* dispatcher = liveDispatcher.load();
    ENGINE_WARN_IF(
        !dispatcher,
        "QBSDK: [quillbysdk] Dispatcher instance is null. This action will not be dispatched. Ensure "
        "'QuillbySDK.initialize()' method is called first");
    dispatcher->enqueueAction(std::move(action));
}

QuillbySDK::Dispatcher* QuillbySDK::dispatcher() {
    return liveDispatcher.load();
}

void QuillbySDK::StartForGame() {
    SDKState& state = State();
    if (state.startedForGame) return;
    // Leaves the flag unset, so the setting is looked at again on the next call. With no build
    // configuration present the start goes ahead.
    if (const ::Config* config = ::Config::Existing(); config && config->isDisableSDKs) return;
    // Set before the start: if initialize throws, that caller gets the exception and later calls
    // return at once without a second try.
    state.startedForGame = true;
    Config config;
    config.debugMode = false;
    config.logLevel = LogLevel::Error;
    // The level is logged as its number: an Error message reads "QBSDK: [tag] (2) message".
    config.onMessageLogged = [](LogLevel level, const std::string& tag, const std::string& message) {
        engine::Debug::Log("QBSDK: [" + tag + "] (" + std::to_string(static_cast<int>(level)) + ") " +
                           message);
    };
    initialize(config);
}

}  // namespace qbsdk
