/*
 * Builds the tabbed shop's interface in code, so that tests can run it without scene files. SetUp
 * prepares the shop's data first, then the canvases, and last the popup templates, which it enters
 * in the popup list; the popup manager opens copies of them. The template builders wire by hand
 * the references the shop's code reads and choose which panels start hidden. The remaining helpers
 * open the shop, find items and tiles by id, make bonuses with display texts and record events.
 */
#pragma once
#include <string>
#include <vector>

#include "app/localization/Localization.h"
#include "app/ui/NotificationCounter.h"
#include "app/ui/PointerManager.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "app/ui/RichTextPopupDialog.h"
#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/Layout.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "meta/shop/BuyUpgradeTabbedPopup.h"
#include "meta/shop/ShopBuyPopup.h"
#include "meta/shop/ShopFixture.h"
#include "meta/shop/ShopStat.h"
#include "meta/shop/UpgradeItem.h"
#include "meta/shop/UpgradeShopTab.h"
#include "support/InterfaceBuilder.h"

// The shop of ShopTest with its interface made in code: a main canvas holding a canvas "Shop", the popup
// list with the tabbed shop (tabs "Lobby", "Reward" and "Bar", a grid of three columns), its tile and stat
// bar templates, the buy popup and the dialog. `raised` logs the events a test records.
class TabbedShopTest : public ShopTest, protected InterfaceBuilder {
protected:
    void SetUp() override {
        // Resources and the shop's items come from the base, and everything below needs them.
        ShopTest::SetUp();
        auto localization = std::make_unique<KTN::Localization>();
        localization->_currentLanguage = engine::SystemLanguage::English;
        // The only translated key; the shop's other texts appear as their keys, which is what the
        // tests compare.
        localization->_dictionary = {{"game_ok", "OK"}};
        runtime->GetResources().Add("Localization", std::move(localization));
        BeforeInterface();
        engine::Canvas* main = MainCanvas();
        // The shop's dialogs are expected under this canvas, not directly under the main one.
        Child(main, "Shop")->AddComponent<engine::Canvas>();
        engine::SceneObject::Create("Pointer")->AddComponent<KTN::PointerManager>();
        // The resources own the list and hand it back as its base type, hence the cast. The
        // pointer stays usable for as long as they hold it.
        list = static_cast<KTN::PopupList*>(
            runtime->GetResources().Add("Parameters/PopupList", std::make_unique<KTN::PopupList>()));
        list->dialogPopup = DialogTemplate<RichTextPopupDialog>("Dialog");
        list->ShopBuyPopup = BuyPopupTemplate();
        list->buyUpgradeTabbedPopup = TabbedTemplate();
    }
    void TearDown() override {
        // The recorded listeners capture this fixture, so they must be gone before the base takes
        // the rest down.
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        ShopTest::TearDown();
    }
    // Runs before the interface is built (a location load, which would destroy it).
    virtual void BeforeInterface() {}

    static engine::Ref<engine::SceneObject> Panel(engine::Component* parent, const char* name) {
        return Child(parent, name);
    }
    // Creates a RichText but returns it as the general text type that the popups' fields hold.
    static engine::Ref<engine::TextGraphic> TextUnder(engine::Component* parent, const char* name) {
        return ChildWith<engine::RichText>(parent, name);
    }

