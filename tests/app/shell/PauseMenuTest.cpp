/*
 * Drives the pause menu through its static entry point and checks its effect on time, pointer
 * blocking, layout and the restart flow. The fixture builds a template with the children the menu
 * needs and registers it in the popup list; a press on pause then opens a copy of it, or closes
 * the copy already open. Whether the press comes from a level decides if time stops and if the
 * exit buttons show. The tests look at the open copy, never at the template, and step a frame
 * after opening or closing so that the change takes effect.
 */
#include <gtest/gtest.h>

#include "app/MenuFixture.h"
#include "app/data/Config.h"
#include "app/shell/PauseMenu.h"
#include "app/ui/TimeManager.h"
#include "engine/Application.h"
#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "level/LevelScheduler.h"
#include "meta/mainscreen/MainScreenController.h"

namespace {

class PauseMenuTest : public MenuFixture {
protected:
    // Fills the menu's references by hand, as a scene would. The base SetUp has to run first,
    // since the template helpers and the popup list come from it.
    void SetUp() override {
        MenuFixture::SetUp();
        PauseMenu* menu = Template<PauseMenu>("PauseMenu");
        menu->exitButtons = Child(menu, "Exits");
        menu->supportButton = Child(menu, "Support");
        menu->socialPageButton = Child(menu, "SocialPage");
        menu->musicImage = ChildWith<engine::Image>(menu, "MusicIcon");
        menu->musicOnSprite = &on;
        menu->musicOffSprite = &off;
        menu->popupBackground = ChildWith<engine::RectTransform>(menu, "Background");
        // The full height of 1400 differs from the compact 800, so the world map test can tell
        // that the size really was changed.
        menu->popupBackground->sizeDelta = {900.0f, 1400.0f};
        menu->compactPopupSize = {900.0f, 800.0f};
        menu->buildNumberText = ChildWith<engine::RichText>(menu, "Build");
        menu->buttonsGroup = ChildWith<engine::CanvasGroup>(menu, "Buttons");
        menu->confirmationGroup = ChildWith<engine::CanvasGroup>(menu, "Confirmation");
        menu->confirmationButtonYes = ChildWith<engine::Button>(menu->confirmationGroup, "Yes");
        menu->confirmationButtonNo = ChildWith<engine::Button>(menu->confirmationGroup, "No");
        menu->confirmationText = ChildWith<engine::RichText>(menu->confirmationGroup, "Question");
        list->pauseMenu = menu;
    }
    // Presses pause and runs one frame so that the new menu gets its first update. The result is
    // null when no menu is up after the press, so callers assert on it before using it.
    PauseMenu* Open(bool gameplay) {
        PauseMenu::OnPauseClicked(gameplay);
        runtime->Step(0.02f);
        return PauseMenu::Menu();
    }

    // Told apart by address only, so they need no picture. They belong to the fixture because the
    // template keeps pointers to them.
    engine::Sprite on, off;
};

}  // namespace

// The same call opens and closes: the first press pauses, the second finds an open menu and undoes
// everything the first did.
TEST_F(PauseMenuTest, FromALevelItPausesAndBlocksUntilClosedAndAPressWhilePausedClosesIt) {
    PauseMenu* menu = Open(true);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->Gameplay);
    // The menu must be a copy with its own children. If references still pointed into the
    // template, hiding the exits in one opening would leak into the next.
    ASSERT_NE(menu, list->pauseMenu);
    EXPECT_EQ(menu->exitButtons->GetTransform()->GetParent(), menu->GetTransform())
        << "a copy of the template";
    EXPECT_TRUE(TimeManager::IsPaused());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(pointer->IsBlockedBy(KTN::PointerManager::Pause_Menu));
    EXPECT_TRUE(menu->exitButtons->ActiveSelf()) << "inside a level the exits show";

    PauseMenu::OnPauseClicked(true);  // the top bar's pause again
    // Time scale is 0 at this point, yet the frame still has to remove the closed menu, so removal
    // can't depend on scaled time.
    runtime->Step(0.02f);
    EXPECT_EQ(PauseMenu::Menu(), nullptr);
    EXPECT_EQ(static_cast<int>(runtime->FindObjectsOfType<PauseMenu>().size()), 0) << "no second menu";
    EXPECT_FALSE(TimeManager::IsPaused());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(pointer->IsBlocked());
}

