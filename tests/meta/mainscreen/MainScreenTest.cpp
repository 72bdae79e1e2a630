/*
 * Drives the home screen through its public calls, its events and simulated frames, and checks
 * what the player would see: which chapter is open, where the strip of level nodes rests, and
 * which popups appear. Most tests first save player data or prepare popup templates, then call
 * Build(), which brings up the screen, and then step the runtime so that eases, slides and
 * deferred openings can finish. Saved values must be in place before Build() where the screen's
 * start is meant to read them. The strip's x offset, read through X(), is compared with FocusX(n),
 * the offset that brings node n to the focus point.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ui/NotificationCounter.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "app/ui/RichTextPopupDialog.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Layout.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "framework/PlayerData.h"
#include "level/ScoreSystem.h"
#include "meta/mainscreen/HomeScreenTutorial.h"
#include "meta/mainscreen/MainScreenController.h"
#include "meta/mainscreen/MainScreenFixture.h"
#include "meta/shop/BuyUpgradeTabbedPopup.h"
#include "meta/shop/Shop.h"
#include "meta/shop/UpgradeInfo.h"
#include "meta/worldmap/WorldMapChapterButton_UI.h"
#include "meta/worldmap/WorldMapDayButton_UI.h"
#include "story/phone/DerezivaManager.h"
#include "story/phone/DerezivaSettings.h"
#include "story/phone/PhoneAppButton.h"
#include "story/phone/PhoneDereziva.h"
#include "story/phone/PhoneRurodoz.h"
#include "story/phone/PhoneStorybook.h"
#include "story/phone/RurodozManager.h"
#include "story/phone/StorybookManager.h"

using engine::RectTransform;
using engine::SceneObject;

namespace {

// Adds a helper for phone app buttons to the shared fixture, because the shop and photo tests both
// check that opening an app brings its badge back to zero.
class MainScreenTest : public MainScreenFixture {
protected:
    // A phone app button whose badge shows `count`.
    static ZEVPhone::PhoneAppButton* AppButton(const char* name, int count) {
        auto* button = SceneObject::Create(name)->AddComponent<ZEVPhone::PhoneAppButton>();
        // The badge is a child of the button's own object, and notifObject has to be set before
        // the count can be written through it.
        button->notifObject =
            SceneObject::Create("Badge", button->GetTransform())->AddComponent<NotificationCounter>();
        button->notifObject->SetCountText(count);
        return button;
    }
};

// A chapter holds ten levels and places count from 1, so both numbers come from the level number
// less one. Level 27 gives 26 / 10 + 1 = chapter 3 and 26 % 10 + 1 = place 7. Level 20 is the edge
// case: 19 / 10 + 1 = 2 and 19 % 10 + 1 = 10, where dividing 20 directly would give chapter 3,
// place 0.
TEST_F(MainScreenTest, APlayedLevelStoresItsPlaceUnderItsChaptersKey) {
    struct Case {
        int level;
        const char* key;
        int place;
    };
    for (const Case& k : {Case{27, "mainscreen_last_played_level_in_chapter_3", 7},
                          Case{20, "mainscreen_last_played_level_in_chapter_2", 10},
                          Case{1, "mainscreen_last_played_level_in_chapter_1", 1}}) {
        LevelBalancing level;
        level.levelNumber = k.level;
        MainScreenController::SetLastPlayedLevelInChapter(&level);
        // The default of 0 is not a valid place, so a key that was not written fails the
        // comparison.
        EXPECT_EQ(KTN::PlayerData::LoadInt(k.key, 0), k.place) << k.level;
    }
}

// The side a chapter enters from follows the direction of travel in a ring of six. Going from 6 to
// 1 is a step forward, so chapter 1 enters from the right although its number is lower; going from
// 1 to 6 is a step back and enters from the left. The other three cases are plain neighbours,
// where comparing the numbers is enough.
TEST_F(MainScreenTest, ChaptersOneAndSixAreNeighboursWhenSlidingIn) {
    struct Case {
        int chapter, previous;
        bool fromLeft;
    };
    for (const Case& k :
         {Case{1, 6, false}, Case{6, 1, true}, Case{2, 3, true}, Case{3, 2, false}, Case{1, 2, true}})
        EXPECT_EQ(MainScreenController::EntersFromLeft(k.chapter, k.previous), k.fromLeft)
            << k.chapter << " from " << k.previous;
}

TEST_F(MainScreenTest, TheFirstStartOpensChapterOneWithNodeOneAtTheFocusPoint) {
    Build();
    EXPECT_EQ(screen->CurrentChapter(), 1);
    EXPECT_EQ(screen->chapterText->text, "worldMap_chapter 1");
    EXPECT_EQ(screen->nodesContent->GetTransform()->ChildCount(), 10);
    EXPECT_EQ(FirstNode(), "Node1_1");
    EXPECT_FLOAT_EQ(X(), 0.0f) << "node 1 is clamped to the strip's start";
    // With nodes 200 wide and gaps of 20, the right edge of node 5 lies at 5 * 200 + 4 * 20 =
    // 1080, and the strip shifts by 595 - 1080 = -485 to bring that edge to 595. The same sum for
    // node 1 gives 595 - 200 = 395, which would pull the strip away from its start, hence the
    // clamp to 0 checked above.
    EXPECT_FLOAT_EQ(screen->FocusX(5), 595.0f - (5 * 200.0f + 4 * 20.0f));
    screen->OpenChapter(7, false, false);
    runtime->StepFrames(2, 0.02f);
    EXPECT_EQ(screen->CurrentChapter(), 1) << "past the last chapter wraps to the first";
    // The wrap works in the other direction too: chapter 0 becomes chapter 6.
    screen->OpenChapter(0, false, false);
    runtime->StepFrames(2, 0.02f);
    EXPECT_EQ(screen->CurrentChapter(), 6);
    EXPECT_EQ(FirstNode(), "Node6_1");
    // The strip borrows the nodes of the open chapter from that chapter's container. Once another
    // chapter is open, all ten must be back under chapter 1, or opening it again would find
    // nothing to show.
    EXPECT_EQ(screen->chapters[0].LevelNodesContainer->GetTransform()->ChildCount(), 10) << "handed back";
}

TEST_F(MainScreenTest, AFirstResultEasesTheStripToTheNodeAfterTheStoredPlace) {
    // Place 4 is stored before Build(), so the screen starts at node 4 without any easing, and the
    // first result then moves it one node further.
    KTN::PlayerData::SaveInt("mainscreen_last_played_level_in_chapter_1", 4);
    Build();
    EXPECT_FLOAT_EQ(X(), screen->FocusX(4));
    screen->OnLevelPlayed(nullptr);
    EXPECT_TRUE(screen->lerping);
    // 600 frames of 0.02 s are 12 s, ample time for the ease to settle; lerping must drop to false
    // by itself, and the strip must land exactly on the target.
    runtime->StepFrames(600, 0.02f);
    EXPECT_FALSE(screen->lerping);
    EXPECT_FLOAT_EQ(X(), screen->FocusX(5));
}

TEST_F(MainScreenTest, TheLastLevelsResultOpensTheCreditsOnceInsteadOfAFocus) {
    Build();
    // Level 1 stands in as the last level, so a single saved result is enough to reach the end of
    // the game. Before that result exists, CheckGameEnd() has to answer false.
    screen->lastLevel = Level(1);
    EXPECT_FALSE(screen->CheckGameEnd());
    ScoreSystem::SaveLevelResult(Level(1), ScoreSystem::LevelResult{});
    screen->FocusOnLevelNode(5, false);
    EXPECT_FLOAT_EQ(X(), 0.0f) << "the credits instead";
    // The flag is kept in the player data, which is what makes the credits a one-time event: the
    // second, identical focus call finds it set and moves the strip as usual.
    EXPECT_EQ(KTN::PlayerData::LoadInt("map_gameend_popup_showed", 0), 1);
    screen->FocusOnLevelNode(5, false);
    EXPECT_FLOAT_EQ(X(), screen->FocusX(5));
}

TEST_F(MainScreenTest, DraggingPastTheEndOpensTheNextChapter) {
    Build();
    // The strip's travel is 1120, so p is -x / 1120. Here x is -1232 and p is 1.1: past the end,
    // which shows the next chapter's preview, but short of the 1.22 that switches chapters.
    screen->nodesContent->SetAnchoredPosition(
        {-1120.0f - 0.1f * 1120.0f, 0.0f});  // p about 1.1: preview only
    runtime->StepFrames(2, 0.02f);
    EXPECT_TRUE(screen->nodesContentPreview->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(screen->CurrentChapter(), 1);
    // Now x is -1456 and p is 1.3, beyond the threshold. The 60 frames cover the whole switch,
    // after which the screen must accept input again and hold chapter 2's nodes.
    screen->nodesContent->SetAnchoredPosition({-1120.0f - 0.3f * 1120.0f, 0.0f});  // past 1.22
    runtime->StepFrames(60, 0.02f);
    EXPECT_EQ(screen->CurrentChapter(), 2);
    EXPECT_FALSE(screen->blocked);
    EXPECT_EQ(FirstNode(), "Node2_1");
    EXPECT_EQ(screen->chapters[0].LevelNodesContainer->GetTransform()->ChildCount(), 10)
        << "chapter 1 handed back";
}

TEST_F(MainScreenTest, APlayingTutorialHoldsTheStripUntilANodeIsTapped) {
    Build();
    auto* tutorial = SceneObject::Create("Tutorial")->AddComponent<HomeScreenTutorial>();
    // The tutorial is registered after Build(), and the controls are then locked by hand to
    // recreate the state of a tutorial in progress.
    screen->homeScreenTutorials = {tutorial};
    tutorial->SetTutorialPlaying(true);
    screen->SetInteractableChaptersControl(false, true);
    screen->FocusOnLevelNode(5, false);
    EXPECT_FLOAT_EQ(X(), 0.0f) << "held while the tutorial plays";
    // Tapping a node ends the tutorial and releases the controls within the call itself, so both
    // checks come before any frame is stepped. The move to node 5 that was refused a moment ago
    // then runs over the following frames.
    screen->OnLevelClick(5);
    EXPECT_FALSE(screen->IsTutorialPlaying());
    EXPECT_FALSE(screen->blocked) << "the controls are given back";
    runtime->StepFrames(600, 0.02f);
    EXPECT_FLOAT_EQ(X(), screen->FocusX(5));
}

TEST_F(MainScreenTest, TheBackKeyLeavesOnlyWhenNothingHoldsIt) {
    Build();
    // Loading another location destroys the screen, so the test watches a handle that can be asked
    // whether its object is still alive instead of touching the screen afterwards.
    engine::Ref<MainScreenController> alive = screen;
    screen->backButtonBlock = true;
    runtime->GetInput().InjectBack();
    runtime->StepFrames(5, 0.02f);
    EXPECT_TRUE(alive.IsAlive()) << "blocked";
    screen->backButtonBlock = false;
    runtime->GetInput().InjectBack();
    // The longer frames give 1.5 s in total, leaving room for the exit and the load that follows
    // it.
    runtime->StepFrames(30, 0.05f);
    EXPECT_FALSE(alive.IsAlive()) << "the first location was loaded";
}

TEST_F(MainScreenTest, ChapterButtonsOpenTheirChapterOrExplainTheLockOncePerTap) {
    KTN::PopupManager::popupList()->dialogPopup = DialogTemplate<RichTextPopupDialog>("Dialog");
    Build();
    auto* button = Element("ChapterButton", screen->GetSceneObject(), {100, 100})
                       ->AddComponent<WorldMapChapterButton_UI>();
    runtime->StepFrames(2, 0.02f);
    button->OnButtonClicked(3);
    runtime->StepFrames(20, 0.02f);
    EXPECT_EQ(screen->CurrentChapter(), 3);
    // The containers are stored from index 0 while chapters count from 1. Exactly one container,
    // that of chapter 3, may be active.
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(containers[c - 1]->ActiveSelf(), c == 3) << c;
    // The second pass shows that answering the dialog clears the handle and that a later tap can
    // open a new one. Within a pass, a second tap while the dialog is open must leave the same
    // dialog in place.
    for (int tap = 0; tap < 2; ++tap) {
        button->OnButtonLockedClicked();
        KTN::BasePopupDialog* dialog = button->lockedDialog.Get();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->title->GetComponent<engine::RichText>()->text, "Chapter is locked");
        EXPECT_EQ(dialog->message->GetComponent<engine::RichText>()->text, "worldMap_completePrevious");
        button->OnButtonLockedClicked();
        EXPECT_EQ(button->lockedDialog.Get(), dialog) << "one dialog at a time";
        button->OnLockedDialogAnswer(0);
        EXPECT_EQ(button->lockedDialog.Get(), nullptr);
        // These frames let the answered dialog finish closing before the next pass opens another.
        runtime->StepFrames(30, 0.02f);
    }
}

TEST_F(MainScreenTest, ANewChapterSlidesInANewTitleAndTheScreenHearsResultsPhonesAndLanguages) {
    Build();
    // Changing chapter replaces the title object instead of rewriting its text, so the old title
    // is held separately to follow what becomes of it.
    engine::Ref<engine::RichText> old = screen->chapterText;
    screen->NextChapter(false);
    runtime->StepFrames(2, 0.02f);
    ASSERT_TRUE(screen->chapterText.IsAlive());
    EXPECT_NE(screen->chapterText.Get(), old.Get());
    EXPECT_EQ(screen->chapterText->text, "worldMap_chapter 2");
    auto* slid = screen->chapterText->GetSceneObject()->GetComponent<RectTransform>();
    EXPECT_GT(slid->anchoredPosition().x, 0.0f) << "the next chapter's title comes from the right";
    runtime->StepFrames(40, 0.02f);
    // Once the slide is over, the outgoing title must be destroyed, or titles would pile up with
    // each chapter change.
    EXPECT_FALSE(old.IsAlive());
    EXPECT_FLOAT_EQ(slid->anchoredPosition().x, 0.0f);
    // The text is emptied first, so the title can only come back if the language event makes the
    // screen write it again.
    screen->chapterText->text.clear();
    Events().localizationChanged.Invoke();
    EXPECT_EQ(screen->chapterText->text, "worldMap_chapter 2");

    KTN::PlayerData::SaveInt("mainscreen_last_played_level_in_chapter_2", 4);
    // The event carries no level, so the target comes from the place stored for the open chapter:
    // 4 in chapter 2, which leads to node 5.
    Events().firstResultPlayed.Invoke(nullptr);
    runtime->StepFrames(600, 0.02f);
    EXPECT_FLOAT_EQ(X(), screen->FocusX(5));
    screen->hudCanvasGroup = SceneObject::Create("Hud")->AddComponent<engine::CanvasGroup>();
    // The HUD is switched off by hand, as opening an app does, so that the phoneClosed event has
    // something to restore.
    screen->hudCanvasGroup->interactable = false;
    Events().phoneClosed.Invoke();
    EXPECT_TRUE(screen->hudCanvasGroup->interactable);
}

TEST_F(MainScreenTest, TheShopAppOpensTheTabbedShopFromTheMapAndClearsTheBadge) {
    SceneObject* popupObject = SceneObject::Create("TabbedShop");
    // The template object stays inactive, as a pattern for the popup that the screen opens.
    popupObject->SetActive(false);
    auto* shopTemplate = popupObject->AddComponent<BuyUpgradeTabbedPopup>();
    shopTemplate->backButton =
        SceneObject::Create("Back", popupObject->GetTransform())->AddComponent<engine::Button>();
    shopTemplate->playButton =
        SceneObject::Create("Play", popupObject->GetTransform())->AddComponent<engine::Button>();
    KTN::PopupManager::popupList()->buyUpgradeTabbedPopup = shopTemplate;
    SceneObject::Create("Shop")->AddComponent<Shop>();
    Build();
    // Without a level being played, the shop needs a location to sell for; this is the one that
    // the opened popup must report below.
    screen->defaultShopBalancing = Level(0);
    screen->hudCanvasGroup = SceneObject::Create("Hud")->AddComponent<engine::CanvasGroup>();
    ZEVPhone::PhoneAppButton* button = AppButton("ShopApp", 3);
    screen->OnShopButtonPressed(button);
    // Opening an app blocks the back key and the HUD in the call itself, before the popup exists,
    // so the player cannot leave or tap elsewhere in between.
    EXPECT_TRUE(screen->backButtonBlock);
    EXPECT_FALSE(screen->hudCanvasGroup->interactable);
    runtime->StepFrames(3, 0.02f);
    BuyUpgradeTabbedPopup* open = nullptr;
    // The search may also meet the template, which is skipped by comparing pointers; what remains
    // is the opened copy.
    for (auto* popup : runtime->FindObjectsOfType<BuyUpgradeTabbedPopup>())
        if (popup != KTN::PopupManager::popupList()->buyUpgradeTabbedPopup) open = popup;
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->GetCurrentLocation(), Level(0));
    EXPECT_EQ(open->freeUpgradeItemInfo, nullptr);
    EXPECT_TRUE(open->calledFromHomeScreen);
    // Coming from the map there is no level to start, so the popup offers the way back and hides
    // its play button.
    EXPECT_TRUE(open->backButton->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(open->playButton->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(open->initialized);
    EXPECT_TRUE(open->animated);
    EXPECT_EQ(button->NotificationCount(), 0);
}

// The photo app is built in overview mode before it shows the button's new posts (so the last unlocked post
// plays its unlock), then fades in from the button over 0.7 of the game's opening time; the badge clears
// last.
TEST_F(MainScreenTest, ThePhotoAppIsBuiltThenShowsTheButtonsNewPostsAndFadesInFromTheButton) {
    auto* settings = static_cast<ZEVPhone::DerezivaSettings*>(
        runtime->GetResources().Add("Parameters/Photos", std::make_unique<ZEVPhone::DerezivaSettings>()));
    settings->DerezivaPosts.resize(3);
    // Posts 0 and 1 are unlocked and post 2 is locked. With a badge count of 1, the new post is
    // the last unlocked one, at index 1.
    for (int i : {0, 1}) KTN::PlayerData::SaveInt("Dereziva_post_key_unclocked_" + std::to_string(i), 1);
    SceneObject* managerObject = SceneObject::Create("Photos");
    // The manager's object is inactive while its settings are assigned, so they are already there
    // when it is activated.
    managerObject->SetActive(false);
    managerObject->AddComponent<ZEVPhone::DerezivaManager>()->derezivaSettings = settings;
    managerObject->SetActive(true);
    SceneObject* appObject = SceneObject::Create("PhotoApp");
    appObject->SetActive(false);
    auto* appTemplate = appObject->AddComponent<ZEVPhone::PhoneDereziva>();
    SceneObject* page = SceneObject::Create("Page");
    page->SetActive(false);
    auto* item = page->AddComponent<ZEVPhone::DerezivaPostItem>();
    item->unlockedGroup = SceneObject::Create("Unlocked", page->GetTransform());
    item->lockedGroup = SceneObject::Create("Locked", page->GetTransform());
    item->unlockEffect = SceneObject::Create("Effect", page->GetTransform());
    // The effect starts switched off, so finding it active later proves that the app played the
    // unlock on that page.
    item->unlockEffect->SetActive(false);
    appTemplate->derezivaPostTemplate = item;
    KTN::PopupManager::popupList()->PhoneDerezivaPopup = appTemplate;
    Build();
    ZEVPhone::PhoneAppButton* button = AppButton("PhotoApp", 1);
    button->ScreenPivot = {0.2f, 0.9f};

    screen->OnDerezivaButtonPressed(button);
    EXPECT_EQ(KTN::PopupManager::GetFromStack<ZEVPhone::PhoneDereziva>(), nullptr) << "a frame later";
    runtime->StepFrames(2, 0.02f);
    auto* app = KTN::PopupManager::GetFromStack<ZEVPhone::PhoneDereziva>();
    ASSERT_NE(app, nullptr);
    EXPECT_TRUE(app->initialized);
    ASSERT_EQ(app->Items().size(), 3u);
    EXPECT_FALSE(app->Items()[0]->unlockEffect->ActiveSelf());
    EXPECT_TRUE(app->Items()[1]->unlockEffect->ActiveSelf()) << "the one new post, the last unlocked";
    EXPECT_FALSE(app->Items()[2]->unlockEffect->ActiveSelf());
    EXPECT_TRUE(app->animated);
    EXPECT_EQ(app->rectPivot, glm::vec2(0.2f, 0.9f));
    // 0.7 * 500 / 1000 gives an animation time of 0.35 s.
    EXPECT_FLOAT_EQ(app->animationTime, 0.7f * 500.0f / 1000.0f);
    EXPECT_EQ(button->NotificationCount(), 0);
}

TEST_F(MainScreenTest, PhoneAppsOpenAndCloseAtOnceWhenPrepared) {
    KTN::PopupList* list = KTN::PopupManager::popupList();
    // The second parameter is there for its type alone: the list's field tells the lambda which
    // component to add, and the pointer's value is not read.
    auto make = [](const char* name, auto* typed) {
        SceneObject* object = SceneObject::Create(name);
        object->SetActive(false);
        return object->AddComponent<std::remove_pointer_t<decltype(typed)>>();
    };
    list->PhoneDerezivaPopup = make("Photos", list->PhoneDerezivaPopup);
    list->PhoneStorybookPopup = make("Story", list->PhoneStorybookPopup);
    list->PhoneRurodozPopup = make("Chat", list->PhoneRurodozPopup);
    Build();
    screen->InitPhoneApps();
    runtime->StepFrames(60, 0.02f);
    // Preparing the apps must leave nothing behind: an app left on the popup stack would cover the
    // map.
    EXPECT_TRUE(KTN::PopupManager::stack().empty());
    // The argument true includes inactive objects, so a prepared copy that was merely hidden
    // instead of destroyed would raise the count to 2.
    EXPECT_EQ(runtime->FindObjectsOfType<ZEVPhone::PhoneStorybook>(true).size(), 1u) << "only the template";
}

TEST_F(MainScreenTest, TheScreensStartRefreshesThePhoneAppsCounters) {
    auto* photos = SceneObject::Create("Photos")->AddComponent<ZEVPhone::DerezivaManager>();
    auto* story = SceneObject::Create("Story")->AddComponent<ZEVPhone::StorybookManager>();
    auto* chats = SceneObject::Create("Chats")->AddComponent<ZEVPhone::RurodozManager>();
    // The counts are saved after the managers are created but before Build(), so a manager that
    // had read them only at creation would still hold old values.
    KTN::PlayerData::SaveInt("Dereziva_new_posts_key", 2);
    KTN::PlayerData::SaveInt("Dereziva_likes_key", 40);
    KTN::PlayerData::SaveInt("Storybook_new_posts_key", 3);
    KTN::PlayerData::SaveInt("Rurodoz_new_chats_key", 4);
    Build();
    EXPECT_EQ(photos->newPostsCounter, 2);
    EXPECT_EQ(photos->likesAmount, 40);
    EXPECT_EQ(story->newPostsCounter, 3);
    EXPECT_EQ(chats->newChatsCounter, 4);
}

}  // namespace
