#include <gtest/gtest.h>

#include "app/MenuFixture.h"
#include "app/data/LevelBalancing.h"
#include "app/shell/PauseMenu.h"
#include "app/shell/SettingsButton.h"
#include "app/ui/TimeManager.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "hud/GameBarUI.h"
#include "level/LevelScheduler.h"

namespace {

// A running shift with the top bar as the screen-ratio watcher leaves it (active, listening), and the pause
// menu in the popup list.
class GameBarPauseTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        list->pauseMenu = Template<PauseMenu>("PauseMenu");
        auto* scheduler = engine::SceneObject::Create("Level")->AddComponent<LevelScheduler>();
        scheduler->CurrentLevel = &balancing;
        scheduler->gameStarted = true;
        engine::SceneObject::Create("TopBar")->AddComponent<GameBarUI>();
        runtime->Step(0.02f);
    }
    int Menus() const { return static_cast<int>(runtime->FindObjectsOfType<PauseMenu>().size()); }

    LevelBalancing balancing;
};

// pauseClicked (the top bar's Escape, or focus lost) opens one menu as from gameplay, which pauses the game;
// a second one while it is open leaves it open. A settings button in the level leaves the press to the top
// bar.
TEST_F(GameBarPauseTest, PauseClickedInAShiftOpensOneMenuFromGameplayAndASecondKeepsIt) {
    for (bool settingsButton : {false, true}) {
        SCOPED_TRACE(settingsButton ? "with a settings button" : "top bar alone");
        engine::SceneObject* button = nullptr;
        if (settingsButton) {
            button = engine::SceneObject::Create("Settings");
            button->AddComponent<SettingsButton>();
        }
        runtime->GetInput().InjectKeyDown("Escape");
        runtime->Step(0.02f);
        runtime->GetInput().InjectKeyUp("Escape");
        runtime->Step(0.02f);
        PauseMenu* menu = PauseMenu::Menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->Gameplay);
        EXPECT_TRUE(TimeManager::IsPaused());
        EXPECT_EQ(Menus(), 1);

        KTN::GameEventSystem::Events().pauseClicked.Invoke();
        runtime->Step(0.02f);
        EXPECT_EQ(PauseMenu::Menu(), menu) << "still open";
        EXPECT_TRUE(TimeManager::IsPaused());
        EXPECT_EQ(Menus(), 1);

        menu->OnContinueButtonClicked();
        runtime->StepFrames(30, 0.02f);
        EXPECT_EQ(PauseMenu::Menu(), nullptr);
        EXPECT_FALSE(TimeManager::IsPaused());
        if (button) engine::DestroyImmediate(button);
    }
}

}  // namespace
