// The shop with hundreds of items, beside hand-written loops over the same data in the same run: a tab's
// listing with its stored levels, and a level start's application of the stored purchases.
#include <benchmark/benchmark.h>

#include <charconv>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "DemoStore.h"
#include "Timing.h"
#include "app/localization/Localization.h"
#include "engine/Button.h"
#include "engine/Graphic.h"
#include "engine/Layout.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "framework/PlayerData.h"
#include "meta/shop/BuyUpgradeTabbedPopup.h"
#include "meta/shop/Shop.h"
#include "meta/shop/ShopStat.h"
#include "meta/shop/UpgradeInfo.h"
#include "meta/shop/UpgradeItem.h"
#include "stations/Bonus.h"
#include "stations/GameButton.h"

namespace {

// 300 items, every third sold on every location, three levels each; the lobby's list holds 300 entries.
struct ShopData {
    // The runtime comes first because the scene object made at the end belongs to it. The stored
    // list is saved before the Shop component is added, so it is there for whatever reads it
    // later.
    ShopData() {
        runtime = std::make_unique<engine::Runtime>("");
        for (int i = 0; i < 300; ++i) {
            auto item = std::make_unique<UpgradeInfo>();
            item->SetName("Item" + std::to_string(i));
            item->Id = "Object" + std::to_string(i);
            // Indexes 0, 3, 6 up to 297 become "AllLevels", which makes 100 such items and 200
            // "Lobby" ones. A listing for the lobby accepts both, so the filter keeps all 300 and
            // its cost is mostly in copying records.
            item->LocationUpgradeId = i % 3 == 0 ? "AllLevels" : "Lobby";
            item->ShopUpgrades.resize(3);
            // This list holds plain pointers. The items vector owns the records, and moving its
            // unique_ptrs around does not move the records themselves.
            all.Upgrades.push_back(item.get());
            items.push_back(std::move(item));
        }
        std::string list;
        for (int i = 0; i < 300; ++i) {
            if (!list.empty()) list += ',';
            // 7 and 200 share no factor, so the first 200 entries name each of Object0 to
            // Object199 once and the last 100 name some of them again. For example, i = 1 writes
            // "Object7;2" and i = 201 writes "Object7;1". Readers must let the later entry win,
            // which gives level 1 here. Items Object200 to Object299 have no entry and keep level
            // 0 in the hand-written listing.
            list += "Object" + std::to_string((i * 7) % 200) + ";" + std::to_string(1 + i % 3);
        }
        KTN::PlayerData::SaveString("Lobby_Purchases", list);
        shop = engine::SceneObject::Create("Shop")->AddComponent<Shop>();
        shop->AllShopUpgrades = &all;
    }
    // Declared ahead of the runtime so that it is constructed before it and destroyed after it.
    // Keep this order when adding members.
    benchdemo::Store store;
    std::unique_ptr<engine::Runtime> runtime;
    AllShopUpgrades all;
    std::vector<std::unique_ptr<UpgradeInfo>> items;
    Shop* shop = nullptr;
};

// The same work written out: filter the items into fresh records, then give each the last stored level.
struct HandItem {
    std::string name, id, location;
    std::vector<ShopUpgrade> levels;
    int level = 0;
};
// Works in two passes: it copies the items that match the location, then walks the stored text and
// writes each level into the first record with that id. The scan is linear for each entry, so the
// work grows with entries times items. The views point into the stored string, which must outlive
// the call; a temporary passed as the argument does.
void HandListing(const AllShopUpgrades& all, const std::string& stored, std::vector<HandItem>& out) {
    out.clear();
    for (const UpgradeInfo* item : all.Upgrades)
        if (item->LocationUpgradeId == "Lobby" || item->LocationUpgradeId == "AllLevels")
            out.push_back({item->GetName(), item->Id, item->LocationUpgradeId, item->ShopUpgrades, 0});
    std::string_view text = stored;
    while (!text.empty()) {
        // After the last entry find returns npos, and min turns that into the text's length, so
        // the final entry needs no trailing comma.
        const size_t end = std::min(text.find(','), text.size());
        const std::string_view entry = text.substr(0, end);
        const size_t separator = entry.find(';');
        int level = 0;
        // Relies on a ';' in the entry, as the constructor's list has in every one. The digits
        // start just after it: in "Object7;2" the separator is at 7 and parsing starts at 8.
        std::from_chars(entry.data() + separator + 1, entry.data() + entry.size(), level);
        const std::string_view id = entry.substr(0, separator);
        for (HandItem& item : out)
            if (item.id == id) {
                // Overwrites any level set by an earlier entry, which is how the last entry wins.
                // Leaving the inner loop at the first match is enough because the item ids are
                // unique.
                item.level = level;
                break;
            }
        // Steps over the comma, or empties the view once the last entry is done, which ends the
        // loop.
        text = end < text.size() ? text.substr(end + 1) : std::string_view();
    }
}

void BM_ShopTabListing(benchmark::State& state) {
    ShopData data;
    const std::string stored = KTN::PlayerData::LoadString("Lobby_Purchases", "");
    std::vector<HandItem> hand;
    double shopSeconds = 0, handSeconds = 0;
    for (auto _ : state) {
        // Each iteration adds one median to the sum, so the reported figure is the mean of the
        // medians over the iterations. Both sides are measured in the same iteration, so a slow
        // spell of the machine tends to touch both and disturb the ratio less.
        shopSeconds += benchtiming::MedianSeconds(
            9,
            [&] {
                data.shop->InitShop("Lobby");
                benchmark::DoNotOptimize(data.shop->GetLocationShopItems("Lobby").size());
            },
            [] {});
        handSeconds += benchtiming::MedianSeconds(
            9,
            [&] {
                // The stored list is loaded inside the timed part, so reading it counts towards
                // hand_ms. The output vector is reused between runs and keeps its capacity, but
                // its records are built anew.
                HandListing(data.all, KTN::PlayerData::LoadString("Lobby_Purchases", ""), hand);
                benchmark::DoNotOptimize(hand.size());
            },
            [] {});
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["shop_ms"] = shopSeconds / iterations * 1e3;
    state.counters["hand_ms"] = handSeconds / iterations * 1e3;
    state.counters["ratio"] = handSeconds > 0 ? shopSeconds / handSeconds : 0.0;
}
BENCHMARK(BM_ShopTabListing)->Iterations(20);

// 200 game buttons with three levels against the 300-entry list, as a level start's second application
// (the intro's) finds them: every bought level already brought.
void BM_ShopApplyPurchases(benchmark::State& state) {
    ShopData data;
    // The names Object0 to Object199 are exactly the ids that the stored list mentions, so every
    // button has at least one entry to find.
    for (int i = 0; i < 200; ++i) {
        auto* button = engine::SceneObject::Create("Object" + std::to_string(i))->AddComponent<GameButton>();
        button->availableUpgrades.resize(3);
    }
    // Applied once before the timing starts, so that the first timed run meets the same state as
    // the later ones.
    Shop::LoadAndApplyLocationPurchases("Lobby");
    const std::string stored = KTN::PlayerData::LoadString("Lobby_Purchases", "");
    std::vector<GameButton*> buttons = engine::Runtime::Current().FindObjectsOfType<GameButton>();
    double shopSeconds = 0, handSeconds = 0;
    for (auto _ : state) {
        shopSeconds += benchtiming::MedianSeconds(
            9, [&] { Shop::LoadAndApplyLocationPurchases("Lobby"); }, [] {});
        // Written out: parse the entries, then for each button find its last entry from the end.
        handSeconds += benchtiming::MedianSeconds(
            9,
            [&] {
                std::vector<Shop::Purchase> entries;
                std::string_view text = KTN::PlayerData::LoadString("Lobby_Purchases", "");
                std::string copy(text);
                text = copy;
                while (!text.empty()) {
                    const size_t end = std::min(text.find(','), text.size());
                    Shop::Purchase purchase;
                    Shop::Purchase::Parse(text.substr(0, end), purchase);
                    entries.push_back(std::move(purchase));
                    text = end < text.size() ? text.substr(end + 1) : std::string_view();
                }
                // The search for the buttons is part of the timed work, as is the parsing above;
                // the vector found before the loop is not used here.
                for (GameButton* button : engine::Runtime::Current().FindObjectsOfType<GameButton>()) {
                    const std::string id = button->GetIdentifier();
                    // Walking backwards meets the newest entry first, so the search can stop at
                    // the first match. Object7 gets level 1 from entry 201 without reaching entry
                    // 1. Object100 is named only by entry 100, so its search compares 200 entries.
                    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
                        if (entry->upgradable_Identifier == id) {
                            button->CurrentUpgradeLevel(entry->upgradable_CurrentUpgradeLevel);
                            break;
                        }
                    // Runs for every button, whether or not an entry was found, and after the
                    // level is set.
                    button->DisplayUpgradable(button->IsAvailableForGameplay());
                }
            },
            [] {});
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["shop_ms"] = shopSeconds / iterations * 1e3;
    state.counters["hand_ms"] = handSeconds / iterations * 1e3;
    state.counters["ratio"] = handSeconds > 0 ? shopSeconds / handSeconds : 0.0;
    benchmark::DoNotOptimize(buttons.size());
}
BENCHMARK(BM_ShopApplyPurchases)->Iterations(20);

// A bonus that changes nothing: the tab's stat bars only read its name and values.
class ShownBonus : public Bonus {
public:
    void ApplyToUpgradable(IUpgradable*) override {}
};

// Creates a child below the component's own object. The overload for a transform serves the places
// where only a scene object is at hand, such as a slot or the coins panel.
engine::SceneObject* Under(engine::Component* parent, const char* name) {
    return engine::SceneObject::Create(name, parent->GetTransform());
}
engine::SceneObject* Under(engine::Transform* parent, const char* name) {
    return engine::SceneObject::Create(name, parent);
}

// A tab of 300 lobby items, each with two bonuses out of six names, and the tabbed shop's grid, tile and
// stat bar templates, as the shop's content builds them.
struct TabData {
    // Builds on a finished ShopData: its items are changed in place, the templates are wired by
    // hand, and the shop's listing is taken last, when the items have their final locations and
    // bonuses.
    TabData() {
        auto localization = std::make_unique<KTN::Localization>();
        localization->_currentLanguage = engine::SystemLanguage::English;
        auto& dictionary = localization->_dictionary;
        dictionary.emplace("game_ok", "OK");
        for (int b = 0; b < 6; ++b) {
            auto bonus = std::make_unique<ShownBonus>();
            bonus->SetName("Bonus" + std::to_string(b));
            // The same key goes into the dictionary, so that the name of each bonus has a text:
            // "bonus_2" gives "Bonus 2". The values run from "10" to "11" for the first bonus and
            // to "16" for the last.
            bonus->nameLocalKey = "bonus_" + std::to_string(b);
            bonus->From = "10";
            bonus->To = std::to_string(11 + b);
            dictionary.emplace(bonus->nameLocalKey, "Bonus " + std::to_string(b));
            bonuses.push_back(std::move(bonus));
        }
        // Ownership passes to the resources here, so the dictionary is filled beforehand.
        data.runtime->GetResources().Add("Localization", std::move(localization));
        for (int i = 0; i < 300; ++i) {
            UpgradeInfo* item = data.items[i].get();
            item->LocationUpgradeId = "Lobby";
            // The two indexes differ for every item, so no level carries the same bonus twice:
            // item 5 gets bonuses 5 and 0. The levels hold plain pointers, and the bonuses vector
            // owns the objects.
            for (ShopUpgrade& level : item->ShopUpgrades)
                level.bonuses = {bonuses[i % 6].get(), bonuses[(i + 1) % 6].get()};
        }
        tile = Template<UpgradeItem>("Tile");
        tile->upgradeImage = Under(tile, "Picture")->AddComponent<engine::Image>();
        // The children are found again by name below, so the spellings must match. Only Common,
        // Maxed and Coins are then wired to fields; the rest just add to the size of the template.
        for (const char* name : {"Common", "Maxed", "Blocked", "Free", "Unused", "Coins", "Diamonds"})
            Under(tile, name);
        tile->common = tile->GetTransform()->Find("Common")->GetSceneObject();
        tile->maxed = tile->GetTransform()->Find("Maxed")->GetSceneObject();
        tile->CoinsPanel = tile->GetTransform()->Find("Coins")->GetSceneObject();
        // Hangs below the coins panel rather than the tile, so the panel has to be looked up
        // first.
        tile->coinsPrice = Under(tile->CoinsPanel->GetTransform(), "Price")->AddComponent<engine::RichText>();
        tile->button = Under(tile, "Button")->AddComponent<engine::Button>();
        // Three slots are one more than the two bonuses that each level carries.
        for (const char* name : {"Slot1", "Slot2", "Slot3"}) {
            engine::SceneObject* slot = Under(tile, name);
            tile->bonuses.push_back(
                {slot, Under(slot->GetTransform(), "Icon")->AddComponent<engine::Image>()});
        }
        ShopStat* stat = Template<ShopStat>("Stat");
        stat->titleText = Under(stat, "Title")->AddComponent<engine::RichText>();
        stat->progressFillCurrent = Under(stat, "Current")->AddComponent<engine::Image>();
        stat->progressFillPreview = Under(stat, "Preview")->AddComponent<engine::Image>();

        engine::SceneObject* object = engine::SceneObject::Create("Shop");
        popup = object->AddComponent<BuyUpgradeTabbedPopup>();
        engine::SceneObject* grid = Under(popup, "Grid");
        popup->container = grid->AddComponent<engine::RectTransform>();
        grid->AddComponent<engine::GridLayout>()->constraintCount = 3;
        popup->shopStatsParent = Under(popup, "Stats")->GetTransform();
        popup->itemTemplate = tile;
        popup->shopStatTemplate = stat;
        popup->locationId = "Lobby";
        data.shop->InitShop("Lobby");
        // Taken once during the setup, so the timed fill does not include making the listing.
        popup->allItemsInfo = data.shop->GetLocationShopItems("Lobby");
        bare = engine::SceneObject::Create("Bare");
    }
    template <class T>
    static T* Template(const char* name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        // Switched off before the component is added, so the template is not active in the scene.
        // Copies made from it have to be switched on, as the bare yardstick does itself.
        object->SetActive(false);
        return object->AddComponent<T>();
    }
    // Carries out the destruction of the tiles and bars made last, untimed.
    void Clear() {
        // Iterates over a copy of the child list, so changes to the real list during the loop
        // cannot disturb it. After a fill the bare parent has no children, and only the frame step
        // does any work.
        for (engine::Transform* child : std::vector<engine::Transform*>(bare->GetTransform()->Children()))
            engine::Destroy(child->GetSceneObject());
        data.runtime->Step(0.02f);
    }

    ShopData data;
    std::vector<std::unique_ptr<Bonus>> bonuses;
    UpgradeItem* tile = nullptr;
    BuyUpgradeTabbedPopup* popup = nullptr;
    engine::SceneObject* bare = nullptr;
};

// A tab's fill of 300 tiles with their stat bars, beside instantiating 300 bare tiles in the same run.
void BM_ShopFillScroll(benchmark::State& state) {
    TabData tab;
    double fillSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        fillSeconds += benchtiming::MedianSeconds(
            5, [&] { tab.popup->FillScroll(); }, [&] { tab.Clear(); });
        bareSeconds += benchtiming::MedianSeconds(
            5,
            [&] {
                // Copies and activates the tile but binds no item and makes no stat bars. The
                // ratio therefore shows what the popup's fill costs beyond plain instantiation.
                for (int i = 0; i < 300; ++i)
                    engine::Instantiate(tab.tile, tab.bare->GetTransform())
                        ->GetSceneObject()
                        ->SetActive(true);
            },
            [&] { tab.Clear(); });
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["fill_ms"] = fillSeconds / iterations * 1e3;
    state.counters["bare_ms"] = bareSeconds / iterations * 1e3;
    state.counters["ratio"] = bareSeconds > 0 ? fillSeconds / bareSeconds : 0.0;
    benchmark::DoNotOptimize(tab.popup->upgradeItems.size());
}
BENCHMARK(BM_ShopFillScroll)->Iterations(5);

// The depth sort of a level's price tags over 200 objects at scattered depths.
void BM_ShopSortUpgradablesByDepth(benchmark::State& state) {
    ShopData data;
    for (int i = 0; i < 200; ++i) {
        auto* button = engine::SceneObject::Create("Object" + std::to_string(i))->AddComponent<GameButton>();
        button->availableUpgrades.resize(3);
        // Scatters the depths between 0.0 and 10.0 in steps of 0.1: objects 1, 2 and 3 get 3.7,
        // 7.4 and 1.0. The pattern repeats after 101 objects, so object 101 shares depth 0.0 with
        // object 0 and the sort also meets equal keys.
        button->GetTransform()->SetPosition({0.0f, 0.0f, static_cast<float>((i * 37) % 101) / 10.0f});
    }
    data.shop->FindPurchasableUpgradables();
    // A copy in the order found. It is put back outside the timed part, because otherwise later
    // runs would sort a list that is already sorted.
    const std::vector<Shop::UpgradableRef> found = data.shop->upgradables;
    double seconds = 0;
    for (auto _ : state) {
        seconds += benchtiming::MedianSeconds(
            9, [&] { data.shop->SortUpgradablesByDepth(); }, [&] { data.shop->upgradables = found; });
    }
    state.counters["sort_ms"] = seconds / static_cast<double>(state.iterations()) * 1e3;
    benchmark::DoNotOptimize(data.shop->upgradables.size());
}
BENCHMARK(BM_ShopSortUpgradablesByDepth)->Iterations(20);

}  // namespace
