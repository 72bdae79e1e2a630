/*
 * Checks the price tags that float beside buyable objects in a level and the small popup they
 * open. The fixture registers templates for both and loads a lobby location before the shop
 * interface is built. A test then creates objects, sets the gold, lets the shop find what can be
 * bought and generates the tags; the tags exist only after these two calls, in that order.
 * Purchases are read back from the player data as the location's list of object and level pairs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Canvas.h"
#include "engine/Log.h"
#include "level/LevelScheduler.h"
#include "level/Location.h"
#include "meta/shop/BuyUpgradePopup.h"
#include "meta/shop/ShopButton.h"
#include "meta/shop/TabbedShopFixture.h"

namespace {

// The in-level price tags: buyable objects of the lobby's loaded scene, the tag template on a world canvas,
// the small buy popup, and the lobby as the location shown.
class PriceTags : public TabbedShopTest {
protected:
    void SetUp() override {
        TabbedShopTest::SetUp();
        ShopButton* tag = Template<ShopButton>("PriceTag");
        tag->myCanvas = tag->GetSceneObject()->AddComponent<engine::Canvas>();
        tag->textPrice = TextUnder(tag, "Price");
        tag->priceTagImage = ChildWith<engine::Image>(tag, "Tag");
        shop->upgradePriceTagTemplate = tag;
        BuyUpgradePopup* popup = Template<BuyUpgradePopup>("BuyUpgradePopup");
        popup->title = TextUnder(popup, "Title");
        popup->price = TextUnder(popup, "Price");
        popup->bonusValueText = TextUnder(popup, "Bonus");
        popup->buyButton = ChildWith<engine::Button>(popup, "Buy");
        list->buyUpgradePopup = popup;
    }
    // The lobby has to be the running location before the interface is set up, so it is registered
    // as a resource and started here. Its shopUpgradeId forms the start of the key
    // "Lobby_Purchases" used below.
    void BeforeInterface() override {
        auto* lobby = static_cast<Location*>(
            runtime->GetResources().Add("Locations/Lobby", std::make_unique<Location>()));
        lobby->SetName("Lobby");
        lobby->shopUpgradeId = "Lobby";
        engine::SceneObject* starter = engine::SceneObject::Create("Starter");
        // The starter runs the routine that loads the lobby, so it must survive the load;
        // destroyed with the old scene, it would take the routine with it.
        starter->KeepAcrossLoads();
        starter->AddComponent<engine::Canvas>()->StartRoutine(lobby->StartLocation());
        runtime->StepFrames(2, 0.02f);
    }
    // A buyable object at depth z with levels of these prices.
    BuyableObject* Object(const std::string& name, float z, const std::vector<int>& prices) {
        std::vector<std::vector<Bonus*>> levels(prices.size());
        // The object gets one level per price, each without bonuses, since these tests deal with
        // prices and tags alone.
        BuyableObject* object = Buyable(name, levels);
        for (size_t i = 0; i < prices.size(); ++i) object->availableUpgrades[i].price = prices[i];
        object->GetTransform()->SetPosition({0.0f, 0.0f, z});
        // Both anchors use z as their x coordinate, which makes an object's tag recognisable by
        // its position: depth 2 gives anchors at (2, 2) and (2, 3).
        Anchored(object, {z, 2.0f}, {z, 3.0f});
        return object;
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const auto& held : shop->upgradables) names.push_back(held.Get()->GetIdentifier());
        return names;
    }
    // Returns null when no living tag belongs to that name, which the tests use to tell that a tag
    // has been removed. The checks before the name skip destroyed tags and tags without an object.
    ShopButton* TagOf(const std::string& name) const {
        for (const auto& tag : shop->shopButtons)
            if (tag && tag->Upgradable() && tag->Upgradable()->GetIdentifier() == name) return tag.Get();
        return nullptr;
    }
};

TEST_F(PriceTags, DepthSortsTheObjectsAndTheTagsCanvasOrder) {
    // The depth is cut toward zero and multiplied by -10, so nearer tags are drawn over farther
    // ones. 1.9 becomes 1 and gives -10; -2.5 becomes -2 and gives 20, where rounding down would
    // give 30.
    for (const auto& [z, order] :
         std::vector<std::pair<float, int>>{{1.9f, -10}, {-2.5f, 20}, {0.7f, 0}, {3.0f, -30}})
        EXPECT_EQ(ShopButton::SortingOrderForDepth(z), order) << z;

    Object("Far", 3.0f, {10});
    Object("NearA", 1.0f, {10});
    Object("Mid", 2.0f, {10});
    Object("NearB", 1.0f, {10});
    shop->FindPurchasableUpgradables();
    // The order in which the shop finds objects is not assumed, so it is recorded here to work out
    // how the two objects at equal depth must end up.
    const std::vector<std::string> found = Order();
    shop->SortUpgradablesByDepth();
    ASSERT_EQ(found.size(), 4u);
    // Of the two at z 1, the one earlier in the list before the sort goes first.
    const bool aFirst =
        std::find(found.begin(), found.end(), "NearA") < std::find(found.begin(), found.end(), "NearB");
    EXPECT_EQ(Order(), std::vector<std::string>(
                           {aFirst ? "NearA" : "NearB", aFirst ? "NearB" : "NearA", "Mid", "Far"}));
}

TEST_F(PriceTags, BuyingStoresASnapshotOfEveryObjectAndTheLastLevelRemovesTheTag) {
    // The old record names an object that is not in the scene and lists the lamp twice. Saving
    // must replace it whole, leaving one entry for each present object.
    KTN::PlayerData::SaveString("Lobby_Purchases", "Gone;3,Lamp;1,Lamp;2");
    Object("Lamp", 1.0f, {50, 80});
    Object("Plant", 2.0f, {120});
    shop->currentPlayerMoney(120);
    shop->FindPurchasableUpgradables();
    shop->GenerateShopUI();
    ASSERT_EQ(shop->shopButtons.size(), 2u);
    EXPECT_EQ(TagOf("Plant")->textPrice->text, "120");
    EXPECT_EQ(TagOf("Plant")->GetTransform()->GetPosition(), glm::vec3(2.0f, 2.0f, 0.0f))
        << "no plane anchor: z 0";
    EXPECT_EQ(TagOf("Plant")->priceTagImage->GetTransform()->GetPosition(), glm::vec3(2.0f, 3.0f, 0.0f));
    // The order follows the tag's own z of 0; the plant's depth of 2 would have given -20.
    EXPECT_EQ(TagOf("Plant")->myCanvas->sortingOrder, 0);

    TagOf("Plant")->Buy();
    EXPECT_EQ(shop->currentPlayerMoney(), 0) << "gold equal to the price buys";
    EXPECT_EQ(KTN::PlayerData::LoadInt("PlayerMoney", -1), 0);
    EXPECT_EQ(TagOf("Plant"), nullptr) << "its last level: the tag goes at once";
    EXPECT_EQ(shop->shopButtons.size(), 1u);
    const std::vector<Shop::Purchase> stored = Shop::LoadLocationPurchases("Lobby");
    // The plant is stored at level 1 and the lamp, though not bought, at level 0, so a purchase
    // writes every present object and not just the one that changed.
    EXPECT_EQ(stored.size(), 2u) << Stored("Lobby_Purchases");
    EXPECT_NE(Stored("Lobby_Purchases").find("Plant;1"), std::string::npos);
    EXPECT_NE(Stored("Lobby_Purchases").find("Lamp;0"), std::string::npos);
    EXPECT_EQ(Stored("Lobby_Purchases").find("Gone"), std::string::npos);

    TagOf("Lamp")->Buy();  // 50 gold, none left: nothing
    EXPECT_NE(Stored("Lobby_Purchases").find("Lamp;0"), std::string::npos);
}

TEST_F(PriceTags, ATagWithoutANextLevelReportsItAndKeepsItsLook) {
    BuyableObject* lamp = Object("Lamp", 0.0f, {50});
    shop->FindPurchasableUpgradables();
    shop->GenerateShopUI();
    ShopButton* tag = TagOf("Lamp");
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->textPrice->text, "50");
    // The lamp has one level, so moving it to level 1 leaves no next upgrade for the tag to show.
    lamp->CurrentUpgradeLevel(1);
    // A marker text replaces the price, so any rewrite during the refresh would be noticed.
    tag->textPrice->text = "kept";
    engine::LogCapture log;
    tag->RefreshButton();
    EXPECT_TRUE(log.Contains("IUpgradable has a null ShopUgrade!"));
    EXPECT_EQ(tag->textPrice->text, "kept");
}

TEST_F(PriceTags, TheBuyPopupBuysWhileTheGoldCoversThePriceAndClosesWhenShoppingEnds) {
    Object("Lamp", 0.0f, {50, 80});
    shop->currentPlayerMoney(50);
    shop->FindPurchasableUpgradables();
    shop->GenerateShopUI();
    TagOf("Lamp")->OnButtonClicked();
    engine::Ref<BuyUpgradePopup> popup = runtime->FindObjectOfType<BuyUpgradePopup>();
    ASSERT_TRUE(popup.IsAlive());
    EXPECT_EQ(popup->price->text, "50");
    EXPECT_TRUE(popup->buyButton->interactable);
    popup->OnBuyButtonPressed();
    EXPECT_EQ(shop->currentPlayerMoney(), 0);
    runtime->StepFrames(2, 0.02f);
    // The popup may be destroyed or merely taken off the stack; being alive is tested first, so a
    // destroyed popup is not accessed.
    EXPECT_FALSE(popup.IsAlive() && popup->IsOnStack());

    // The purchase moved the lamp to its second level, so the same tag now opens the popup with
    // the next price.
    TagOf("Lamp")->OnButtonClicked();
    popup = runtime->FindObjectOfType<BuyUpgradePopup>();
    ASSERT_TRUE(popup.IsAlive());
    EXPECT_EQ(popup->price->text, "80");
    EXPECT_FALSE(popup->buyButton->interactable) << "80 gold of 0";
    // The end of shopping closes the popup within the call, so no frames are stepped before the
    // check.
    shop->ShoppingFinished();
    EXPECT_FALSE(popup.IsAlive() && popup->IsOnStack());
}

}  // namespace
