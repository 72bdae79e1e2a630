/*
 * Checks the hook structs through which parts of the game call each other by way of function
 * slots. One test uses the game fixture and looks at the installed hooks, where the listed slots
 * must be filled. The other uses a PromotionHook that was never filled and shows that its callers
 * still get their answer.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "GameTestFixture.h"
#include "app/data/GameStartHook.h"
#include "app/effects/LikesHook.h"
#include "level/LevelFinishedEventData.h"
#include "level/MetaGameHook.h"
#include "level/PromotionHook.h"
#include "level/ToolsHook.h"
#include "stations/ShopHook.h"

namespace {

using GameHooks = GameTestFixture;

// A slot left empty does nothing without a word, so a wing that forgets one loses that behaviour quietly.
TEST_F(GameHooks, EverySlotIsFilledOnceTheGameRegisters) {
    const GameStartHook& start = GameStartHook::Installed();
    const LikesHook& likes = LikesHook::Installed();
    const ShopHook& shop = ShopHook::Installed();
    const MetaGameHook& meta = MetaGameHook::Installed();
    const PromotionHook& promotion = PromotionHook::Installed();
    const ToolsHook& tools = ToolsHook::Installed();
    // Pairs a slot's name with whether it is filled, so a failure can say which one is empty. The
    // list is kept by hand: a slot added to a hook goes unchecked until it gets a line here.
    // hideCheatMenu is listed only in builds where GAME_DEVELOPMENT is set.
    const std::vector<std::pair<const char*, bool>> slots = {
        {"GameStartHook.startLevel", start.startLevel != nullptr},
        {"GameStartHook.firstStartCheck", start.firstStartCheck != nullptr},
        {"GameStartHook.animaticPlayer", start.animaticPlayer != nullptr},
        {"LikesHook.enabled", likes.enabled != nullptr},
        {"LikesHook.anySmcScore", likes.anySmcScore != nullptr},
        {"LikesHook.initSmcMeter", likes.initSmcMeter != nullptr},
        {"LikesHook.smcScore", likes.smcScore != nullptr},
        {"LikesHook.previousTierMaxScore", likes.previousTierMaxScore != nullptr},
        {"LikesHook.currentTier", likes.currentTier != nullptr},
        {"LikesHook.tierByIndex", likes.tierByIndex != nullptr},
        {"LikesHook.tierCount", likes.tierCount != nullptr},
        {"LikesHook.openTierPopup", likes.openTierPopup != nullptr},
        {"LikesHook.maxScore", likes.maxScore != nullptr},
        {"LikesHook.tierSprite", likes.tierSprite != nullptr},
        {"LikesHook.rewardSprite", likes.rewardSprite != nullptr},
        {"LikesHook.nameLocal", likes.nameLocal != nullptr},
        {"LikesHook.descriptionLocal", likes.descriptionLocal != nullptr},
        {"ShopHook.isJustUpgraded", shop.isJustUpgraded != nullptr},
        {"ShopHook.loadAndApplyLocationPurchases", shop.loadAndApplyLocationPurchases != nullptr},
        {"ShopHook.loadAndApplyAllLocationPurchases", shop.loadAndApplyAllLocationPurchases != nullptr},
        {"ShopHook.hasJustUnlockedUpgrade", shop.hasJustUnlockedUpgrade != nullptr},
        {"ShopHook.isJustUnlockedUpgrade", shop.isJustUnlockedUpgrade != nullptr},
        {"ShopHook.clearJustUnlockedUpgrade", shop.clearJustUnlockedUpgrade != nullptr},
        {"ShopHook.shopItemCount", shop.shopItemCount != nullptr},
        {"ShopHook.shopItemOnOffer", shop.shopItemOnOffer != nullptr},
        {"MetaGameHook.selectLevel", meta.selectLevel != nullptr},
        {"MetaGameHook.popNewLocationPopup", meta.popNewLocationPopup != nullptr},
        {"MetaGameHook.derezivaTutor", meta.derezivaTutor != nullptr},
        {"PromotionHook.onLevelFinished", promotion.onLevelFinished != nullptr},
        {"PromotionHook.onLevelFinishedThen", promotion.onLevelFinishedThen != nullptr},
        {"PromotionHook.onMainMenuThen", promotion.onMainMenuThen != nullptr},
        {"PromotionHook.onGameEndPreCredits", promotion.onGameEndPreCredits != nullptr},
        {"PromotionHook.onGameEndPostCreditsThen", promotion.onGameEndPostCreditsThen != nullptr},
        {"ToolsHook.environment", tools.environment != nullptr},
#if GAME_DEVELOPMENT
        {"ToolsHook.hideCheatMenu", tools.hideCheatMenu != nullptr},
#endif
    };
    // A non-fatal check, so one run reports all the empty slots in the list and not just the
    // first.
    for (const auto& [slot, filled] : slots) EXPECT_TRUE(filled) << slot << " is empty";
}

// Without the publisher layer a hand-off answers at once, so the end of a shift or the credits go on.
TEST(PromotionHookTest, AnEmptySlotLetsTheCallerGoOnAtOnce) {
    // Built by default construction and not taken from Installed, so its slots are empty whatever
    // the game has registered. The test therefore needs no fixture and no runtime.
    const PromotionHook empty;
    int answered = 0;
    empty.OnLevelFinished(LevelFinishedEventData{}, [&answered] { ++answered; });
    empty.OnMainMenu([&answered] { ++answered; });
    empty.OnGameEndPostCredits([&answered] { ++answered; });
    // Three calls, three answers, with no frame stepped in between: the callbacks ran inside the
    // calls themselves. A callback that was dropped would leave the count at 2, and the caller
    // waiting for it would never go on.
    EXPECT_EQ(answered, 3);
    // The forms without a callback return a result instead, and with an empty slot that result is
    // Empty, which tells the caller there is nothing to wait for.
    EXPECT_TRUE(empty.OnLevelFinished(LevelFinishedEventData{}).Empty());
    EXPECT_TRUE(empty.OnGameEndPreCredits().Empty());
}

}  // namespace
