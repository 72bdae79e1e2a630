/*
 * Opens the main menu and its neighbouring windows through the popup manager and checks what they
 * show, when they open and when they let go of one another. Templates are put on the shared list
 * first, and the tests pop windows from them. Player data, the configuration and the global events
 * are the state the windows respond to. Closing often needs a couple of frames to complete, so the
 * tests step the runtime before they look again.
 */
#include <gtest/gtest.h>

#include "app/MenuFixture.h"
#include "app/data/Config.h"
#include "app/shell/PauseMenu.h"
#include "app/shell/ProfileWindow.h"
#include "app/shell/SettingsMenu.h"
#include "app/ui/PopupManager.h"
#include "app/ui/RichTextPopupDialog.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "framework/PlayerData.h"
#include "hud/CurrencyCounter.h"
#include "level/ScoreSystem.h"
#include "meta/CreditsPopup.h"
#include "meta/MainMenuWindow.h"

namespace {

class MainMenuTest : public MenuFixture {
protected:
    // The templates and their child widgets are wired before any window is popped, since the menu
    // opens the quit question from the list's dialog template.
    void SetUp() override {
        MenuFixture::SetUp();
        config = engine::SceneObject::Create("Config")->AddComponent<Config>();
        list->dialogPopup = DialogTemplate<RichTextPopupDialog>("Dialog");
        MainMenuWindow* menu = Template<MainMenuWindow>("MainMenu");
        menu->playerName = ChildWith<engine::RichText>(menu, "Name");
        menu->localizationButton = ChildWith<engine::Button>(menu, "Language");
        menu->quitConfirationKey = "quit_question";
        list->mainMenuWindow = menu;
    }
    // Steps one frame after popping, so that a test works with a menu that has been through an
    // update.
    MainMenuWindow* OpenMenu() {
        auto* menu = KTN::PopupManager::PopWindow(list->mainMenuWindow);
        runtime->Step(0.02f);
        return menu;
    }
    // Key down and key up get a frame each, so calling this twice makes two separate presses
    // instead of one held key.
    void PressBack() {
        runtime->GetInput().InjectKeyDown("Escape");
        runtime->Step(0.02f);
        runtime->GetInput().InjectKeyUp("Escape");
        runtime->Step(0.02f);
    }
    Config* config = nullptr;
};

TEST_F(MainMenuTest, TheGreetingFollowsTheProfileItsNameAndTheLanguage) {
    MainMenuWindow* menu = OpenMenu();
    EXPECT_EQ(menu->playerName->text, "Vinna") << "a profile without a name";
    KTN::PlayerData::SetCurrentProfileName("Ada");
    EXPECT_EQ(menu->playerName->text, "Ada") << "renamed";
    // The name is stored before the switch, so the menu finds Bob as soon as profile 1 becomes the
    // current one.
    KTN::PlayerData::SetProfileName(1, "Bob");
    KTN::PlayerData::SetCurrentProfileIndex(1);
    EXPECT_EQ(menu->playerName->text, "Bob") << "another profile";
    // Blanks the label first, so the name can only come back if the language event redraws it.
    menu->playerName->text = "";
    KTN::GameEventSystem::Events().localizationChanged.Invoke();
    EXPECT_EQ(menu->playerName->text, "Bob") << "a language change";
}

TEST_F(MainMenuTest, TheLanguageButtonShowsOnlyWithSeveralLanguages) {
    for (size_t count : {1u, 2u}) {
        // The same language is repeated on purpose: the button depends on how many entries there
        // are, not on which they are.
        config->supportedLanguages.assign(count, engine::SystemLanguage::English);
        MainMenuWindow* menu = OpenMenu();
        EXPECT_EQ(menu->localizationButton->GetSceneObject()->ActiveSelf(), count > 1) << count;
        menu->Close();
        // Lets the closed menu leave before the next round opens another one with a different
        // count.
        runtime->StepFrames(2, 0.02f);
    }
}

TEST_F(MainMenuTest, TheBackKeyAsksToQuitOnlyWhenTheMenuIsAloneAndNoClosesTheQuestion) {
    MainMenuWindow* menu = OpenMenu();
    auto* other = KTN::PopupManager::PopWindow(list->dialogPopup);  // the settings, say, over the menu
    runtime->Step(0.02f);
    PressBack();
    EXPECT_EQ(menu->dialog.Get(), nullptr) << "two windows on the stack";
    other->Close();
    runtime->StepFrames(2, 0.02f);

    PressBack();
    KTN::BasePopupDialog* dialog = menu->dialog.Get();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->buttons.size(), 2u);
    dialog->buttons[0]->onClick.Invoke();  // no
    // The menu's reference to the dialog is expected to be empty only after these frames, and the
    // back key can then ask again.
    runtime->StepFrames(2, 0.02f);
    EXPECT_EQ(menu->dialog.Get(), nullptr);
    EXPECT_FALSE(runtime->QuitRequested());
    PressBack();
    ASSERT_NE(menu->dialog.Get(), nullptr) << "asked again";
    menu->dialog->buttons[1]->onClick.Invoke();  // yes
    EXPECT_TRUE(runtime->QuitRequested());
}