    // The state panels for maxed, blocked, free and unused start hidden; the common panel, both
    // price panels and the three slots start visible. Tests rely on this: a slot the tile's code
    // does not touch stays visible.
    UpgradeItem* TileTemplate() {
        UpgradeItem* tile = Template<UpgradeItem>("Tile");
        tile->upgradeImage = ChildWith<engine::Image>(tile, "Picture");
        tile->common = Panel(tile, "Common");
        tile->maxed = Panel(tile, "Maxed");
        tile->maxed->SetActive(false);
        tile->blocked = Panel(tile, "Blocked");
        tile->blocked->SetActive(false);
        tile->bonused = Panel(tile, "Free");
        tile->bonused->SetActive(false);
        tile->unused = Panel(tile, "Unused");
        tile->unused->SetActive(false);
        tile->CoinsPanel = Panel(tile, "Coins");
        // The text sits inside its currency's panel, so hiding the panel hides the price with it.
        tile->coinsPrice = ChildWith<engine::RichText>(tile->CoinsPanel->GetTransform(), "Price");
        tile->DiamondsPanel = Panel(tile, "Diamonds");
        tile->diamondsPrice = ChildWith<engine::RichText>(tile->DiamondsPanel->GetTransform(), "Price");
        tile->button = ChildWith<engine::Button>(tile, "Button");
        // Three slots, so that a level with a single bonus leaves one to be switched off and one
        // beyond it.
        for (const char* name : {"Slot1", "Slot2", "Slot3"}) {
            engine::SceneObject* slot = Child(tile, name);
            tile->bonuses.push_back({slot, ChildWith<engine::Image>(slot->GetTransform(), "Icon")});
        }
        return tile;
    }
    // Two separate fills, because a bar shows the current value and a previewed one at the same
    // time.
    ShopStat* StatTemplate() {
        ShopStat* stat = Template<ShopStat>("Stat");
        stat->titleText = TextUnder(stat, "Title");
        stat->progressFillCurrent = ChildWith<engine::Image>(stat, "Current");
        stat->progressFillPreview = ChildWith<engine::Image>(stat, "Preview");
        return stat;
    }
    // Starts in its buying state, with the maxed panel hidden. It has two bonus rows, so a level
    // with one bonus leaves a row that must be switched off.
    ShopBuyPopup* BuyPopupTemplate() {
        ShopBuyPopup* popup = Template<ShopBuyPopup>("ShopBuyPopup");
        popup->commonPanel = Panel(popup, "Common");
        popup->maxedPanel = Panel(popup, "Maxed");
        popup->maxedPanel->SetActive(false);
        popup->itemImage = ChildWith<engine::Image>(popup, "Picture");
        popup->title = TextUnder(popup, "Title");
        popup->description = TextUnder(popup, "Description");
        popup->pricePanel = Panel(popup, "Price");
        popup->costGold = ChildWith<engine::RichText>(popup->pricePanel->GetTransform(), "Gold");
        // Nested in the price panel: hiding that one removes the gold and the diamond price
        // together.
        popup->diamondPricePanel = Child(popup->pricePanel.Get(), "Diamonds");
        popup->costDiamonds = ChildWith<engine::RichText>(popup->diamondPricePanel->GetTransform(), "Text");
        popup->backButton = ChildWith<engine::Button>(popup, "Back");
        popup->closeButton = ChildWith<engine::Button>(popup, "X");
        popup->upgradeButton = ChildWith<engine::Button>(popup, "Upgrade");
        for (const char* name : {"Row1", "Row2"}) {
            engine::SceneObject* row = Child(popup, name);
            // Filled completely before it is added, since the popup stores a copy and later
            // changes here would not reach it.
            ShopBuyPopup::Bonus bonus;
            bonus.Go = row;
            bonus.From = ChildWith<engine::RichText>(row->GetTransform(), "From");
            bonus.To = ChildWith<engine::RichText>(row->GetTransform(), "To");
            popup->bonuses.push_back(bonus);
        }
        return popup;
    }
    // The id serves both as the object's name and as the location the tab lists. The tab adds
    // itself to the popup, so the order of the calls is the order of the tabs.
    UpgradeShopTab* Tab(BuyUpgradeTabbedPopup* popup, const char* id) {
        UpgradeShopTab* tab = ChildWith<UpgradeShopTab>(popup, id);
        tab->UpgradeLocationId = id;
        tab->button = tab->GetSceneObject()->AddComponent<engine::Button>();
        engine::SceneObject* badge = Child(tab, "Badge");
        auto* counter = badge->AddComponent<NotificationCounter>();
        // The counter does not find its parts by itself here; the group and the text are assigned
        // before the tab gets it.
        counter->canvasGroup = badge->AddComponent<engine::CanvasGroup>();
        counter->countText = TextUnder(counter, "Count");
        tab->notificationCounter = counter;
        tab->lockObj = Panel(tab, "Lock");
        // Unlocked until the shop's code decides otherwise.
        tab->lockObj->SetActive(false);
        tab->activeIndicator = Panel(tab, "Active");
        popup->shopTabs.emplace_back(tab);
        return tab;
    }
    // The tile and stat bar templates are only referenced by the popup; the grid and the stats
    // parent start empty and take the copies made from them.
    BuyUpgradeTabbedPopup* TabbedTemplate() {
        BuyUpgradeTabbedPopup* popup = Template<BuyUpgradeTabbedPopup>("BuyUpgradeTabbedPopup");
        popup->backButton = ChildWith<engine::Button>(popup, "Back");
        popup->playButton = ChildWith<engine::Button>(popup, "Play");
        engine::SceneObject* grid = Child(popup, "Grid");
        popup->container = grid->AddComponent<engine::RectTransform>();
        auto* layout = grid->AddComponent<engine::GridLayout>();
        layout->constraint = engine::GridLayout::Constraint::FixedColumnCount;
        layout->constraintCount = 3;
        layout->cellSize = {300.0f, 400.0f};
        popup->shopStatsParent = Child(popup, "Stats")->GetTransform();
        popup->goldCountText = TextUnder(popup, "Gold");
        popup->diamondCountText = TextUnder(popup, "Diamonds");
        popup->blurObject = Panel(popup, "Blur");
        // Hidden at first, because the tests read its state to tell whether a buy popup covers the
        // shop.
        popup->blurObject->SetActive(false);
        popup->itemTemplate = TileTemplate();
        popup->shopStatTemplate = StatTemplate();
        Tab(popup, "Lobby");
        Tab(popup, "Reward");
        Tab(popup, "Bar");
        return popup;
    }

