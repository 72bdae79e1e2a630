/*
 * Checks when the game start asks for its first loading screen and which target it starts once
 * that screen opens. The first fixture counts frames on a bare runtime with a hand-made manifest;
 * the second uses the level fixture and its recorded events.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GameTestFixture.h"
#include "app/GameStart.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "framework/PlayerData.h"
#include "level/LevelTestFixture.h"

namespace {

class GameStartFrames : public GameTestFixture {
protected:
    // The frame in which the game start, made now, asks for its first location's loading screen.
    long long FrameOfFirstRequest() {
        // The manifest and its first location go in before GameStart is created, which takes its
        // target from them. After a Restart they have to be added again, as the resources belong
        // to the runtime.
        auto* manifest = static_cast<LevelsManifest*>(
            runtime->GetResources().Add("LevelsManifest", std::make_unique<LevelsManifest>()));
        manifest->firstLocation = static_cast<Location*>(
            runtime->GetResources().Add("Locations/Map", std::make_unique<Location>()));
        long long requestedAt = -1;
        KTN::GameEventSystem::Events().requestOpenLoadingScreen.AddListener(
            KTN::Listener::Of([&requestedAt] {
                // Only the first request counts; -1 marks that none has come yet.
                if (requestedAt < 0) requestedAt = engine::Time::FrameCount();
            }),
            &requestedAt);
        const long long created = engine::Time::FrameCount();
        engine::SceneObject::Create("GameStart")->AddComponent<GameStart>();
        runtime->StepFrames(5, 0.1f);
        // The listener writes to a local variable, so it is removed, by the owner key it was added
        // with, before the method returns.
        KTN::GameEventSystem::UnregisterFromAllEvents(&requestedAt);
        EXPECT_EQ(GameStart::Instance()->locationToStart.Get(), manifest->firstLocation);
        return requestedAt - created;
    }
};

class GameStartTargets : public LevelFixture {};

}  // namespace

TEST_F(GameStartFrames, FirstLocationAfterOneFrameOrTwoOnAProfileThatNeverStartedTheIntro) {
    EXPECT_EQ(FrameOfFirstRequest(), 3) << "first frame, one frame, one more frame";
    Restart();
    // Saved after Restart and before GameStart is made, so the start finds the intro marked as
    // begun and waits one frame less: 2 instead of 3.
    KTN::PlayerData::SaveInt(GameStart::STARTED_INTRO_KEY, 1);
    EXPECT_EQ(FrameOfFirstRequest(), 2);
}

TEST_F(GameStartTargets, OnlyTheLastTargetStartsWhenTheScreenOpens) {
    Record("startingLocationLoad", Events().startingLocationLoad);
    Record("levelLoaded", Events().levelLoaded);
    GameStart::StartLevel(Lobby(), 1);
    // Asked for before the screen has opened, so it replaces the level target above.
    GameStart::StartLocation(LevelsManifest::Instance()->locations[0]);
    ASSERT_TRUE(StepUntil([this] { return Count("startingLocationLoad") == 1; }));
    // Ten more frames give a leftover level load time to show up in the recorded names.
    runtime->StepFrames(10, 0.1f);
    EXPECT_EQ(Names(), std::vector<std::string>{"startingLocationLoad"});
    EXPECT_EQ(GameStart::Instance()->GetStartedLocation(), LevelsManifest::Instance()->locations[0]);
    EXPECT_EQ(GameStart::Instance()->locationToStart.Get(), nullptr);

    Events().loadingScreenOpened.Invoke();  // nothing waits: ignored
    runtime->StepFrames(3, 0.1f);
    EXPECT_EQ(Count("startingLocationLoad"), 1);
}
