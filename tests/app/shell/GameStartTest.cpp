/*
 * Checks how the game start chooses its first target, when it asks for the loading screen and what
 * it sets up on creation. GameStartFrames builds a manifest with one location and counts frames
 * until the first request, while GameStartTargets works on a level fixture whose game start
 * already exists. Targets are set through static calls or PlayGameIntro, wait in locationToStart
 * and are used up when the loading screen opens. The tests observe this through the shared event
 * system, so listeners that capture locals are removed before those locals go away.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GameTestFixture.h"
#include "app/shell/GameStart.h"
#include "engine/LogViewer.h"
#include "engine/OutsideServices.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "framework/PlayerData.h"
#include "level/LevelTestFixture.h"
#include "meta/achievements/AchievementsTracker.h"
#include "tools/CheatManager.h"

namespace {

// Uses the plain game fixture so that the test itself decides the frame in which GameStart is
// made; the count is relative to that frame.
class GameStartFrames : public GameTestFixture {
protected:
    // The frame in which the game start, made now, asks for its first location's loading screen.
    long long FrameOfFirstRequest(bool forceIntroTest = false) {
        // The manifest and its first location are registered before GameStart is made, because the
        // check at the end expects that very location as the waiting target.
        auto* manifest = static_cast<LevelsManifest*>(
            runtime->GetResources().Add("LevelsManifest", std::make_unique<LevelsManifest>()));
        manifest->firstLocation = static_cast<Location*>(
            runtime->GetResources().Add("Locations/Map", std::make_unique<Location>()));
        // Minus one means no request yet. If none comes, the function returns -1 - created, a
        // negative number that can't match an expected 2 or 3.
        long long requestedAt = -1;
        // The address of the local serves as the listener's owner key, which lets the single call
        // after the frames remove it. The lambda holds a reference to that local, so it must not
        // outlive this function.
        KTN::GameEventSystem::Events().requestOpenLoadingScreen.AddListener(
            KTN::Listener::Of([&requestedAt] {
                // Only the first request counts; a later one in the five frames leaves the
                // recorded frame alone.
                if (requestedAt < 0) requestedAt = engine::Time::FrameCount();
            }),
            &requestedAt);
        const long long created = engine::Time::FrameCount();
        // The switch is set after AddComponent has returned but before any frame runs, so it
        // affects the start only where it is read during the frames, not on creation.
        engine::SceneObject::Create("GameStart")->AddComponent<GameStart>()->forceIntroTest = forceIntroTest;
        // Five frames leave room past the longest expected wait of three, so a late request shows
        // up as a wrong number and not as a missing one.
        runtime->StepFrames(5, 0.1f);
        KTN::GameEventSystem::UnregisterFromAllEvents(&requestedAt);
        EXPECT_EQ(GameStart::Instance()->locationToStart.Get(), manifest->firstLocation);
        return requestedAt - created;
    }
};

class GameStartTargets : public LevelFixture {};

}  // namespace

// The wait depends on two inputs, the stored intro key and the scene's switch. With no key the
// request comes 3 frames after creation, with the key set to 1 it comes after 2, and with the key
// and the switch together it is 3 again.
TEST_F(GameStartFrames, FirstLocationAfterOneFrameOrTwoOnAProfileThatNeverStartedTheIntro) {
    EXPECT_EQ(FrameOfFirstRequest(), 3) << "first frame, one frame, one more frame";
    Restart();
    // The key has to be stored before the helper makes the game start, since the wait is decided
    // within the frames the helper steps.
    KTN::PlayerData::SaveInt(GameStart::STARTED_INTRO_KEY, 1);
    EXPECT_EQ(FrameOfFirstRequest(), 2);
    Restart();
    KTN::PlayerData::SaveInt(GameStart::STARTED_INTRO_KEY, 1);
    EXPECT_EQ(FrameOfFirstRequest(true), 3) << "the scene's switch waits as if no intro had started";
}

// Two targets are set in a row before any frame runs. The later call replaces the earlier, so the
// location starts and the level doesn't.
TEST_F(GameStartTargets, OnlyTheLastTargetStartsWhenTheScreenOpens) {
    Record("startingLocationLoad", Events().startingLocationLoad);
    // Recorded although it is never expected: if the level from the first call were started too,
    // its event would appear in Names() below.
    Record("levelLoaded", Events().levelLoaded);
    GameStart::StartLevel(Lobby(), 1);
    GameStart::StartLocation(LevelsManifest::Instance()->locations[0]);
    ASSERT_TRUE(StepUntil([this] { return Count("startingLocationLoad") == 1; }));
    // Ten more frames give a leftover target time to start before the list of events is compared.
    runtime->StepFrames(10, 0.1f);
    EXPECT_EQ(Names(), std::vector<std::string>{"startingLocationLoad"});
    EXPECT_EQ(GameStart::Instance()->GetStartedLocation(), LevelsManifest::Instance()->locations[0]);
    // The target is cleared once started. This is what makes the second loadingScreenOpened below
    // harmless.
    EXPECT_EQ(GameStart::Instance()->locationToStart.Get(), nullptr);

    Events().loadingScreenOpened.Invoke();  // nothing waits: ignored
    runtime->StepFrames(3, 0.1f);
    EXPECT_EQ(Count("startingLocationLoad"), 1);
}

// Covers what creation does once and what it must not repeat. The first checks look at the
// fixture's own game start, and the loop then makes two more with a log viewer template.
TEST_F(GameStartTargets, CreationRefreshesRemoteSettingsAndMakesTheLogViewerOnlyWhenNoneIsLoaded) {
    EXPECT_EQ(engine::RemoteSettings::RefreshRequests(), 1) << "the fixture's game start";
    EXPECT_TRUE(Achievements::AchievementsTracker::Exists());
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::SystemSetting);
#if GAME_DEVELOPMENT
    auto* cheat = runtime->FindObject("Cheat");
    ASSERT_NE(cheat, nullptr);
    EXPECT_FALSE(cheat->GetComponent<CheatManager>()->Show());
#else
    EXPECT_EQ(runtime->FindObject("Cheat"), nullptr);
#endif

    // A minimal template: one active object holding a transform and a LogViewer. The ids only need
    // to differ within the file, and parent 0 leaves the object without a parent.
    WriteContent("Resources/Templates/Console.template.json", R"({"objects": [
        {"id": 1, "name": "Console", "active": true, "parent": 0, "components": [
            {"id": 2, "type": "Transform", "fields": {}}, {"id": 3, "type": "LogViewer", "fields": {}}]}]})");
    auto* viewerTemplate = runtime->GetResources().Load<engine::SceneObject>("Templates/Console");
    ASSERT_NE(viewerTemplate, nullptr);
    for (int expected : {1, 1}) {  // the second start finds the first one's viewer
        auto* object = engine::SceneObject::Create("Start");
        // The object is switched off while the component is added, so the creation hook runs at
        // SetActive(true), when logViewerTemplate is already set. On an active object the hook
        // would find the field still empty.
        object->SetActive(false);
        object->AddComponent<GameStart>()->logViewerTemplate = viewerTemplate;
        object->SetActive(true);
        // The count is 1 after the first start, so the loaded template itself isn't counted, and
        // it stays 1 after the second.
        EXPECT_EQ(static_cast<int>(runtime->FindObjectsOfType<engine::LogViewer>().size()), expected);
    }
}

TEST_F(GameStartTargets, TheGameIntroIsRecordedThenAnnouncedWithWhereItCameFrom) {
    std::vector<std::string> raised;
    // Both listeners append to one vector, which makes the order between two different events
    // comparable.
    Events().requestOpenLoadingScreen.AddListener(KTN::Listener::Of([&raised] { raised.push_back("open"); }),
                                                  &raised);
    Events().gameIntroStarted.AddListener(
        KTN::Listener::Of([&raised](const std::string& from) { raised.push_back("intro from " + from); }),
        &raised);
    GameStart::Instance()->introBalancing = Level(0);
    GameStart::Instance()->PlayGameIntro("menu");
    // The vector is a local captured by reference, so its listeners go before the test body ends.
    KTN::GameEventSystem::UnregisterFromAllEvents(&raised);
    EXPECT_EQ(KTN::PlayerData::LoadInt(GameStart::STARTED_INTRO_KEY, 0), 1);
    // Only the first and last entries are compared, which allows further open requests in between
    // but requires the intro announcement to come last.
    EXPECT_EQ(raised.front(), "open");
    EXPECT_EQ(raised.back(), "intro from menu");
    // The intro is given as Level(0) and is turned into a waiting target of location plus index,
    // here the lobby and 0.
    EXPECT_EQ(GameStart::Instance()->locationToStart.Get(), Lobby());
    EXPECT_EQ(GameStart::Instance()->startLevelIndex, 0);
}
