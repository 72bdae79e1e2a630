#include <gtest/gtest.h>

#include <memory>

#include "GameTestFixture.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/PlayerData.h"
#include "level/LevelScheduler.h"
#include "level/hints/UITutorialBalloon.h"
#include "meta/likes/SmcManager.h"
#include "meta/likes/SmcSettings.h"
#include "meta/likes/TierPopup.h"
#include "meta/shop/BuyUpgradeTabbedPopup.h"
#include "meta/shop/UpgradeInfo.h"
#include "support/InterfaceBuilder.h"

namespace {

// Three tiers (the first with a reward sprite and a shop item), a likes manager, a paused-able scheduler,
// the tier popup's template with a tutorial balloon, and the tabbed shop's template.
class TierPopupTest : public GameTestFixture, protected InterfaceBuilder {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        MainCanvas();
        reward = std::make_unique<engine::Sprite>();
        upgrade = std::make_unique<UpgradeInfo>();
        upgrade->SetName("Coffee");
        settings = std::make_unique<SmcSettings>();
        for (int max : {100, 300, 1000}) settings->SmcTiers.emplace_back().MaxScore = max;
        settings->SmcTiers[0].RewardSprite = reward.get();
        settings->SmcTiers[0].ShopUpgrade = upgrade.get();
        engine::SceneObject* likes = engine::SceneObject::Create("Likes");
        likes->SetActive(false);
        manager = likes->AddComponent<SmcManager>();
        manager->smcSettings = settings.get();
        likes->SetActive(true);
        scheduler = engine::SceneObject::Create("Level")->AddComponent<LevelScheduler>();
        scheduler->SetEnabled(false);

        auto list = std::make_unique<KTN::PopupList>();
        TierPopup* popup = Template<TierPopup>("TierPopup");
        popup->tutorialTapButton = ChildWith<engine::Button>(popup, "Tap");
        popup->tapBalloon = ChildWith<UITutorialBalloon>(popup, "TapBalloon");
        popup->tapBalloon->go = Child(popup, "TapBalloonShape");
        popup->tapBalloon->go->SetActive(false);
        list->TierPopup = popup;
        list->buyUpgradeTabbedPopup = Template<BuyUpgradeTabbedPopup>("Shop");
        runtime->GetResources().Add(KTN::PopupManager::popupListPath(), std::move(list));
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.freezeSceneOnOverlayDialog.AddListener(KTN::Listener::Of([this](bool f) { frozen = f; }));
    }
    void TearDown() override {
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        GameTestFixture::TearDown();
    }
    // The popup for a manager at `tierIndex`, popped and started as the meter does.
    TierPopup* Pop(int tierIndex) {
        manager->CurrentSmcTierIndex(tierIndex);
        TierPopup* popup = KTN::PopupManager::PopWindow<TierPopup>(KTN::PopupManager::popupList()->TierPopup);
        popup->Init();
        return popup;
    }

    std::unique_ptr<engine::Sprite> reward;
    std::unique_ptr<UpgradeInfo> upgrade;
    std::unique_ptr<SmcSettings> settings;
    SmcManager* manager = nullptr;
    LevelScheduler* scheduler = nullptr;
    bool frozen = false;
};

// The tutorial runs at the first popup only, and only when that popup is at tier 1; the mark is stored
// whatever the tier.
TEST_F(TierPopupTest, TutorialRunsOnceAndOnlyAtTheFirstPopup) {
    struct Case {
        const char* name;
        int firstTier;
        bool firstTutorial;
    } cases[] = {{"first popup at tier 1", 1, true}, {"first popup at tier 2", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KTN::PlayerData::SaveInt("smc_tutorial", 0);
        TierPopup* first = Pop(c.firstTier);
        EXPECT_EQ(first->tutorialMode, c.firstTutorial);
        EXPECT_EQ(KTN::PlayerData::LoadInt("smc_tutorial", 0), 1);
        engine::SceneObject* balloon = first->tapBalloon->go.Get();
        runtime->StepFrames(35, 0.1f);
        EXPECT_EQ(balloon->ActiveSelf(), c.firstTutorial) << "the tap balloon opens 3 s after the new tier";
        first->Close();
        runtime->StepFrames(2, 0.1f);
        TierPopup* second = Pop(1);
        EXPECT_FALSE(second->tutorialMode);
        second->Close();
        runtime->StepFrames(2, 0.1f);
    }
}

// A tap hands over to the shop with the completed tier's item when that tier has a reward sprite, and
// the shop keeps the level held; closed otherwise, the popup resumes the level itself.
TEST_F(TierPopupTest, ATapOpensTheShopOnlyForARewardAndOtherwiseTheShiftResumes) {
    struct Case {
        const char* name;
        int tierIndex;
        bool shop;
    } cases[] = {{"tier 0 completed, with a reward", 1, true}, {"tier 1 completed, no reward", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TierPopup* popup = Pop(c.tierIndex);
        EXPECT_TRUE(frozen);
        runtime->StepFrames(14, 0.1f);
        EXPECT_TRUE(scheduler->PausedInUi) << "held once the sequence ends";
        popup->OnScreenClicked();
        BuyUpgradeTabbedPopup* shop = KTN::PopupManager::GetFromStack<BuyUpgradeTabbedPopup>();
        EXPECT_EQ(shop != nullptr, c.shop);
        EXPECT_EQ(scheduler->PausedInUi, c.shop);
        EXPECT_EQ(frozen, c.shop);
        if (shop) {
            EXPECT_EQ(shop->freeUpgradeItemInfo, upgrade.get());
            EXPECT_FALSE(shop->calledFromHomeScreen);
            EXPECT_TRUE(upgrade->IsReached());
            EXPECT_EQ(KTN::PlayerData::LoadInt("smc_upgrade_Coffee", 0), 1);
            shop->Close();
            scheduler->PausedInUi = false;
        }
        runtime->StepFrames(2, 0.1f);
    }
}

// A popup closed before its sequence ends is not held again by it.
TEST_F(TierPopupTest, AnEarlyCloseLeavesTheShiftRunning) {
    TierPopup* popup = Pop(2);
    runtime->StepFrames(3, 0.1f);
    popup->OnScreenClicked();
    runtime->StepFrames(20, 0.1f);
    EXPECT_FALSE(scheduler->PausedInUi);
    EXPECT_FALSE(frozen);
}

}  // namespace
