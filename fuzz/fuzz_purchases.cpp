// Stored purchase lists as a damaged or edited store could hold them: the fuzzed text, split at its first two
// newlines, becomes the lobby's, the all-levels and the rewards list; the shop then reads them, applies them
// twice to a small scene (a station with two levels, a buyable with one) and lists its tab.
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "framework/PlayerData.h"
#include "meta/shop/Shop.h"
#include "meta/shop/UpgradeInfo.h"
#include "stations/BuyableObject.h"
#include "stations/Station.h"
#include "stations/StationParameters.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path& folder = fuzz::Folder();
    const std::filesystem::path file = folder / "Purchases/settings.db";
    std::filesystem::create_directories(file.parent_path());
    std::string lists[3];
    std::string_view text = fuzz::Text(data, size);
    for (int i = 0; i < 3; ++i) {
        const size_t end = i < 2 ? text.find('\n') : std::string_view::npos;
        lists[i] = std::string(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    {
        engine::SettingsStore store;
        store.Open(file);
        engine::SettingsStore::SetCurrent(&store);
        // The assets outlive the runtime, as loaded assets do.
        StationParameters kind;
        kind.SetName("Desk");
        AllShopUpgrades all;
        UpgradeInfo desk;
        desk.SetName("DeskItem");
        desk.Id = "Desk";
        desk.LocationUpgradeId = "Lobby";
        desk.ShopUpgrades.resize(2);
        all.Upgrades = {&desk};
        engine::Runtime runtime(folder);
        KTN::PlayerData::DropCache();
        KTN::PlayerData::SaveString("Lobby_Purchases", lists[0]);
        KTN::PlayerData::SaveString("AllLevels_Purchases", lists[1]);
        KTN::PlayerData::SaveString("Rewards_Purchases", lists[2]);

        auto* station = engine::SceneObject::Create("Desk")->AddComponent<Station>();
        station->parameters = &kind;
        station->availableUpgrades.resize(2);
        auto* plant = engine::SceneObject::Create("Plant")->AddComponent<BuyableObject>();
        plant->availableUpgrades.resize(1);
        auto* shop = engine::SceneObject::Create("Shop")->AddComponent<Shop>();
        shop->AllShopUpgrades = &all;

        Shop::LoadLocationPurchases("Lobby");
        Shop::LoadAndApplyLocationPurchases("Lobby");
        Shop::LoadAndApplyLocationPurchases("Lobby");
        shop->InitShop("Lobby");
        for (UpgradeInfo* item : shop->GetLocationShopItems("Lobby")) item->GetUpgrade();
        if (station->CurrentUpgradeLevel() > 2 || plant->CurrentUpgradeLevel() > 1) abort();
        store.Flush();
        KTN::PlayerData::DropCache();
        engine::SettingsStore::SetCurrent(nullptr);
    }
    std::error_code ignored;
    std::filesystem::remove_all(file.parent_path(), ignored);
    return 0;
}
