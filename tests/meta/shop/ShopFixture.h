#pragma once
#include <memory>
#include <string>
#include <vector>

#include "characters/AnchorPoint.h"
#include "characters/AnchorReference.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "framework/PlayerData.h"
#include "meta/likes/SmcSettings.h"
#include "meta/shop/Bonuses.h"
#include "meta/shop/Shop.h"
#include "meta/shop/UpgradeInfo.h"
#include "stations/Bonus.h"
#include "stations/BuyableObject.h"
#include "stations/Station.h"
#include "stations/StationParameters.h"
#include "stations/StationsFixture.h"

// A bonus that writes its name and the identifier of what it was applied to into the fixture's list.
class RecordingShopBonus : public Bonus {
public:
    RecordingShopBonus(std::string label, std::vector<std::string>& log) : log(log) {
        SetName(std::move(label));
    }
    void ApplyToUpgradable(IUpgradable* upgradable) override {
        log.push_back(GetName() + ">" + (upgradable ? upgradable->GetIdentifier() : "none"));
    }
    std::vector<std::string>& log;
};

// The shop with four items: "Lamp" of the lobby (two levels, 100 and 200 gold), "Sofa" sold on every
// location, the free likes-tier reward "Gift", and the tutorial item "Tutor" whose one level costs 3
// diamonds. Stations of the kind "Desk" (mood drop 10001 ms) and buyable objects are built on demand.
class ShopTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        auto* settings = static_cast<SmcSettings*>(
            runtime->GetResources().Add("SmcSettings", std::make_unique<SmcSettings>()));
        all.SetName("AllShopUpgrades");
        lamp = Item("Lamp", "Lobby", {100, 200});
        sofa = Item("Sofa", "AllLevels", {50});
        gift = Item("Gift", "Lobby", {0});
        gift->FreeUpgrade = true;
        tutor = Item("Tutor", "Lobby", {0});
        tutor->TutorialUpgrade = true;
        tutor->ShopUpgrades[0].diamondPrice = 3;
        settings->SmcTiers.resize(2);
        settings->SmcTiers[1].ShopUpgrade = gift;
        desk.SetName("Desk");
        desk.customerMoodDroppingDuration = 10001;
        engine::SceneObject* object = engine::SceneObject::Create("Shop");
        object->SetActive(false);
        shop = object->AddComponent<Shop>();
        shop->AllShopUpgrades = &all;
        object->SetActive(true);
    }

    UpgradeInfo* Item(const std::string& id, const std::string& location, const std::vector<int>& prices) {
        auto item = std::make_unique<UpgradeInfo>();
        item->SetName(id + "Item");
        item->Id = id;
        item->LocationUpgradeId = location;
        for (int price : prices) item->ShopUpgrades.emplace_back().price = price;
        all.Upgrades.push_back(item.get());
        items.push_back(std::move(item));
        return items.back().get();
    }
    template <class B>
    B* MakeOwnBonus(float value) {
        auto bonus = std::make_unique<B>();
        bonus->SetName("bonus");
        bonus->bonusValue = value;
        B* made = bonus.get();
        bonuses.push_back(std::move(bonus));
        return made;
    }
    Bonus* Recording(const std::string& label) {
        bonuses.push_back(std::make_unique<RecordingShopBonus>(label, heard));
        return bonuses.back().get();
    }
    // A station of the kind Desk with the given levels' bonuses.
    Station* DeskStation(const std::string& name, std::vector<std::vector<Bonus*>> levels = {}) {
        return MakeButton<Station>(name, [&](Station& s) {
            s.parameters = &desk;
            for (auto& level : levels) s.availableUpgrades.emplace_back().bonuses = level;
        });
    }
    // A buyable object with a sprite renderer and the given levels' bonuses.
    BuyableObject* Buyable(const std::string& name, std::vector<std::vector<Bonus*>> levels,
                           const std::function<void(BuyableObject&)>& setUp = {}) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->SetActive(false);
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        auto* buyable = object->AddComponent<BuyableObject>();
        buyable->spriteRenderer = renderer;
        for (auto& level : levels) buyable->availableUpgrades.emplace_back().bonuses = level;
        if (setUp) setUp(*buyable);
        object->SetActive(true);
        return buyable;
    }
    // Gives the object its price tag's two points, at these world positions.
    static void Anchored(BuyableObject* object, glm::vec2 outline, glm::vec2 tag) {
        object->shopOutlinePosition.Add(object, AnchorPoint(), "shopOutlinePosition");
        object->shopOutlinePosition.First()->WorldPosition({outline, 0.0f});
        object->shopPriceTagPosition.Add(object, AnchorPoint(), "shopPriceTagPosition");
        object->shopPriceTagPosition.First()->WorldPosition({tag, 0.0f});
    }
    static std::string Stored(const std::string& key) { return KTN::PlayerData::LoadString(key, "<none>"); }

    AllShopUpgrades all;
    std::vector<std::unique_ptr<UpgradeInfo>> items;
    std::vector<std::unique_ptr<Bonus>> bonuses;
    StationParameters desk;
    Shop* shop = nullptr;
    UpgradeInfo* lamp = nullptr;
    UpgradeInfo* sofa = nullptr;
    UpgradeInfo* gift = nullptr;
    UpgradeInfo* tutor = nullptr;
};
