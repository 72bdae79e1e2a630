/*
 * Drives the tabbed shop's tiles and the buy popup they open, through the same buttons a player
 * would tap. The fixture pops the tabbed shop once per test; a test then edits the items or stored
 * purchases and calls Fill, which stores the wallet and rebuilds the list. Edits made after Fill
 * need an explicit refresh to show. The tests check tiles, stat bars and popups together with the
 * stored purchases and balances. Popups and dialogs open and close over frames, so the runtime is
 * stepped after taps and closes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Sprite.h"
#include "framework/PlayerData.h"
#include "level/ScoreSystem.h"
#include "meta/shop/TabbedShopFixture.h"

namespace {

// Opens the tabbed shop without InitShopPopup, so the tiles are built only when a test calls Fill
// with its own items and wallet.
class ShopTiles : public TabbedShopTest {
protected:
    void SetUp() override {
        // The base builds the popup list that the next line reads, so it has to run first.
        TabbedShopTest::SetUp();
        tabbed = KTN::PopupManager::PopWindow(list->buyUpgradeTabbedPopup);
        // Set by hand because InitShopPopup is not called here.
        tabbed->locationId = "Lobby";
        runtime->Step(0.02f);
    }
    // The tabbed shop's lobby list, filled into tiles, with `gold` and `diamonds` to spend.
    void Fill(int gold = 0, int diamonds = 0) {
        // Balances go in before the shop and its tiles are built; then the shop lists its items,
        // the popup takes them over, and the tiles are made from them.
        KTN::PlayerData::SaveInt("PlayerMoney", gold);
        KTN::PlayerData::SaveInt("TotalDiamonds", diamonds);
        shop->InitShop("Lobby");
        tabbed->UpdateItemsInfo(nullptr);
        tabbed->FillScroll();
    }
    // Opens the buy popup of the listed item by tapping its tile.
    ShopBuyPopup* Tap(const std::string& id) {
        // Null when the tap opened no buy popup. An id without a tile is a null dereference, so
        // the item must be listed.
        TileOf(tabbed, id)->button->onClick.Invoke();
        runtime->Step(0.02f);
        return tabbed->shopBuyPopup.Get();
    }
    // The fixture owns the sprite through a pointer, so earlier pictures stay valid when the
    // vector grows.
    engine::Sprite* Picture(const std::string& name) {
        auto sprite = std::make_unique<engine::Sprite>();
        sprite->SetName(name);
        sprites.push_back(std::move(sprite));
        return sprites.back().get();
    }
    // Null while no dialog is open, which the tests use to check that one has closed.
    RichTextPopupDialog* Dialog() const { return runtime->FindObjectOfType<RichTextPopupDialog>(); }
    static std::string TextOf(engine::SceneObject* holder) {
        // The holder itself must carry the RichText; a child's text is not looked for.
        return holder->GetComponent<engine::RichText>()->text;
    }

    BuyUpgradeTabbedPopup* tabbed = nullptr;
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
};

TEST_F(ShopTiles, ALoweringBonusPreviewsTheNewValueOnTheCurrentBarBackRestoresItAPurchaseKeepsIt) {
    lamp->ShopUpgrades[0].bonuses = {ValueBonus("wait", "10", "8")};
    // Backing out comes first because it buys nothing; in the other order the second pass would
    // start with the lamp's first level already bought.
    for (bool buy : {false, true}) {
        Fill(300);
        ShopStat* bar = TileOf(tabbed, "Lamp")->ShopStats().at(0);
        ASSERT_FLOAT_EQ(bar->Value(), 1.0f) << "0.8 x 10/8";
        // Held as a reference that can be asked whether it is alive, since the popup may be
        // destroyed by the time its closing is checked.
        engine::Ref<ShopBuyPopup> popup = Tap("Lamp");
        ASSERT_TRUE(popup.IsAlive());
        // For a lowering bonus the main value drops to the new 0.8 while the preview value stays
        // at the old 1.0.
        EXPECT_FLOAT_EQ(bar->Value(), 0.8f);
        EXPECT_FLOAT_EQ(bar->PreviewValue(), 1.0f);
        EXPECT_TRUE(tabbed->blurObject->ActiveSelf());
        EXPECT_EQ(TextOf(popup->bonuses[0].From->GetSceneObject()), "10");
        EXPECT_EQ(TextOf(popup->bonuses[0].To->GetSceneObject()), "8");
        EXPECT_FALSE(popup->bonuses[1].Go->ActiveSelf()) << "one bonus, one row";
        if (buy) {
            popup->upgradeButton->onClick.Invoke();
            EXPECT_FLOAT_EQ(bar->Value(), 0.8f);
            EXPECT_FLOAT_EQ(bar->PreviewValue(), 0.8f);
            EXPECT_EQ(Stored("Lobby_Purchases"), "Lamp;1");
            // The first level costs 100 of the 300 gold.
            EXPECT_EQ(KTN::PlayerData::LoadInt("PlayerMoney", -1), 200);
            EXPECT_EQ(TextOf(tabbed->goldCountText->GetSceneObject()), "200");
        } else {
            popup->backButton->onClick.Invoke();
            EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
            EXPECT_FLOAT_EQ(bar->PreviewValue(), 1.0f);
            EXPECT_EQ(Stored("Lobby_Purchases"), "<none>");
        }
        runtime->StepFrames(2, 0.02f);
        EXPECT_FALSE(tabbed->blurObject->ActiveSelf()) << "the buy popup's close lifts the blur";
        EXPECT_FALSE(popup.IsAlive() && popup->IsOnStack());
    }
}

// A level with a diamond price asks for diamonds alone, whatever its gold price: 1000 gold do not
// help when 2 of 3 diamonds are there. Having exactly the price is enough, and a free item takes
// neither currency.
TEST_F(ShopTiles, APurchasePaysInTheLevelsOwnCurrencyAndShortOfItOpensTheDialogAndBuysNothing) {
    const struct {
        const char* name;
        int goldPrice, diamondPrice;
        bool free;
        int gold, diamonds;
        const char* refused;  // the dialog's message, or none when bought
        int goldLeft, diamondsLeft;
    } cases[] = {
        {"gold short, diamonds plenty", 100, 0, false, 99, 50, "shop_noGold", 99, 50},
        {"gold exact", 100, 0, false, 100, 0, nullptr, 0, 0},
        {"diamonds short, gold plenty", 100, 3, false, 1000, 2, "shop_noDiamonds", 1000, 2},
        {"diamonds exact", 100, 3, false, 0, 3, nullptr, 0, 0},
        {"free", 100, 3, true, 0, 0, nullptr, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise a purchase from the case before would leave the lamp at a higher level.
        KTN::PlayerData::Delete("Lobby_Purchases");
        // Spent diamonds count against the total, so the 3 spent in "diamonds exact" would leave
        // the free case at 0 - 3 instead of 0.
        KTN::PlayerData::SaveInt("DiamondsSpent", 0);
        lamp->ShopUpgrades[0].price = c.goldPrice;
        lamp->ShopUpgrades[0].diamondPrice = c.diamondPrice;
        lamp->FreeUpgrade = c.free;
        if (c.free) lamp->ReachFreeUpgrade();  // a free item is listed once reached
        Fill(c.gold, c.diamonds);
        auto* popup = KTN::PopupManager::PopWindow(list->ShopBuyPopup);
        popup->Init(Listed(tabbed, "Lamp"), tabbed, {});
        popup->Upgrade();
        RichTextPopupDialog* dialog = Dialog();
        if (c.refused) {
            ASSERT_NE(dialog, nullptr);
            // The fixture's dictionary has no entry for this key, so the key itself is the text
            // shown.
            EXPECT_EQ(TextOf(dialog->message), c.refused);
            EXPECT_EQ(TextOf(dialog->title), "");
            EXPECT_EQ(dialog->GetTransform()->GetParent()->GetSceneObject()->GetName(), "Shop");
            EXPECT_EQ(Stored("Lobby_Purchases"), "<none>");
            // A refusal leaves the buy popup open beneath the dialog.
            EXPECT_TRUE(popup->IsOnStack());
            dialog->buttons[0]->onClick.Invoke();
            runtime->StepFrames(2, 0.02f);
            EXPECT_EQ(Dialog(), nullptr) << "answering closes it";
            // Only a purchase closes the popup by itself; after a refusal it must be closed here
            // before the next case.
            popup->Back();
        } else {
            EXPECT_EQ(dialog, nullptr);
            EXPECT_EQ(Stored("Lobby_Purchases"), "Lamp;1");
        }
        EXPECT_EQ(KTN::PlayerData::LoadInt("PlayerMoney", -1), c.goldLeft);
        EXPECT_EQ(ScoreSystem::GetAvailableDiamonds(), c.diamondsLeft);
        runtime->StepFrames(2, 0.02f);
    }
}

// The lamp has two levels, so a stored level 2 leaves nothing to buy. The picture comes from the
// last level: its after-picture, or its before-picture when there is none.
TEST_F(ShopTiles, AMaxedItemShowsItsLastAfterPictureAndItsPopupNeitherPriceNorUpgrade) {
    engine::Sprite* before = Picture("LampBefore");
    engine::Sprite* after = Picture("LampAfter");
    // A different picture on the first level shows that the tile does not take that one.
    lamp->ShopUpgrades[0].popupPreviewAfter = Picture("LampMiddle");
    lamp->ShopUpgrades[1].popupPreviewBefore = before;
    lamp->ShopUpgrades[1].popupPreviewAfter = after;
    KTN::PlayerData::SaveString("Lobby_Purchases", "Lamp;2");
    Fill();
    UpgradeItem* tile = TileOf(tabbed, "Lamp");
    EXPECT_EQ(tile->upgradeImage->sprite.Get(), after);
    EXPECT_TRUE(tile->IsMaxed());
    EXPECT_FALSE(tile->common->ActiveSelf());
    // The tile is already drawn, so the listed item is changed and SetMaxed called again to pick
    // the picture anew.
    Listed(tabbed, "Lamp")->ShopUpgrades[1].popupPreviewAfter = nullptr;
    tile->SetMaxed();
    EXPECT_EQ(tile->upgradeImage->sprite.Get(), before) << "without an after-picture";

    // A maxed tile can still be tapped; its popup shows the maxed panel instead of price and
    // button.
    ShopBuyPopup* popup = Tap("Lamp");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->pricePanel->ActiveSelf());
    EXPECT_FALSE(popup->upgradeButton->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(popup->maxedPanel->ActiveSelf());
}

// The sofa's level has one bonus: slot 0 is shown, slot 1 is switched off and ends the loop, and
// slot 2 keeps the active state it has in the template.
TEST_F(ShopTiles, ATileShowsItsPriceAndTheSlotsOfItsLevelsBonusesAndLeavesLaterSlotsAlone) {
    sofa->ShopUpgrades[0].bonuses = {ValueBonus("speed", "1", "2")};
    sofa->ShopUpgrades[0].bonuses[0]->bonusIconSmall = Picture("SpeedIcon");
    tutor->ShopUpgrades[0].bonuses = {};
    Fill();
    UpgradeItem* tile = TileOf(tabbed, "Sofa");
    EXPECT_TRUE(tile->bonuses[0].parent->ActiveSelf());
    EXPECT_EQ(tile->bonuses[0].iconImage->sprite->GetName(), "SpeedIcon");
    EXPECT_FALSE(tile->bonuses[1].parent->ActiveSelf());
    EXPECT_TRUE(tile->bonuses[2].parent->ActiveSelf()) << "the loop ends at the first missing bonus";
    EXPECT_EQ(TextOf(tile->coinsPrice->GetSceneObject()), "50");
    // Each tile shows just the panel of the currency it is paid in: 50 gold for the sofa, 3
    // diamonds for the tutorial item.
    EXPECT_FALSE(tile->DiamondsPanel->ActiveSelf());
    UpgradeItem* diamonds = TileOf(tabbed, "Tutor");
    EXPECT_EQ(TextOf(diamonds->diamondsPrice->GetSceneObject()), "3");
    EXPECT_FALSE(diamonds->CoinsPanel->ActiveSelf());
}

TEST_F(ShopTiles, LockedAndComingSoonTilesOpenOneDialogWithTheirKeys) {
    // A level that is not completed in this test, so the lamp waiting for it stays locked.
    LevelBalancing never;
    never.SetName("Never");
    lamp->UnlockAfterBalancings = {&never};
    Fill();
    const struct {
        UpgradeItem* tile;
        const char* title;
        const char* message;
    } cases[] = {
        {TileOf(tabbed, "Lamp"), "Upgrade is locked", "This item upgrade is locked"},
        {tabbed->upgradeItems.back().Get(), "Upgrade is coming soon", "This item upgrade is coming soon"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.tile, nullptr);
        EXPECT_TRUE(c.tile->IsLocked());
        c.tile->button->onClick.Invoke();
        c.tile->button->onClick.Invoke();  // while its dialog is open: ignored
        runtime->Step(0.02f);
        // The second tap must not have stacked another dialog.
        EXPECT_EQ(OpenDialogs(), 1);
        RichTextPopupDialog* dialog = Dialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(TextOf(dialog->title), c.title);
        EXPECT_EQ(TextOf(dialog->message), c.message);
        EXPECT_EQ(tabbed->shopBuyPopup.Get(), nullptr) << "no buy popup";
        dialog->buttons[0]->onClick.Invoke();
        runtime->StepFrames(2, 0.02f);
        EXPECT_EQ(OpenDialogs(), 0);
        // The tile's reference is empty again once its dialog has closed.
        EXPECT_EQ(c.tile->lockedDialog.Get(), nullptr);
    }
}

}  // namespace
