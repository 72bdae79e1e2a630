/*
 * Presses the main menu's play button and checks which location and level index land in the shared
 * GameStart instance. A profile's first press picks the lobby and level index 1, while a later
 * press by the same profile picks the menu's world map and index -1. The launch flags are stored
 * per profile, so switching the profile makes the next press a first one again.
 */
#include <gtest/gtest.h>

#include "app/data/GameStartHook.h"
#include "app/shell/GameStart.h"
#include "engine/SceneObject.h"
#include "framework/PlayerData.h"
#include "level/LevelTestFixture.h"
#include "meta/MainMenuWindow.h"

namespace {
class MainMenuWindowTest : public LevelFixture {};
}  // namespace

TEST_F(MainMenuWindowTest, OnlyAProfilesFirstPlayStartsTheFirstGameplayLevel) {
    GameStart::Instance()->firstGameplayLevel = Level(1);
    GameStart::FirstStartCheck();  // not a first launch: nothing
    EXPECT_EQ(GameStart::Instance()->locationToStart.Get(), nullptr);

    auto* menu = engine::SceneObject::Create("Menu")->AddComponent<MainMenuWindow>();
    menu->OnPlayButton();
    EXPECT_TRUE(GameStartHook::FirstLaunch());
    EXPECT_EQ(GameStart::Instance()->locationToStart.Get(), Lobby());
    EXPECT_EQ(GameStart::Instance()->startLevelIndex, 1);
    EXPECT_EQ(KTN::PlayerData::LoadInt(MainMenuWindow::FirstLaunchKey, 0), 1);
    EXPECT_EQ(KTN::PlayerData::LoadInt(MainMenuWindow::SplashScreenTransitionKey, 0), 1);

    // Cleared so the next check sees what this press writes, not the lobby left by the previous
    // one.
    GameStart::Instance()->locationToStart.Reset();
    KTN::PlayerData::SetCurrentProfileIndex(1);  // another profile: its own first launch
    menu->OnPlayButton();
    EXPECT_EQ(GameStart::Instance()->locationToStart.Get(), Lobby());
    GameStart::Instance()->locationToStart.Reset();
    menu->worldMap = LevelsManifest::GetLocationByName("WorldMap");
    menu->OnPlayButton();
    EXPECT_EQ(GameStart::Instance()->locationToStart.Get(), menu->worldMap)
        << "the second play: the world map";
    EXPECT_EQ(GameStart::Instance()->startLevelIndex, -1);
}
