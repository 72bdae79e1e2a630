/*
 * Tests the achievements popup: Init() fills the item list from a template, SwitchPage() moves
 * through the pages, and UpdateUpgradeItemsVisibility() decides which items are active. The helper
 * builds a popup of 3 pages with 4 items each, which gives the 12 items, and sets the template,
 * container and texts before the test calls Init(). Visibility is read from each item's own active
 * flag.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameTestFixture.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "meta/achievements/AchievementsPopup.h"

namespace {

class AchievementsPopupTest : public GameTestFixture {
protected:
    AchievementsPopup* Popup() {
        engine::SceneObject* itemObject = engine::SceneObject::Create("Item");
        auto* item = itemObject->AddComponent<AchievementItem>();
        item->achievementTitle = itemObject->AddComponent<engine::Text>();
        engine::SceneObject* popupObject = engine::SceneObject::Create("AchievementsPopup");
        auto* popup = popupObject->AddComponent<AchievementsPopup>();
        popup->itemTemplate = item;
        popup->container = engine::SceneObject::Create("Container")->AddComponent<engine::RectTransform>();
        popup->chapterText = popupObject->AddComponent<engine::Text>();
        popup->scrollSize = 4;
        popup->pagesCount = 3;
        return popup;
    }
    static std::vector<int> Shown(const AchievementsPopup& popup) {
        std::vector<int> shown;
        for (size_t i = 0; i < popup.achieventItems.size(); ++i)
            if (popup.achieventItems[i]->GetSceneObject()->ActiveSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
};

}  // namespace

TEST_F(AchievementsPopupTest, ItemsAreNumberedAndShownByPageAndShift) {
    AchievementsPopup* popup = Popup();
    popup->Init();
    ASSERT_EQ(popup->achieventItems.size(), 12u);
    // Titles count from 1 while object names count from 0, so the item at index 4 is titled 5 and
    // named 4.
    EXPECT_EQ(popup->achieventItems[4]->achievementTitle->text, "Achievement #5");
    EXPECT_EQ(popup->achieventItems[4]->GetSceneObject()->GetName(), "4");

    popup->SwitchPage(true);
    EXPECT_EQ(popup->currentPage, 1);
    EXPECT_EQ(popup->chapterText->text, "Chapter 2");
    // Page 1 covers items 4 to 7. The shift of 2 adds 8 and 9 after them, and the shift of -2 that
    // follows leaves 6 to 9.
    popup->UpdateUpgradeItemsVisibility(0);
    EXPECT_EQ(Shown(*popup), std::vector<int>({4, 5, 6, 7}));
    popup->UpdateUpgradeItemsVisibility(2);
    EXPECT_EQ(Shown(*popup), std::vector<int>({4, 5, 6, 7, 8, 9}));
    popup->UpdateUpgradeItemsVisibility(-2);
    EXPECT_EQ(Shown(*popup), std::vector<int>({6, 7, 8, 9}));

    popup->SwitchPage(true);
    popup->SwitchPage(true);
    EXPECT_EQ(popup->currentPage, 2) << "no page beyond the last";
    // Three steps back from page 2 go to 1, to 0, and then stay at 0.
    popup->SwitchPage(false);
    popup->SwitchPage(false);
    popup->SwitchPage(false);
    EXPECT_EQ(popup->currentPage, 0);
}
