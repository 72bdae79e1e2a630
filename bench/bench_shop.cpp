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
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "framework/PlayerData.h"
#include "meta/shop/Shop.h"
#include "meta/shop/UpgradeInfo.h"
#include "stations/GameButton.h"

namespace {

// 300 items, every third sold on every location, three levels each; the lobby's list holds 300 entries.
struct ShopData {
    ShopData() {
        runtime = std::make_unique<engine::Runtime>("");
        for (int i = 0; i < 300; ++i) {
            auto item = std::make_unique<UpgradeInfo>();
            item->SetName("Item" + std::to_string(i));
            item->Id = "Object" + std::to_string(i);
            item->LocationUpgradeId = i % 3 == 0 ? "AllLevels" : "Lobby";
            item->ShopUpgrades.resize(3);
            all.Upgrades.push_back(item.get());
            items.push_back(std::move(item));
        }
        std::string list;
        for (int i = 0; i < 300; ++i) {
            if (!list.empty()) list += ',';
            list += "Object" + std::to_string((i * 7) % 200) + ";" + std::to_string(1 + i % 3);
        }
        KTN::PlayerData::SaveString("Lobby_Purchases", list);
        shop = engine::SceneObject::Create("Shop")->AddComponent<Shop>();
        shop->AllShopUpgrades = &all;
    }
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
void HandListing(const AllShopUpgrades& all, const std::string& stored, std::vector<HandItem>& out) {
    out.clear();
    for (const UpgradeInfo* item : all.Upgrades)
        if (item->LocationUpgradeId == "Lobby" || item->LocationUpgradeId == "AllLevels")
            out.push_back({item->GetName(), item->Id, item->LocationUpgradeId, item->ShopUpgrades, 0});
    std::string_view text = stored;
    while (!text.empty()) {
        const size_t end = std::min(text.find(','), text.size());
        const std::string_view entry = text.substr(0, end);
        const size_t separator = entry.find(';');
        int level = 0;
        std::from_chars(entry.data() + separator + 1, entry.data() + entry.size(), level);
        const std::string_view id = entry.substr(0, separator);
        for (HandItem& item : out)
            if (item.id == id) {
                item.level = level;
                break;
            }
        text = end < text.size() ? text.substr(end + 1) : std::string_view();
    }
}

void BM_ShopTabListing(benchmark::State& state) {
    ShopData data;
    const std::string stored = KTN::PlayerData::LoadString("Lobby_Purchases", "");
    std::vector<HandItem> hand;
    double shopSeconds = 0, handSeconds = 0;
    for (auto _ : state) {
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
    for (int i = 0; i < 200; ++i) {
        auto* button = engine::SceneObject::Create("Object" + std::to_string(i))->AddComponent<GameButton>();
        button->availableUpgrades.resize(3);
    }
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
                for (GameButton* button : engine::Runtime::Current().FindObjectsOfType<GameButton>()) {
                    const std::string id = button->GetIdentifier();
                    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
                        if (entry->upgradable_Identifier == id) {
                            button->CurrentUpgradeLevel(entry->upgradable_CurrentUpgradeLevel);
                            break;
                        }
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

}  // namespace
