/*
 * Follows the achievements tracker from its first failed request to its single creation. The
 * tracker can be had only once its directory is registered as a resource, and making it sends one
 * sign-in request unless the config disables SDKs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GameTestFixture.h"
#include "TestSupport.h"
#include "app/data/Config.h"
#include "engine/OutsideServices.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "meta/achievements/AchievementsDirectory.h"
#include "meta/achievements/AchievementsTracker.h"

namespace {
class AchievementsTrackerTest : public GameTestFixture {};
}  // namespace

TEST_F(AchievementsTrackerTest, MadeOnceFromItsDirectoryAndSignsInOnce) {
    // This call has to come before the directory is added. It must leave neither an instance nor a
    // sign-in request behind, so that the later call can still make the tracker.
    EXPECT_EQ(MessageOf([] { Achievements::AchievementsTracker::GetInstance(); }),
              "No Achievement directory found");
    EXPECT_FALSE(Achievements::AchievementsTracker::Exists());
    EXPECT_EQ(engine::GameServices::SignInRequests(), 0);

    auto* directory = runtime->GetResources().Add("Parameters/AchievementsDirectory",
                                                  std::make_unique<Achievements::AchievementsDirectory>());
    Achievements::AchievementsTracker& tracker = Achievements::AchievementsTracker::GetInstance();
    EXPECT_EQ(tracker.directory, directory);
    EXPECT_EQ(&Achievements::AchievementsTracker::GetInstance(), &tracker);
    // GetInstance has succeeded twice by now, so a count of 1 ties the request to creation and not
    // to access.
    EXPECT_EQ(engine::GameServices::SignInRequests(), 1);
}

TEST_F(AchievementsTrackerTest, NoSignInWhenTheEditionDisablesSDKs) {
    // Set before GetInstance, because the request is sent while the tracker is made.
    engine::SceneObject::Create("Config")->AddComponent<Config>()->isDisableSDKs = true;
    runtime->GetResources().Add("Parameters/AchievementsDirectory",
                                std::make_unique<Achievements::AchievementsDirectory>());
    Achievements::AchievementsTracker::GetInstance();
    EXPECT_EQ(engine::GameServices::SignInRequests(), 0);
}