// Opened with gameplay false, the menu still blocks the pointer but leaves the time scale at 1,
// hides the exits and shrinks the background from 1400 to 800 high.
TEST_F(PauseMenuTest, FromTheWorldMapTimeRunsAndTheExitsAreHiddenInTheCompactSize) {
    // The main screen is made before the menu opens, so the menu can find it during its own start.
    engine::SceneObject::Create("MainScreen")->AddComponent<MainScreenController>();
    engine::Application::SetVersion("2.3");
    PauseMenu* menu = Open(false);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(TimeManager::IsPaused());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(pointer->IsBlockedBy(KTN::PointerManager::Pause_Menu));
    EXPECT_FALSE(menu->exitButtons->ActiveSelf());
    EXPECT_EQ(menu->popupBackground->sizeDelta, (glm::vec2{900.0f, 800.0f}));
    EXPECT_EQ(menu->buildNumberText->text, "2.3") << "the version alone once opened";
    menu->Close();
    EXPECT_FALSE(pointer->IsBlocked());
}

// The limit itself counts as on: 0.97 gives the off sprite, 0.98 and 1.0 the on sprite. A slider
// just short of full therefore already shows music as off.
TEST_F(PauseMenuTest, MusicIconIsOffBelowNinetyEightHundredths) {
    PauseMenu* menu = Open(false);
    for (auto [volume, sprite] :
         {std::pair{0.97f, &off}, std::pair{0.98f, &on}, std::pair{1.0f, &on}, std::pair{0.0f, &off}}) {
        menu->OnMusicVolumeChanged(volume);
        EXPECT_EQ(menu->musicImage->sprite.Get(), sprite) << volume;
    }
}

// Going from one tab to another keeps the menu extended and only changes the current tab. Pressing
// the tab that is already open folds the menu and resets the tab to None.
TEST_F(PauseMenuTest, TabsExtendOnceAndTheOpenTabAgainShrinksToNone) {
    PauseMenu* menu = Open(false);
    menu->OnHowToPlayButtonClicked();
    EXPECT_TRUE(menu->Expanded());
    menu->OnSettingsButtonClicked();
    EXPECT_TRUE(menu->Expanded());
    EXPECT_EQ(menu->currentTab(), PauseMenu::CurrentTab::settings);
    menu->OnSettingsButtonClicked();
    EXPECT_FALSE(menu->Expanded());
    EXPECT_EQ(menu->currentTab(), PauseMenu::CurrentTab::None);
}

// The switch is read again at each opening, so it is tried in both states with one Config object
// that changes between openings.
TEST_F(PauseMenuTest, DisabledExternalLinksHideSupportAndSocialPageEveryOpening) {
    for (bool disabled : {false, true}) {
        // The first pass may have to create the Config, and the second reuses it. A second
        // component would leave it unclear which one the menu reads.
        Config* config = Config::Existing() ? Config::Existing()
                                            : engine::SceneObject::Create("Config")->AddComponent<Config>();
        config->isDisableExternalLinks = disabled;
        PauseMenu* menu = Open(false);
        EXPECT_EQ(menu->supportButton->ActiveSelf(), !disabled);
        EXPECT_EQ(menu->socialPageButton->ActiveSelf(), !disabled);
        menu->socialPageURL = "https://social.example/game";
        // The handler is called directly, not through the button, so it runs in the pass where the
        // button is hidden as well. That is why two opened addresses are expected at the end.
        menu->OnSocialPageButtonClicked();
        menu->Close();
        // The closed menu needs this frame to go away; a press while a menu is still up would
        // close it and not open a new one.
        runtime->Step(0.02f);
    }
    EXPECT_EQ(engine::Application::openedURLs().size(), 2u);
}

// Restarting must lift the pause first, because a level restarted at time scale 0 would stand
// still. The expected order is unpaused, then the loading screen request, then restartLevel.
TEST_F(PauseMenuTest, TryAgainLiftsThePauseBeforeTheLevelIsStopped) {
    engine::SceneObject::Create("Scheduler")->AddComponent<LevelScheduler>();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    // This listener writes to the same list as the Record calls below, so pause changes and the
    // other events can be compared as one sequence.
    events.pauseChanged.AddListener(
        KTN::Listener::Of([this](bool paused) { raised.push_back(paused ? "paused" : "unpaused"); }), this);
    Record("open loading screen", events.requestOpenLoadingScreen);
    Record("restartLevel", events.restartLevel);
    PauseMenu* menu = Open(true);
    // The first click restarts nothing; it only swaps the buttons for the confirmation. The
    // restart hangs on the Yes button's onClick.
    menu->OnTryAgainButtonClicked();
    EXPECT_FALSE(menu->buttonsGroup->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(menu->confirmationGroup->GetSceneObject()->ActiveSelf());
    menu->confirmationButtonYes->onClick.Invoke();
    EXPECT_EQ(raised,
              (std::vector<std::string>{"paused", "unpaused", "open loading screen", "restartLevel"}));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}
