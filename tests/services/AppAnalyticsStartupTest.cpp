/*
 * Checks two startup components that are added to an inactive object and do their work once it is
 * switched on. The first asks the analytics client for its dependencies and logs a failed answer;
 * the second listens for attribution unless the config disables SDKs. Each case restarts the
 * fixture, so the expected requests and log lines are counted per case.
 */
#include <gtest/gtest.h>

#include "GameTestFixture.h"
#include "app/data/Config.h"
#include "engine/Log.h"
#include "engine/OutsideServices.h"
#include "engine/SceneObject.h"
#include "services/AppAnalyticsStartup.h"
#include "services/AttributionManager.h"

namespace {
class AppAnalyticsStartupTest : public GameTestFixture {};
}  // namespace

TEST_F(AppAnalyticsStartupTest, SwitchedOnItChecksTheClientOnceAndReportsAFailedCheck) {
    using Status = engine::AnalyticsClient::DependencyStatus;
    for (Status answer : {Status::Available, Status::Unavailable}) {
        Restart();
        engine::AnalyticsClient::SetDependencyAnswer(answer);
        auto* object = engine::SceneObject::Create("Analytics");
        // Switching the object off before adding the component keeps the component from starting
        // during the frames below.
        object->SetActive(false);
        object->AddComponent<AppAnalyticsStartup>();
        runtime->StepFrames(3, 0.02f);
        EXPECT_TRUE(engine::AnalyticsClient::Received().empty())
            << "nothing before the splash switches it on";

        engine::LogCapture log;
        object->SetActive(true);
        runtime->StepFrames(3, 0.02f);
        // Three frames and still a single request: the check is not repeated each frame, even when
        // the answer is Unavailable.
        EXPECT_EQ(engine::AnalyticsClient::Received(), std::vector<std::string>{"CheckAndFixDependencies"});
        EXPECT_EQ(engine::AnalyticsClient::IsReady(), answer == Status::Available);
        EXPECT_EQ(log.Count(engine::LogType::Error, "analytics dependencies"),
                  answer == Status::Available ? 0 : 1);
    }
}

TEST_F(AppAnalyticsStartupTest, AttributionRegistersNothingInAnEditionWithoutSDKs) {
    for (bool disabled : {false, true}) {
        Restart();
        auto* config = engine::SceneObject::Create("Config")->AddComponent<Config>();
        // The config must be filled in before the attribution object becomes active, as the
        // listening state is read right after that, without a frame.
        config->isDisableSDKs = disabled;
        config->EnableDebugLogging = true;
        engine::LogCapture log;
        auto* object = engine::SceneObject::Create("Attribution");
        object->SetActive(false);
        auto* attribution = object->AddComponent<AttributionManager>();
        object->SetActive(true);
        EXPECT_EQ(attribution->IsListening(), !disabled);
        EXPECT_EQ(log.Count(engine::LogType::Log, "SDKs are disabled"), disabled ? 1 : 0);
    }
}
