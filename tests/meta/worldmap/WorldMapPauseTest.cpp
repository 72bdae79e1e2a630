/*
 * Presses the world map's pause button in a small scene and checks what opens. The menu assigned
 * to `list->pauseMenu` serves as the template; the press must yield a different object with its
 * `Gameplay` flag off, Continue hidden and Settings still active.
 */
#include <gtest/gtest.h>

#include "app/MenuFixture.h"
#include "app/shell/PauseMenu.h"
#include "app/shell/SettingsButton.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "meta/worldmap/WorldMap_UI.h"

namespace {

using WorldMapPauseTest = MenuFixture;

TEST_F(WorldMapPauseTest, ThePauseButtonOpensThePauseMenuWithoutItsFirstButton) {
    PauseMenu* menu = Template<PauseMenu>("PauseMenu");
    menu->buttonsGroup = ChildWith<engine::CanvasGroup>(menu, "Buttons");
    engine::SceneObject* layout = Child(menu, "ButtonsLayout");
    LabelledButton(layout, "Continue", "Continue");
    LabelledButton(layout, "Settings", "Settings");
    list->pauseMenu = menu;
    engine::SceneObject::Create("Settings")->AddComponent<SettingsButton>();
    auto* map = engine::SceneObject::Create("Map")->AddComponent<WorldMap_UI>();
    runtime->Step(0.02f);
    map->OnPauseButtonPressed();
    runtime->Step(0.02f);
    PauseMenu* open = PauseMenu::Menu();
    ASSERT_NE(open, nullptr);
    // What opens is not the template itself, so the buttons are looked up by name below the open
    // menu instead of through the pointers that built the template.
    ASSERT_NE(open, menu);
    EXPECT_FALSE(open->Gameplay);
    engine::Transform* buttons = open->GetTransform()->Find("ButtonsLayout");
    ASSERT_NE(buttons, nullptr);
    EXPECT_FALSE(buttons->Find("Continue")->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(buttons->Find("Settings")->GetSceneObject()->ActiveSelf());
}

}  // namespace