TEST_F(MainMenuTest, PlayOverTheWorldMapClosesAndTheCompanionAppIsLaunched) {
    MainMenuWindow* menu = OpenMenu();
    menu->OnMoreGames();
    EXPECT_EQ(engine::Application::launchedApplications(), std::vector<std::string>({menu->companionAppId}));
    // Over the world map, Play just closes the menu, and no splash screen transition is stored in
    // the player data.
    menu->OnWorldMap = true;
    menu->OnPlayButton();
    EXPECT_FALSE(menu->IsOnStack());
    EXPECT_FALSE(KTN::PlayerData::HasKey(MainMenuWindow::SplashScreenTransitionKey));
}

// The settings and the profiles come from the shell: one of each at a time, again once it has closed; the
// profiles window's close lets go of it and of the menu's listener.
TEST_F(MainMenuTest, SettingsAndProfilesOpenOneAtATimeAndAgainOnceClosed) {
    list->SettingsMenu = Template<SettingsMenu>("Settings");
    ProfileWindow* profilesTemplate = Template<ProfileWindow>("Profiles");
    // One profile is matched by one slot with a button, which is the smallest set-up the profiles
    // window is opened with here.
    profilesTemplate->profilesCount = 1;
    profilesTemplate->profilesContainers = Child(profilesTemplate, "Slots")->GetTransform();
    engine::SceneObject::Create("Slot", profilesTemplate->profilesContainers)->AddComponent<ProfileButton>();
    list->profileWindow = profilesTemplate;
    MainMenuWindow* menu = OpenMenu();

    menu->OpenSettings();
    auto* settings = dynamic_cast<SettingsMenu*>(menu->settingsMenu.Get());
    ASSERT_NE(settings, nullptr);
    menu->OpenSettings();
    EXPECT_EQ(menu->settingsMenu.Get(), settings) << "one settings popup at a time";
    // The two are the menu and the one settings window; a second popup would have made it three.
    EXPECT_EQ(KTN::PopupManager::stack().size(), 2u);
    settings->Close();
    runtime->StepFrames(2, 0.02f);
    menu->OpenSettings();
    ASSERT_NE(menu->settingsMenu.Get(), nullptr) << "opens again after closing";
    EXPECT_TRUE(menu->settingsMenu->IsOnStack());
    menu->settingsMenu->Close();
    runtime->StepFrames(2, 0.02f);

    menu->OpenProfileWindow();
    auto* profiles = dynamic_cast<ProfileWindow*>(menu->profileWindow.Get());
    ASSERT_NE(profiles, nullptr);
    menu->OpenProfileWindow();
    EXPECT_EQ(menu->profileWindow.Get(), profiles);
    // The repeated call must not add another listener to the open window, otherwise its close
    // would be reported twice.
    EXPECT_EQ(profiles->onDone.Count(), 1u);
    profiles->Close();
    // Checked before any frame is stepped, so the reference and the listener are released during
    // Close itself.
    EXPECT_EQ(menu->profileWindow.Get(), nullptr) << "done";
    EXPECT_EQ(profiles->onDone.Count(), 0u);
    runtime->StepFrames(2, 0.02f);
    menu->OpenProfileWindow();
    EXPECT_NE(menu->profileWindow.Get(), nullptr);
}

