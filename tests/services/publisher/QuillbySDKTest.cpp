/*
 * Covers the game's wrapper around the native publisher library: start-up, the hand-over of
 * callbacks to the main thread, the byte layout of the records passed across, and the freeing of
 * native memory. Callbacks raised on worker threads are queued in a dispatcher that initialize
 * creates, and they run when the main thread steps a frame. For that reason the tests initialize
 * first, join their threads, step, and only then look at results. Several tests end by checking
 * that no native block is left alive.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "GameTestFixture.h"
#include "TestSupport.h"
#include "engine/Log.h"
#include "engine/OutsideServices.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "services/publisher/AppEvent.h"
#include "services/publisher/Config.h"
#include "services/publisher/LibWrapperHelper.h"
#include "services/publisher/NativeTables.h"
#include "services/publisher/PromotionEvent.h"
#include "services/publisher/QuillbySDK.h"

namespace {

namespace sdk = engine::quillbysdk;
using qbsdk::LibWrapperHelper;
using qbsdk::QuillbySDK;

constexpr float kFrame = 1.0f / 60.0f;

class QuillbySDKTest : public GameTestFixture {};

// Copies the pointer out byte by byte because the record is packed: offsets such as 26 are not
// aligned for a pointer, and reading through a cast pointer there would be undefined behaviour.
const void* PointerAt(const uint8_t* record, size_t offset) {
    const void* pointer;
    std::memcpy(&pointer, record + offset, sizeof pointer);
    return pointer;
}

}  // namespace

TEST_F(QuillbySDKTest, TellsItsVersion) {
    int major = 0, minor = 0, patch = 0, build = 0;
    QuillbySDK::getVersion(major, minor, patch, build);
    // The build number, 6, is left out of the short text and appears only in the verbose one.
    EXPECT_EQ(std::vector<int>({major, minor, patch, build}), std::vector<int>({5, 0, 1, 6}));
    EXPECT_EQ(QuillbySDK::getVersionString(), "5.0.1");
    EXPECT_EQ(QuillbySDK::getVersionVerboseString(), "Quillby SDK v5.0.1 (build 6)");
}

TEST_F(QuillbySDKTest, ACallbackBeforeInitializeIsDroppedWithAWarning) {
    engine::LogCapture log;
    bool ran = false;
    // The action is dropped, not kept for later. The two frames after it would reveal a late run.
    QuillbySDK::dispatch([&] { ran = true; });
    runtime->StepFrames(2, kFrame);
    EXPECT_FALSE(ran);
    EXPECT_EQ(
        log.Count(engine::LogType::Warning,
                  "QBSDK: [quillbysdk] Dispatcher instance is null. This action will not be dispatched. "
                  "Ensure 'QuillbySDK.initialize()' method is called first"),
        1);
}

TEST_F(QuillbySDKTest, CallbacksFromWorkerThreadsRunAtTheNextDrainInOrderAndSurviveSceneLoads) {
    auto& scenes = runtime->Scenes();
    // A single empty scene is enough here: loading index 0 again later replaces the running scene,
    // which is what the dispatcher has to survive.
    scenes.SetBuildList({"Scenes/Empty"});
    scenes.RegisterBuilder("Scenes/Empty", [](engine::Scene&) {});
    scenes.LoadScene(0);
    QuillbySDK::initialize(qbsdk::Config{});
    QuillbySDK::Dispatcher* dispatcher = QuillbySDK::dispatcher();
    ASSERT_NE(dispatcher, nullptr);
    QuillbySDK::initialize(qbsdk::Config{});
    EXPECT_EQ(QuillbySDK::dispatcher(), dispatcher) << "a second start reuses the dispatcher";

    std::vector<std::string> ran;
    // Each thread is joined before the next one starts. That fixes the queue order, so the
    // expected sequence does not depend on scheduling.
    std::thread first([&] { QuillbySDK::dispatch([&] { ran.push_back("first"); }); });
    first.join();
    std::thread second([&] {
        QuillbySDK::dispatch([&] {
            ran.push_back("second");
            // Dispatched while the queue is being drained. One step must run this action too,
            // after the ones queued before it.
            QuillbySDK::dispatch([&] { ran.push_back("nested"); });
        });
    });
    second.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs off the main thread";
    runtime->Step(kFrame);
    EXPECT_EQ(ran, std::vector<std::string>({"first", "second", "nested"}));

    scenes.LoadScene(0);
    runtime->Step(kFrame);
    // An assert, because the dispatch below makes sense only if the dispatcher outlived the scene
    // load.
    ASSERT_TRUE(engine::IsAlive(dispatcher));
    QuillbySDK::dispatch([&] { ran.push_back("after load"); });
    runtime->Step(kFrame);
    EXPECT_EQ(ran.back(), "after load");
}

TEST_F(QuillbySDKTest, TheConfigurationRecordHoldsReceiversOnlyForTheListenersSet) {
    qbsdk::Config config;
    config.debugMode = true;
    config.logLevel = qbsdk::LogLevel::Error;
    config.ios.skAdNetworkIds = {"a", "b"};
    config.onConsentFlowFinished = [](qbsdk::ResultCode) {};
    config.onGlobalIdUpdated = [](const std::string&) {};
    // The caller owns the returned record and must hand it to _destroyCConfigPtr, which brings the
    // count of live native blocks back to 0.
    uint8_t* record = LibWrapperHelper::_createCConfigPtr(config);
    // With 8-byte pointers the size adds up as 26 + 10 * 8 = 106: the two single bytes at 24 and
    // 25 are followed by ten pointer slots from offset 26 to 98. The debug flag is at 24 and the
    // log level at 25.
    EXPECT_EQ(LibWrapperHelper::kConfigRecordSize, 106u);
    EXPECT_EQ(record[24], 1);
    EXPECT_EQ(record[25], 2);
    EXPECT_EQ(PointerAt(record, 26), nullptr);
    // Consent and global id are the two listeners set above, so only the slots at 42 and 74 hold a
    // receiver. The other eight must be null, which tells the native side that nobody listens.
    EXPECT_EQ(PointerAt(record, 42),
              reinterpret_cast<const void*>(&LibWrapperHelper::_internalCOnConsentFlowFinished));
    EXPECT_EQ(PointerAt(record, 58), nullptr);
    EXPECT_EQ(PointerAt(record, 74),
              reinterpret_cast<const void*>(&LibWrapperHelper::_internalCOnGlobalIdUpdated));
    for (size_t offset : {34u, 50u, 66u, 82u, 90u, 98u})
        EXPECT_EQ(PointerAt(record, offset), nullptr) << offset;
    LibWrapperHelper::_destroyCConfigPtr(record);
    EXPECT_EQ(LibWrapperHelper::LiveNativeBlocks(), 0);
}

TEST_F(QuillbySDKTest, TheRecordIsFreedWhenTheStartUpCallThrows) {
    // With the entry point hidden the native call throws, and the exception reaches the caller of
    // initialize. The record built for the call must be freed on that path as well.
    sdk::SetEntryPointHidden("QuillbySDK_initialize", true);
    qbsdk::Config config;
    config.ads.testDeviceIds = {"device"};
    EXPECT_EQ(MessageOf([&] { QuillbySDK::initialize(config); }),
              "Entry point 'QuillbySDK_initialize' not found in quillbysdk");
    EXPECT_EQ(LibWrapperHelper::LiveNativeBlocks(), 0);
    // The dispatcher is created before the native call, so it exists even though the start-up
    // failed.
    EXPECT_NE(QuillbySDK::dispatcher(), nullptr);
}

TEST_F(QuillbySDKTest, ThePromotionRecordIsPackedInElevenBytes) {
    uint8_t record[LibWrapperHelper::kPromotionRecordSize] = {};
    LibWrapperHelper::_writePromotionRecord(
        qbsdk::PromotionEvent::LevelEndLost(Level(0x01020304, 7, LevelType::Challenge)), record);
    // The layout is 1 + 1 + 4 + 4 + 1 = 11 bytes without padding. Two bytes carry the event and
    // its level status, then come two 32-bit numbers with the lowest byte first, so 0x01020304 is
    // stored as 04 03 02 01 and 7 as 07 00 00 00. The last byte is the level type.
    EXPECT_EQ(std::vector<uint8_t>(record, record + 11),
              std::vector<uint8_t>({4, 2, 0x04, 0x03, 0x02, 0x01, 7, 0, 0, 0, 3}));
    // An event that has no level still fills these fields, with an unknown status and the level
    // 0_0_unknown.
    const qbsdk::PromotionEvent alone = qbsdk::PromotionEvent::MainMenu();
    EXPECT_EQ(alone.status, qbsdk::PromotionEvent::LevelStatus::Unknown);
    EXPECT_EQ(alone.level.ToString(), "0_0_unknown");
}

TEST_F(QuillbySDKTest, LevelTextsAndAppEventParameters) {
    EXPECT_EQ(Level(2, 3, LevelType::Story).ToString(), "2_3_story");
    // A type value outside the enumeration is written as "unknown" and does not fail.
    EXPECT_EQ(Level(1, 4, static_cast<LevelType>(9)).ToString(), "1_4_unknown");

    const qbsdk::AppEvent completed = qbsdk::AppEvent::LevelCompleted(Level(1, 2, LevelType::Story), 3, true);
    EXPECT_EQ(completed.name(), "levelCompleted");
    EXPECT_EQ(completed.parameters().entries(),
              qbsdk::KeyValueMap::Entries({{"level", "1_2_story"}, {"stars", "3"}, {"mouse", "true"}}));
    EXPECT_EQ(qbsdk::AppEvent::SocialPageLogin().name(), "socialPageLogin");

    QuillbySDK::initialize(qbsdk::Config{});
    qbsdk::AppEventTracker::trackEvent(completed);
    qbsdk::AppEventTracker::trackEvent(qbsdk::AppEvent::TutorialStarted());
    const auto& tracked = sdk::TrackedEvents();
    ASSERT_EQ(tracked.size(), 2u);
    EXPECT_EQ(tracked[0].parameters, completed.parameters().entries());
    // An event without parameters passes no array at all, with a count of 0, instead of an empty
    // array.
    EXPECT_FALSE(tracked[1].hadArray);
    EXPECT_EQ(tracked[1].count, 0u);
    EXPECT_EQ(LibWrapperHelper::LiveNativeBlocks(), 0);
}

TEST_F(QuillbySDKTest, ASecondEnforceReplacesTheFirstCloseCallback) {
    QuillbySDK::initialize(qbsdk::Config{});
    // Success keeps a close callback pending, which gives the second request something to replace.
    sdk::SetEnforceAnswer(1);
    std::vector<int> closed;
    EXPECT_EQ(qbsdk::Promotion::enforce(qbsdk::PromotionEvent::MainMenu(), [&] { closed.push_back(1); }),
              qbsdk::ResultCode::Success);
    EXPECT_EQ(qbsdk::Promotion::enforce(qbsdk::PromotionEvent::MapScene(), [&] { closed.push_back(2); }),
              qbsdk::ResultCode::Success);
    // One close arrives for two successful requests. Only the callback of the later request runs;
    // the first is discarded without being called.
    std::thread([] { sdk::ClosePromotion(); }).join();
    runtime->Step(kFrame);
    EXPECT_EQ(closed, std::vector<int>({2}));
    EXPECT_EQ(LibWrapperHelper::LiveNativeBlocks(), 0);
}

TEST_F(QuillbySDKTest, OneShotListenersRunAtMostOnceAndMessagesEveryTime) {
    int consent = 0, initialized = 0;
    std::vector<std::string> messages;
    std::vector<qbsdk::ResultCode> codes;
    qbsdk::Config config;
    config.onConsentFlowFinished = [&](qbsdk::ResultCode code) {
        ++consent;
        codes.push_back(code);
    };
    config.onInitialized = [&] { ++initialized; };
    config.onMessageLogged = [&](qbsdk::LogLevel, const std::string& tag, const std::string& message) {
        messages.push_back(tag + ":" + message);
    };
    QuillbySDK::initialize(config);
    // The listeners are raised on a worker thread but run during the step below on the main
    // thread, so the plain counters need no lock.
    std::thread([] {
        // The first raise uses up the one-shot listener even though its code is not a known one.
        // The valid code 1 that follows is dropped, so codes holds just Unknown.
        sdk::RaiseConsentFlowFinished(77);
        sdk::RaiseConsentFlowFinished(1);
        sdk::RaiseInitialized();
        sdk::RaiseInitialized();
        sdk::RaiseMessageLogged(2, "tag", "one");
        // A null tag arrives as an empty string. The two message bytes are not valid UTF-8 and
        // must come through unchanged.
        sdk::RaiseMessageLogged(2, nullptr, "\xff\xfe");
    }).join();
    runtime->Step(kFrame);
    EXPECT_EQ(consent, 1);
    EXPECT_EQ(codes, std::vector<qbsdk::ResultCode>({qbsdk::ResultCode::Unknown}))
        << "a byte outside the enumeration is Unknown";
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(messages, std::vector<std::string>({"tag:one", ":\xff\xfe"}));
}

TEST_F(QuillbySDKTest, TheStandInAnswersAsAnSDKWithoutPromotions) {
    // The same request gives two different answers: NotInitialized before the start,
    // PromotionNotAvailable after it.
    EXPECT_EQ(qbsdk::Promotion::enforce(qbsdk::PromotionEvent::MainMenu()),
              qbsdk::ResultCode::NotInitialized);
    QuillbySDK::initialize(qbsdk::Config{});
    EXPECT_EQ(qbsdk::Promotion::enforce(qbsdk::PromotionEvent::MainMenu()),
              qbsdk::ResultCode::PromotionNotAvailable);
    EXPECT_FALSE(QuillbySDK::closeActiveWebView());
    // No remote values are set, so each getter returns the fallback passed to it.
    EXPECT_EQ(qbsdk::RemoteConfig::getStringValue("key", "fallback"), "fallback");
    EXPECT_EQ(qbsdk::RemoteConfig::getLongValue("key", 42), 42);
    EXPECT_TRUE(qbsdk::RemoteConfig::getBooleanValue("key", true));
    EXPECT_EQ(qbsdk::Types::toHumanReadable(qbsdk::ResultCode::PromotionNotAvailable),
              "PromotionNotAvailable");
}
