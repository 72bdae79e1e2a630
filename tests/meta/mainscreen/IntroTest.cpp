/*
 * Plays the world map's intro on a first and on a later visit and looks at what is on screen along
 * the way. The stored key chooses between the video and the final camera framing; after the video
 * either a loading screen is requested or the map appears. Each test sets the stored and global
 * state first, then calls Intro(), which activates the component, and then steps time.
 */
#include <gtest/gtest.h>

#include "app/data/GameStartHook.h"
#include "app/shell/GameStart.h"
#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/Text.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/PlayerData.h"
#include "level/LevelTestFixture.h"
#include "meta/mainscreen/IntroAnimationController.h"
#include "story/AnimaticEvent.h"
#include "story/TestAnimaticPlayer.h"

namespace {

using engine::SceneObject;

// The world map's intro over the level fixture: the game's animatic player with a 1 s intro video, the node
// strip and interface groups, the blocker and the camera; `levelStarts` counts the loading screens asked for.
class IntroTest : public LevelFixture {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so both files exist before the
    // level fixture starts. The video file holds only placeholder text; the JSON beside it
    // supplies the length of 1 s.
    IntroTest() {
        WriteContent("StreamingAssets/Videos/Intro.mp4", "video");
        WriteContent("StreamingAssets/Videos/Intro.mp4.video.json", R"({"duration": 1})");
    }
    void SetUp() override {
        LevelFixture::SetUp();
        SceneObject* start = SceneObject::Create("PlayerHost");
        player = start->AddComponent<TestAnimaticPlayer>();
        player->subtitleText = SceneObject::Create("Subtitle")->AddComponent<engine::RichText>();
        player->animaticEventController = start->AddComponent<AnimaticEventController>();
        // Intro() hands the component no player, so the one made here is registered on the
        // GameStart singleton.
        GameStart::Instance()->test = player;
        auto block = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = block;
        events.requestOpenLoadingScreen.AddListener(KTN::Listener::Of([this] { ++levelStarts; }));
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to go before the fixture does; a later
        // event would otherwise call into a destroyed object.
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        LevelFixture::TearDown();
    }
    IntroAnimationController* Intro() {
        SceneObject* object = SceneObject::Create("Intro");
        // Activated only at the end of this method, once the path, groups, blocker and camera are
        // set, because the intro begins to run when it becomes active.
        object->SetActive(false);
        auto* intro = object->AddComponent<IntroAnimationController>();
        intro->introAnimaticPath = "Videos/Intro.mp4";
        intro->levelNodeGroup = SceneObject::Create("Nodes")->AddComponent<engine::CanvasGroup>();
        intro->hudGroup = SceneObject::Create("Hud")->AddComponent<engine::CanvasGroup>();
        intro->blackBlocker = SceneObject::Create("Blocker");
        intro->blackBlocker->SetActive(false);
        intro->animationCamera = SceneObject::Create("Camera")->AddComponent<engine::Camera>();
        intro->animationSkipCameraParams.position = {1.0f, 2.0f, -10.0f};
        intro->animationSkipCameraParams.orthographicSize = 7.5f;
        object->SetActive(true);
        return intro;
    }
    // Adding 0.5 before the cast rounds to the nearest frame. 2.3 / 0.1 can come out just below 23
    // in floats, and plain truncation would then run 22 frames.
    void Seconds(float seconds) { runtime->StepFrames(static_cast<int>(seconds / 0.1f + 0.5f), 0.1f); }
    // All three conditions count: a group that is active and opaque but takes no taps is not yet
    // in its final state.
    static bool Shown(const engine::Ref<engine::CanvasGroup>& group) {
        return group->GetSceneObject()->ActiveSelf() && group->alpha == 1.0f && group->blocksRaycasts;
    }

    TestAnimaticPlayer* player = nullptr;
    int levelStarts = 0;
};

TEST_F(IntroTest, TheFirstVisitPlaysTheVideoWithTheMapHiddenThenTheMusicAndTheFirstLevel) {
    // The level and the launch flag are set before the intro exists, since they decide what
    // follows the video. The next test sets neither and gets the map instead.
    GameStart::Instance()->firstGameplayLevel = Level(0);
    GameStartHook::FirstLaunch() = true;
    IntroAnimationController* intro = Intro();
    Seconds(0.3f);
    EXPECT_EQ(player->CurrentFile(), "Videos/Intro.mp4");
    EXPECT_FALSE(intro->levelNodeGroup->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(intro->hudGroup->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(intro->blackBlocker->ActiveSelf());
    // Checked at 0.3 s, while the 1 s video is still running, so leaving midway already counts as
    // a visit.
    EXPECT_EQ(KTN::PlayerData::LoadInt(IntroAnimationController::PlayedAnimaticKey, 0), 1);
    EXPECT_TRUE(IntroAnimationController::IsAnimationSkipping());
    EXPECT_EQ(levelStarts, 0);
    // The total is now 2.3 s, well past the video's end, so a count of exactly 1 also rules out a
    // repeated request.
    Seconds(2.0f);
    EXPECT_EQ(levelStarts, 1) << "the first level starts at the video's end";
    EXPECT_EQ(GameStart::Instance()->startLevelIndex, 0);
}

TEST_F(IntroTest, WhenNoLevelFollowsTheVideoTheMapIsShownInItsFinalLayout) {
    IntroAnimationController* intro = Intro();
    Seconds(2.3f);
    EXPECT_EQ(levelStarts, 0);
    EXPECT_FALSE(intro->blackBlocker->ActiveSelf());
    EXPECT_TRUE(Shown(intro->levelNodeGroup));
    EXPECT_TRUE(Shown(intro->hudGroup));
}

TEST_F(IntroTest, ALaterVisitGoesStraightToTheFinalFramingWithTheMusic) {
    // Has to be stored before Intro() activates the component, or the video would play as on a
    // first visit.
    KTN::PlayerData::SaveInt(IntroAnimationController::PlayedAnimaticKey, 1);
    IntroAnimationController* intro = Intro();
    Seconds(0.2f);
    EXPECT_EQ(player->CurrentFile(), "");
    EXPECT_EQ(intro->animationCamera->GetTransform()->GetPosition(), glm::vec3(1.0f, 2.0f, -10.0f));
    EXPECT_FLOAT_EQ(intro->animationCamera->orthographicSize, 7.5f);
    EXPECT_FALSE(intro->blackBlocker->ActiveSelf());
    EXPECT_EQ(levelStarts, 0);
}

}  // namespace
