/*
 * Checks the popup that opens for a level on the world map: its texts, its play, shop and close
 * buttons, and the announcements that come before the shop. SetUp builds the level data and then
 * the popup templates, which it places in the shared popup list. OpenPopup shows a copy of the
 * level template, and the tests step time and ask Open which popups are on the stack. Stored
 * player values and the static play button blocker carry state from one step to the next, so the
 * order inside a test matters.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <utility>

#include "app/data/LevelBalancing.h"
#include "app/effects/CameraGroup.h"
#include "engine/Animator.h"
#include "level/LevelsManifest.h"
#include "level/Location.h"
#include "level/hints/UITutorialBalloon.h"
#include "meta/NewLocationPopup.h"
#include "meta/NewProductsPopup.h"
#include "meta/NotificationsManager.h"
#include "meta/shop/TabbedShopFixture.h"
#include "meta/worldmap/WorldMapLevelPopup.h"
#include "stations/Product.h"
#include "stations/ProductUnlockSettings.h"

namespace {

// The level popup over the tabbed shop's fixture: a manifest whose second location, the bar, is unlocked by
// the lobby's level 7, which also brings two products; a camera rig with its mask; the two announcement
// popups.
class LevelPopupTest : public TabbedShopTest {
protected:
    void SetUp() override {
        TabbedShopTest::SetUp();
        episode = NewLevel("Lobby_7", 7);
        challenge = NewLevel("Challenge_3", 3);
        challenge->isChallenge = true;
        // The resources take ownership and hand back a plain pointer. The manifest must be
        // registered before a popup opens, since the location and its announcement are found
        // through it.
        auto* manifest = static_cast<LevelsManifest*>(
            runtime->GetResources().Add("LevelsManifest", std::make_unique<LevelsManifest>()));
        lobby = AddLocation("Lobby", {episode, challenge});
        bar = AddLocation("Bar", {});
        // The bar is at index 1 of the manifest, and that index appears in the stored key
        // Location_unlocked1.
        bar->unlockBeforeBalancing = episode;
        manifest->locations = {lobby, bar};
        auto* products = static_cast<ProductUnlockSettings*>(runtime->GetResources().Add(
            "Parameters/ProductUnlockSettings", std::make_unique<ProductUnlockSettings>()));
        for (const char* name : {"Cocktail", "Olive"}) {
            auto product = std::make_unique<Product>();
            product->SetName(name);
            // The unlock settings hold only pointers to the products, so this vector keeps them
            // alive.
            productAssets.push_back(std::move(product));
        }
        products->productUnlocks.push_back({episode, {productAssets[0].get(), productAssets[1].get()}});

        auto* camera = engine::SceneObject::Create("Camera")->AddComponent<CameraGroup>();
        // Needed for the fade to black before the announcements.
        camera->cameraMask = engine::SceneObject::Create("Mask")->AddComponent<engine::Image>();

        list->NewLocationPopup = Template<NewLocationPopup>("NewLocationPopup");
        list->NewLocationPopup->locationNameText = TextUnder(list->NewLocationPopup, "Name");
        NewProductsPopup* announce = Template<NewProductsPopup>("NewProductsPopup");
        announce->unlockedText = TextUnder(announce, "Text");
        // There is one key for a single product and another for several. The episode brings two,
        // so the second is expected.
        announce->unlockedProductKey = "one_product";
        announce->unlockedProductsKey = "several_products";
        engine::SceneObject* row = Child(announce, "Products");
        announce->unlockedProductTemplate =
            ChildWith<engine::Image>(row->GetComponent<engine::Transform>(), "Product");
        // The template stays in the row as an inactive child beside its copies, which matters when
        // the children are counted.
        announce->unlockedProductTemplate->GetSceneObject()->SetActive(false);
        list->NewProductsPopup = announce;

        WorldMapLevelPopup* popup = Template<WorldMapLevelPopup>("WorldMapLevelPopup");
        popup->levelTitleText = TextUnder(popup, "Title");
        popup->levelNumberText = TextUnder(popup, "Number");
        popup->goldText = TextUnder(popup, "Gold");
        popup->diamondsText = TextUnder(popup, "Diamonds");
        popup->locationText = TextUnder(popup, "Location");
        popup->objectiveIconGroup = Panel(popup, "Objective");
        popup->objectiveDescriptionText = TextUnder(popup, "ObjectiveText");
        popup->foundMouse = Panel(popup, "Mouse");
        popup->challengeCompleted = Panel(popup, "Done");
        popup->playButton = ChildWith<engine::Button>(popup, "Play");
        engine::SceneObject* balloonObject = Child(popup, "Balloon");
        popup->tutorialBalloon = balloonObject->AddComponent<UITutorialBalloon>();
        popup->tutorialBalloon->go = Child(balloonObject, "Go");
        // Hidden at first, so a visible balloon has been turned on by the popup.
        popup->tutorialBalloon->go->SetActive(false);
        list->worldMapLevelPopup = popup;
        Record("loading", KTN::GameEventSystem::Events().requestOpenLoadingScreen);
    }
    LevelBalancing* NewLevel(const std::string& name, int number) {
        auto level = std::make_unique<LevelBalancing>();
        level->SetName(name);
        level->levelNumber = number;
        level->objectiveDescription = "objective_serve";
        levels.push_back(std::move(level));
        // The pointer stays valid when more levels are added, because the vector moves only the
        // owning pointers and not the levels.
        return levels.back().get();
    }
    Location* AddLocation(const std::string& name, const std::vector<LevelBalancing*>& held) {
        auto* location = static_cast<Location*>(
            runtime->GetResources().Add("Locations/" + name, std::make_unique<Location>()));
        location->SetName(name);
        location->shopUpgradeId = name;
        for (LevelBalancing* level : held) location->levels.emplace_back().balancing = level;
        return location;
    }
    // The popup is put on the stack before it receives its level, and one frame is stepped so that
    // it has updated when the test looks at it. Without a result the level counts as not yet
    // played.
    WorldMapLevelPopup* OpenPopup(LevelBalancing* level,
                                  std::optional<ScoreSystem::LevelResult> result = {}) {
        auto* popup = KTN::PopupManager::PopWindow(list->worldMapLevelPopup);
        popup->InitWithBalancing(level, result);
        runtime->Step(0.02f);
        return popup;
    }
    // A closed popup can still exist for some frames, so being found is not enough: it must be on
    // the stack. Gives null when no such popup is open.
    template <class T>
    T* Open() const {
        for (T* each : runtime->FindObjectsOfType<T>())
            if (each->IsOnStack()) return each;
        return nullptr;
    }
    // Steps frames of 0.02 s until `seconds` have passed.
    void Wait(float seconds) { runtime->StepFrames(static_cast<int>(seconds / 0.02f + 0.5f), 0.02f); }
    static std::string TextOf(const engine::Ref<engine::TextGraphic>& text) { return text->text; }

    std::vector<std::unique_ptr<LevelBalancing>> levels;
    std::vector<std::unique_ptr<Product>> productAssets;
    LevelBalancing* episode = nullptr;
    LevelBalancing* challenge = nullptr;
    Location* lobby = nullptr;
    Location* bar = nullptr;
};

TEST_F(LevelPopupTest, TitlesGoldAndTheObjectiveFollowTheLevel) {
    // The key ends in the level's asset name. Gold is shown as a hundred times the stored value,
    // so 2 becomes 200, while the diamond count is shown as stored.
    KTN::PlayerData::SaveInt("BalanceMoney_Lobby_7", 2);
    KTN::PlayerData::SaveInt("BalanceDiamond_Lobby_7", 1);
    // This text means that the level has no objective, which hides the icon and the tooltip.
    challenge->objectiveDescription = "none";
    const struct {
        LevelBalancing* level;
        const char* title;
        const char* gold;
        bool objectiveShown;
    } cases[] = {{episode, "Episode 7", "200", true}, {challenge, "Challenge 3", "0", false}};
    for (const auto& c : cases) {
        WorldMapLevelPopup* popup = OpenPopup(c.level);
        EXPECT_EQ(TextOf(popup->levelTitleText), c.title);
        EXPECT_EQ(TextOf(popup->goldText), c.gold);
        EXPECT_EQ(TextOf(popup->locationText), "Lobby");
        EXPECT_EQ(popup->objectiveIconGroup->ActiveSelf(), c.objectiveShown);
        // Just past the 0.7 seconds after which the tooltip starts.
        Wait(0.8f);
        EXPECT_EQ(popup->objectiveTooltipRoutine.IsRunning(), c.objectiveShown) << "a tooltip after 0.7 s";
        popup->Close();
        // Lets the closed popup go before the next case opens another.
        runtime->StepFrames(2, 0.02f);
    }
    EXPECT_EQ(TextOf(OpenPopup(episode)->diamondsText), "1");
}

// Stored money at the ends of the int range shows the range's end, not a wrapped number.
TEST_F(LevelPopupTest, StoredMoneyAtTheEndsOfTheRangeSaturates) {
    // Multiplying either value by a hundred leaves the int range, so the text has to stop at the
    // limit on the same side.
    for (const auto& [stored, gold] : {std::pair{INT_MAX, "2147483647"}, std::pair{INT_MIN, "-2147483648"}}) {
        KTN::PlayerData::SaveInt("BalanceMoney_Lobby_7", stored);
        WorldMapLevelPopup* popup = OpenPopup(episode);
        EXPECT_EQ(TextOf(popup->goldText), gold);
        popup->Close();
        runtime->StepFrames(2, 0.02f);
    }
}

TEST_F(LevelPopupTest, PlayStartsTheLevelOnceAndTheButtonsWaitWhileTheShopIsOpen) {
    WorldMapLevelPopup* popup = OpenPopup(episode);
    // The blocker is static and holds for both buttons: no loading request is raised and the popup
    // stays on the stack.
    WorldMapLevelPopup::playButtonBlocker() = true;
    popup->OnPlayButtonPressed();
    popup->OnCloseButtonPressed();
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(popup->IsOnStack());
    WorldMapLevelPopup::playButtonBlocker() = false;

    popup->OnPlayButtonPressed();
    EXPECT_EQ(raised, std::vector<std::string>({"loading"}));
    EXPECT_FALSE(popup->playButton->interactable) << "further taps reach nothing";
    EXPECT_TRUE(popup->leavingWorldMap);
    EXPECT_FALSE(popup->IsOnStack());
}

TEST_F(LevelPopupTest,
       ShopOnAGatingLevelAnnouncesTheLocationThenTheProductsThenOpensTheShopAndNextTimeAtOnce) {
    WorldMapLevelPopup* popup = OpenPopup(episode);
    popup->OnShopButtonPressed();
    EXPECT_TRUE(WorldMapLevelPopup::playButtonBlocker());
    // The announcement is marked as seen as soon as the button is pressed, before its popup
    // appears.
    EXPECT_EQ(KTN::PlayerData::LoadInt("Location_unlocked1", 0), 1);
    // The 17 frames cover the fade to black that comes first.
    Wait(0.34f);
    NewLocationPopup* location = Open<NewLocationPopup>();
    ASSERT_NE(location, nullptr) << "after the fade to black";
    EXPECT_EQ(TextOf(location->locationNameText), "Bar");
    // The location popup stays for 4.5 seconds in all. This stops 0.1 short of that, at 4.4, and
    // the next wait of 0.2 crosses the limit.
    Wait(3.0f + 1.0f + 0.5f - 0.1f);
    EXPECT_TRUE(location->IsOnStack());
    EXPECT_EQ(Open<NewProductsPopup>(), nullptr);
    Wait(0.2f);
    EXPECT_FALSE(location->IsOnStack());
    NewProductsPopup* products = Open<NewProductsPopup>();
    ASSERT_NE(products, nullptr);
    EXPECT_EQ(TextOf(products->unlockedText), "several_products");
    // Two products and the inactive template they are copied from.
    EXPECT_EQ(products->unlockedProductTemplate->GetTransform()->GetParent()->ChildCount(), 3);
    EXPECT_EQ(Open<BuyUpgradeTabbedPopup>(), nullptr);
    // The product popup lasts 3.5 seconds, and the extra 0.1 steps past its end to the shop.
    Wait(3.0f + 0.5f + 0.1f);
    EXPECT_FALSE(products->IsOnStack());
    BuyUpgradeTabbedPopup* tabbed = Open<BuyUpgradeTabbedPopup>();
    ASSERT_NE(tabbed, nullptr);
    // Despite its name the method gives the level from which the shop was opened.
    EXPECT_EQ(tabbed->GetCurrentLocation(), episode);
    EXPECT_TRUE(popup->IsOnStack()) << "the level popup stays under the shop";
    // Closing the shop releases the blocker, so the level popup's buttons work again.
    tabbed->Close();
    EXPECT_FALSE(WorldMapLevelPopup::playButtonBlocker());
    runtime->StepFrames(2, 0.02f);

    popup->OnShopButtonPressed();
    // Only the short delay and the fade are waited for, far less than one announcement takes. The
    // shop is already open by then because both announcements were marked as seen.
    Wait(popup->levelPlayDelay - 0.1f + 0.34f);
    EXPECT_EQ(Open<NewLocationPopup>(), nullptr);
    EXPECT_EQ(Open<NewProductsPopup>(), nullptr);
    EXPECT_NE(Open<BuyUpgradeTabbedPopup>(), nullptr) << "the second time, the shop at once";
}

TEST_F(LevelPopupTest, DuringTheShopTutorialThePopupStaysOpenAndItsBalloonShowsOncePerProfile) {
    // Set before the popup opens, because the popup checks it while it receives its level.
    shop->ShowingMapTutorial = true;
    WorldMapLevelPopup* popup = OpenPopup(episode);
    EXPECT_TRUE(popup->tutorialBalloon->go->ActiveSelf());
    EXPECT_EQ(KTN::PlayerData::LoadInt("worldmappopup_shoptutor", 0), 1);
    EXPECT_EQ(KTN::PlayerData::LoadInt("AllLevels", 0), 1) << "the tutorial unlocks the shop";
    // The close button does nothing during the tutorial, so the player cannot leave before
    // visiting the shop.
    popup->OnCloseButtonPressed();
    runtime->StepFrames(2, 0.02f);
    EXPECT_TRUE(popup->IsOnStack());

    // The balloon is hidden by hand and the popup set up again. The tutorial is still running, so
    // only the stored mark keeps the balloon away.
    popup->tutorialBalloon->go->SetActive(false);
    popup->InitWithBalancing(episode, std::nullopt);
    EXPECT_FALSE(popup->tutorialBalloon->go->ActiveSelf()) << "shown once";
}

TEST_F(LevelPopupTest, NotificationsAreWantedFromTheStartAndTheStoreLinkFollowsThePlatform) {
    engine::SceneObject::Create("Notifications")->AddComponent<NotificationsManager>();
    // The value is written when the component is created, with no frame stepped.
    EXPECT_EQ(KTN::PlayerData::LoadInt("pushNotifsTrigger", 0), 1);
    auto* link = engine::SceneObject::Create("Link")->AddComponent<BuyOtherGame>();
    link->fallbackUrl = "https://example.org/all";
    // Only Android has an address of its own, so the first visit, on the starting platform, uses
    // the fallback.
    link->platforms = {{engine::RuntimePlatform::Android, "https://example.org/android"}};
    link->GotoBuyPage();
    // The platform is looked up at each visit, so the same link leads elsewhere after the change.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    link->GotoBuyPage();
    EXPECT_EQ(engine::Application::openedURLs(),
              std::vector<std::string>({"https://example.org/all", "https://example.org/android"}));
}

}  // namespace