// On the title scene the settings button's pauseClicked opens the pause menu as outside gameplay.
TEST_F(MainMenuTest, TheLauncherAnswersPauseWithThePauseMenuOutsideGameplay) {
    list->pauseMenu = Template<PauseMenu>("PauseMenu");
    engine::SceneObject::Create("Title")->AddComponent<MainMenuLauncher>();
    // Gives the launcher a frame to start before the event is raised; the frame after the event
    // does the same for the pause menu.
    runtime->Step(0.02f);
    KTN::GameEventSystem::Events().pauseClicked.Invoke();
    runtime->Step(0.02f);
    PauseMenu* pause = PauseMenu::Menu();
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(pause->Gameplay);
    EXPECT_TRUE(pause->IsOnStack());
}

TEST_F(MainMenuTest, CreditsNameEveryEntryAndACollectorsEditionThanksItsBackers) {
    CreditsPopup* credits = Template<CreditsPopup>("Credits");
    credits->creditsText = ChildWith<engine::RichText>(credits, "Text");
    // Key 39 stands before key 1 to show that entries keep their listed order. Each one is written
    // as its key, then one name per line, then an empty line.
    credits->creditInfos = {{"credits_39", {"Cy"}}, {"credits_1", {"Ann", "Bo"}}};
    credits->DrawCredits();
    EXPECT_EQ(credits->creditsText->text, "credits_39\nCy\n\ncredits_1\nAnn\nBo\n\n");
    config->isCollectorsEdition = true;
    // Drawing again replaces the text instead of adding to it, and the collector's edition changes
    // the heading of the first entry alone.
    credits->DrawCredits();
    EXPECT_EQ(credits->creditsText->text, "credits_39_TY\nCy\n\ncredits_1\nAnn\nBo\n\n");
}

TEST_F(MainMenuTest, TheCreditsWindowClosesAfterItsTimeBetweenTheTwoPromotions) {
    CreditsWindow* windowTemplate = Template<CreditsWindow>("CreditsWindow");
    // At 20 ms a frame the close button is due after 25 frames and the closing after 50. The
    // checks fall at 20, 30 and 55 frames, to either side of both.
    windowTemplate->autoClosingCredits = 1.0f;
    windowTemplate->skipSpawnTime = 0.5f;
    windowTemplate->closingButton = Child(windowTemplate, "Close");
    windowTemplate->closingButton->SetActive(false);
    // Held through a Ref because the window may be destroyed once it has closed; the last check
    // therefore asks IsAlive before it touches the window.
    engine::Ref<CreditsWindow> window = KTN::PopupManager::PopWindow(windowTemplate);
    int done = 0;
    window->onDone.AddListener([&done] { ++done; });
    runtime->StepFrames(20, 0.02f);
    EXPECT_FALSE(window->closingButton->ActiveSelf());
    runtime->StepFrames(10, 0.02f);
    EXPECT_TRUE(window->closingButton->ActiveSelf()) << "after skipSpawnTime";
    EXPECT_TRUE(window->IsOnStack());
    runtime->StepFrames(25, 0.02f);
    EXPECT_FALSE(window.IsAlive() && window->IsOnStack()) << "after autoClosingCredits";
    EXPECT_EQ(done, 1);
}

TEST_F(MainMenuTest, TheCurrencyCounterFollowsTheGoldAndTheDiamonds) {
    // Saved before the counter is popped, so the values it shows on opening come from the player
    // data.
    KTN::PlayerData::SaveInt("PlayerMoney", 300);
    KTN::PlayerData::SaveInt("TotalDiamonds", 5);
    CurrencyCounter* counterTemplate = Template<CurrencyCounter>("Counter");
    counterTemplate->goldCountText = ChildWith<engine::RichText>(counterTemplate, "Gold");
    counterTemplate->diamondsCountText = ChildWith<engine::RichText>(counterTemplate, "Diamonds");
    CurrencyCounter* counter = KTN::PopupManager::PopWindow(counterTemplate);
    EXPECT_EQ(counter->goldCountText->text, "300");
    EXPECT_EQ(counter->diamondsCountText->text, "5");
    // Spending 2 of the 5 diamonds shows up at once, with no frame stepped in between.
    ScoreSystem::SpendDiamonds(2);
    EXPECT_EQ(counter->diamondsCountText->text, "3");
    // The gold is written directly into the player data, and the counter is checked after the
    // shop's closing event, which has to bring it up to date.
    KTN::PlayerData::SaveInt("PlayerMoney", 100);
    KTN::GameEventSystem::Events().closeOfShop.Invoke();
    EXPECT_EQ(counter->goldCountText->text, "100");
}

}  // namespace
