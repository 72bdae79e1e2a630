/*
 * Checks how the promotion wrapper turns moments of the game into requests to the publisher SDK
 * and gives control back to the caller. A request can be run as a routine on a host component or
 * made with a callback; both end at once when no promotion is shown, and the routine otherwise
 * waits for the close. The tests choose the SDK's answer or hide one of its entry points
 * beforehand, then compare the recorded publisher lines, whose order shows the order of the calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "GameTestFixture.h"
#include "app/data/Config.h"
#include "engine/Log.h"
#include "engine/OutsideServices.h"
#include "engine/SceneObject.h"
#include "level/LevelFinishedEventData.h"
#include "services/QuillbyPromotionWrapper.h"
#include "services/publisher/QuillbyEvents.h"

namespace {

namespace sdk = engine::quillbysdk;
constexpr float kFrame = 1.0f / 60.0f;

// Has no behaviour of its own; it gives the tests a component on which to start routines.
struct Host : engine::Component {};

class QuillbyPromotionWrapperTest : public GameTestFixture {
protected:
    Host* host = nullptr;
    void SetUp() override {
        GameTestFixture::SetUp();
        host = engine::SceneObject::Create("Host")->AddComponent<Host>();
    }
};

// The outcome follows from the stars: 0 stars is a lost level, more is a won one. The level is the
// one that appears as 1_4_story in the publisher lines.
LevelFinishedEventData LevelData(int stars) {
    LevelFinishedEventData data;
    data.level = Level(1, 4, LevelType::Story);
    data.stars = stars;
    data.won = stars > 0;
    return data;
}

// Keeps only lines that begin with "publisher"; rfind with position 0 can match nowhere but at the
// start. Other services' lines are left out of the comparisons this way.
std::vector<std::string> PublisherLines() {
    std::vector<std::string> lines;
    for (const std::string& line : engine::ServicesLog::Lines())
        if (line.rfind("publisher", 0) == 0) lines.push_back(line);
    return lines;
}

}  // namespace

TEST_F(QuillbyPromotionWrapperTest, AnUnshownPromotionEndsTheWaitAtOnceAShownOneWhenItCloses) {
    engine::RoutineHandle unshown = host->StartRoutine(QuillbyPromotionWrapper::OnMainMenu());
    EXPECT_FALSE(unshown.IsRunning()) << "PromotionNotAvailable answers inside the call";

    // Answer 1 is Success, meaning a promotion is on screen, so the routine has to wait for its
    // close.
    sdk::SetEnforceAnswer(1);
    engine::RoutineHandle shown = host->StartRoutine(QuillbyPromotionWrapper::OnGameEndPreCredits());
    runtime->StepFrames(5, kFrame);
    EXPECT_TRUE(shown.IsRunning());
    // The close comes from a worker thread, and the join makes sure it has been raised before the
    // frames that must end the wait.
    std::thread([] { EXPECT_TRUE(sdk::ClosePromotion()); }).join();
    runtime->StepFrames(2, kFrame);
    EXPECT_FALSE(shown.IsRunning());
    // There is one initialize line for two requests: the first request starts the SDK and the
    // second finds it running.
    EXPECT_EQ(PublisherLines(), std::vector<std::string>({
                                    "publisher initialize debugMode=false logLevel=2",
                                    "publisher enforce MainMenu -> PromotionNotAvailable",
                                    "publisher enforce GameEndPreCredits -> Success",
                                }));
}

TEST_F(QuillbyPromotionWrapperTest, AResultByteOutsideTheListIsUnknownAndShowsNothing) {
    // 77 matches no known result. It must count as "nothing shown", or the routine would wait for
    // a close that never comes.
    sdk::SetEnforceAnswer(77);
    engine::RoutineHandle request = host->StartRoutine(QuillbyPromotionWrapper::OnMainMenu());
    EXPECT_FALSE(request.IsRunning());
    EXPECT_FALSE(sdk::ClosePromotion()) << "no close is pending";
    EXPECT_EQ(PublisherLines().back(), "publisher enforce MainMenu -> Unknown");
}

TEST_F(QuillbyPromotionWrapperTest, ALevelEndAsksWonOrLostThenTracksLevelCompletedAfterTheAnswer) {
    for (int stars : {2, 0}) {
        Restart();
        // 99 is a value the callback cannot leave behind here, so a callback that never ran fails
        // the check against 0.
        size_t trackedAtAnswer = 99;
        QuillbyPromotionWrapper::OnLevelFinished(LevelData(stars),
                                                 [&] { trackedAtAnswer = sdk::TrackedEvents().size(); });
        EXPECT_EQ(trackedAtAnswer, 0u) << "the caller's callback comes before the app event";
        const std::string status = stars > 0 ? "Won" : "Lost";
        EXPECT_EQ(PublisherLines(),
                  std::vector<std::string>({
                      "publisher initialize debugMode=false logLevel=2",
                      "publisher enforce EndOfLevel " + status + " 1_4_story -> PromotionNotAvailable",
                      "publisher trackEvent levelCompleted level=1_4_story stars=" + std::to_string(stars) +
                          " mouse=false",
                  }));
    }
}

TEST_F(QuillbyPromotionWrapperTest, NoStartWithSDKsDisabledAndFailuresAreLoggedThenAnswered) {
    engine::SceneObject::Create("Config")->AddComponent<Config>()->isDisableSDKs = true;
    int answers = 0;
    // The request is still passed on without a start, and the SDK's NotInitialized answer ends it,
    // so the caller gets its callback.
    QuillbyPromotionWrapper::OnMainMenu([&] { ++answers; });
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(PublisherLines(), std::vector<std::string>({"publisher enforce MainMenu -> NotInitialized"}));

    Restart();
    engine::LogCapture log;
    // Each of the three calls below now fails at the promotion entry point, which gives the count
    // of 3. The failure is logged and the callback still runs; a null callback and a throwing one
    // are logged too and do not reach the game.
    sdk::SetEntryPointHidden("Promotion_Functions", true);
    QuillbyPromotionWrapper::OnLevelFinished(LevelData(1), [&] { ++answers; });
    EXPECT_EQ(answers, 2);
    QuillbyPromotionWrapper::OnGameEndPostCredits(nullptr);
    QuillbyPromotionWrapper::OnMainMenu([] { throw std::runtime_error("callback failed"); });
    EXPECT_EQ(log.Count(engine::LogType::Exception, "Promotion_Functions"), 3);
    EXPECT_EQ(log.Count(engine::LogType::Exception, "callback is missing"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Exception, "callback failed"), 1);
}

TEST_F(QuillbyPromotionWrapperTest, AFailedAppEventAfterTheHandOverDoesNotAnswerTwice) {
    // Only the tracking entry point is hidden, so the promotion request answers normally and the
    // failure comes after the callback has run. Handling that failure must not run the callback
    // again.
    sdk::SetEntryPointHidden("AppEventTracker_Functions", true);
    engine::LogCapture log;
    int answers = 0;
    QuillbyPromotionWrapper::OnLevelFinished(LevelData(3), [&] { ++answers; });
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(log.Count(engine::LogType::Exception, "AppEventTracker_Functions"), 1);
}

TEST_F(QuillbyPromotionWrapperTest, TheDebugHandlerAnswersAtOnceWithOneLineEach) {
    engine::SceneObject::Create("Config")->AddComponent<Config>()->EnableDebugLogging = true;
    engine::LogCapture log;
    // This handler answers without touching the SDK, as the empty publisher lines at the end show.
    // It also accepts null level data.
    QuillbyEventsDebug handler;
    int answers = 0;
    auto answer = [&] { ++answers; };
    handler.OnMainMenu(answer);
    handler.OnLevelFinished(nullptr, answer);
    handler.OnGameEndPreCredits(answer);
    handler.OnGameEndPostCredits(answer);
    EXPECT_EQ(answers, 4);
    std::vector<std::string> lines;
    for (const engine::LogLine& line : log.Lines()) lines.push_back(line.message);
    EXPECT_EQ(lines, std::vector<std::string>(
                         {"OnMainMenu", "OnLevelFinished", "OnGameEndPreCredits", "OnGameEndPostCredits"}));
    EXPECT_TRUE(PublisherLines().empty());
}