    // Opens the tabbed shop through the popup manager and lets its opening run.
    BuyUpgradeTabbedPopup* OpenShop(LevelBalancing* level, UpgradeInfo* freeItem = nullptr,
                                    bool fromMap = false) {
        // The shop has to list its items before the popup is initialised. The popup is then opened
        // as a copy of the template, told its level and free item, and given one frame.
        shop->InitShop("Lobby");
        auto* popup = KTN::PopupManager::PopWindow(list->buyUpgradeTabbedPopup);
        popup->InitShopPopup(level, freeItem, fromMap);
        runtime->Step(0.02f);
        return popup;
    }
    // The item of the open shop's list with that identifier.
    static UpgradeInfo* Listed(BuyUpgradeTabbedPopup* popup, const std::string& id) {
        // The first match, or null when the item is not listed, for example a free one that has
        // not been reached.
        for (UpgradeInfo* item : popup->allItemsInfo)
            if (item->Id == id) return item;
        return nullptr;
    }
    static UpgradeItem* TileOf(BuyUpgradeTabbedPopup* popup, const std::string& id) {
        // Tiles that are gone or carry no item are passed over, so the id is only read where there
        // is one. Null when no tile matches.
        for (const auto& tile : popup->upgradeItems)
            if (tile && tile->info && tile->info->Id == id) return tile.Get();
        return nullptr;
    }
    // The fixture owns the bonus, and applying it only writes into `heard`. The texts in From and
    // To are what the popup's rows show and what the bars are computed from.
    Bonus* ValueBonus(const std::string& name, const std::string& from, const std::string& to) {
        Bonus* bonus = Recording(name);
        bonus->nameLocalKey = name;
        bonus->Name = name;
        bonus->From = from;
        bonus->To = to;
        return bonus;
    }
    // Writes the name into `raised` each time the event fires. The name is captured by value
    // because the listener outlives this call, and the fixture is given as owner so that TearDown
    // can remove it.
    template <class Event>
    void Record(const std::string& name, Event& event) {
        event.AddListener(KTN::Listener::Of([this, name] { raised.push_back(name); }), this);
    }
    // Counts all open dialogs, where a search for a single one could not tell one from two.
    int OpenDialogs() const {
        return static_cast<int>(runtime->FindObjectsOfType<RichTextPopupDialog>().size());
    }

    KTN::PopupList* list = nullptr;
    // Kept apart from `heard`, which the recording bonuses fill, so that events and applied
    // bonuses can be checked separately.
    std::vector<std::string> raised;
};
