/*
 * Tests the settings menu with its quit question and credits, and two neighbours: the settings
 * button and the side menu. The fixture registers a dialog template and a menu template in the
 * popup list, and PopWindow opens the menu as a copy. Quitting goes through a dialog the menu
 * remembers while it is open, which is what prevents a second one. Removing a closed dialog or sub
 * menu takes a frame, so the tests step before they count objects.
 */
#include <gtest/gtest.h>

#include "app/MenuFixture.h"
#include "app/data/Config.h"
#include "app/shell/PauseMenu.h"
#include "app/shell/SettingsButton.h"
#include "app/shell/SettingsMenu.h"
#include "app/shell/SideMenuUI.h"
#include "app/ui/PopupManager.h"
#include "app/ui/RichTextPopupDialog.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"

namespace {

// The dialog template has to be in the popup list beside the menu, because the quit question is
// opened from there.
class SettingsMenuTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        list->dialogPopup = DialogTemplate<RichTextPopupDialog>("Dialog");
        SettingsMenu* menu = Template<SettingsMenu>("Settings");
        menu->creditsText = ChildWith<engine::RichText>(menu, "Credits");
        // Three cases in one list: several names, a single name and a heading with none. The
        // expected texts show the keys themselves as headings.
        menu->creditInfos = {{"credits_3", {"Ann", "Bo"}}, {"credits_39", {"Cy"}}, {"credits_1", {}}};
        menu->quitConfirationKey = "quit_question";
        menu->noKey = "No";
        menu->yesKey = "Yes";
        list->SettingsMenu = menu;
    }
    SettingsMenu* Open() {
        SettingsMenu* menu = KTN::PopupManager::PopWindow(list->SettingsMenu);
        runtime->Step(0.02f);
        return menu;
    }
};

}  // namespace

// No is the first button and Yes the second. No closes the dialog and leaves the menu open, after
// which the question can be asked again; only Yes requests the quit.
TEST_F(SettingsMenuTest, QuitAsksFirstAndOnlyYesQuits) {
    SettingsMenu* menu = Open();
    menu->OnQuitButtonClicked();
    KTN::BasePopupDialog* dialog = menu->dialog.Get();
    // Asserted since the pointer and its buttons are used right after.
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->buttons.size(), 2u);
    EXPECT_EQ(dialog->buttons[0]->GetSceneObject()->GetName(), "No");
    menu->OnQuitButtonClicked();  // while the dialog shows: nothing
    EXPECT_EQ(static_cast<int>(runtime->FindObjectsOfType<RichTextPopupDialog>().size()), 1);

    dialog->buttons[0]->onClick.Invoke();
    // The dialog goes away in the next frame, and only then are the menu's reference and the
    // object count checked.
    runtime->Step(0.02f);
    EXPECT_EQ(menu->dialog.Get(), nullptr);
    EXPECT_EQ(static_cast<int>(runtime->FindObjectsOfType<RichTextPopupDialog>().size()), 0);
    EXPECT_TRUE(menu->GetSceneObject()->ActiveSelf()) << "no keeps the menu";
    EXPECT_FALSE(runtime->QuitRequested());

    menu->OnQuitButtonClicked();
    menu->dialog->buttons[1]->onClick.Invoke();
    EXPECT_TRUE(runtime->QuitRequested());
}

// An entry is its heading, one line per name and an empty line. The entry without names therefore
// still gives credits_1 followed by two line breaks.
TEST_F(SettingsMenuTest, CollectorsEditionThanksInTwoHeadingsAndEveryEntryEndsWithAnEmptyLine) {
    auto* config = engine::SceneObject::Create("Config")->AddComponent<Config>();
    SettingsMenu* menu = Open();
    EXPECT_EQ(menu->creditsText->text, "credits_3\nAnn\nBo\n\ncredits_39\nCy\n\ncredits_1\n\n");
    config->isCollectorsEdition = true;
    // Called a second time on the same menu, so it has to replace the text and not append to it.
    menu->InitCredits();
    // Only two headings change, each with its own ending: credits_3 gets _TYX and credits_39 gets
    // _TY. Keys must be compared whole, as credits_3 is also the beginning of credits_39.
    EXPECT_EQ(menu->creditsText->text, "credits_3_TYX\nAnn\nBo\n\ncredits_39_TY\nCy\n\ncredits_1\n\n");
}

// Continue leaves the menu itself open; it only folds the open tab and resets it to None.
TEST_F(SettingsMenuTest, ContinueOnlyFoldsTheTabs) {
    SettingsMenu* menu = Open();
    menu->OnCreditsButtonClicked();
    EXPECT_TRUE(menu->Expanded());
    menu->OnContinueButtonClicked();
    EXPECT_FALSE(menu->Expanded());
    EXPECT_EQ(menu->currentTab(), SettingsMenu::CurrentTab::None);
    EXPECT_TRUE(menu->GetSceneObject()->ActiveSelf());
}

TEST_F(SettingsMenuTest, TheSettingsButtonOpensThePauseMenuOutsideALevel) {
    // The button opens whatever pause menu the popup list names, so the template must be
    // registered before the press.
    list->pauseMenu = Template<PauseMenu>("PauseMenu");
    auto* button = engine::SceneObject::Create("SettingsButton")->AddComponent<SettingsButton>();
    button->OnPressed();
    ASSERT_NE(PauseMenu::Menu(), nullptr);
    EXPECT_FALSE(PauseMenu::Menu()->Gameplay);
}

// Opening a second sub menu must remove the first. One is opened through the pick component and
// the other directly, so both ways share the same single place.
TEST_F(SettingsMenuTest, TheSideMenuShowsOneSubMenuAtATime) {
    auto* side = engine::SceneObject::Create("Side")->AddComponent<SideMenuUI>();
    side->detailsParent = ChildWith<engine::RectTransform>(side, "Details");
    auto* settingsTemplate = Template<SettingsUI>("SettingsUI");
    auto* howToTemplate = Template<HowToPlayUI>("HowToPlayUI");
    auto* pick = engine::SceneObject::Create("Pick")->AddComponent<UI_ShowSubMenu>();
    pick->parentMenu = side;
    pick->menuToShow = settingsTemplate;
    pick->ShowMenu();
    EXPECT_TRUE(side->HasSubMenu());
    side->ShowDetailWindow(howToTemplate);
    // The replaced sub menu is gone only after a frame; counting before this step could still find
    // it.
    runtime->Step(0.02f);
    EXPECT_EQ(static_cast<int>(runtime->FindObjectsOfType<SettingsUI>().size()), 0) << "closed and gone";
    ASSERT_EQ(static_cast<int>(runtime->FindObjectsOfType<HowToPlayUI>().size()), 1);
    // The copy hangs under the details parent, so it takes its place in the side menu's layout.
    EXPECT_EQ(side->currentDetails->GetTransform()->GetParent(), side->detailsParent->GetTransform());
}
