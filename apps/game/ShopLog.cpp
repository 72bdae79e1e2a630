/*
 * Writes shop purchases and the upgrades in force at a shift's start to the given stream. The
 * constructor subscribes both handlers under `this` and the destructor removes them by the same
 * key, so the stream must outlive the object. Nothing is kept between events.
 */
#include "ShopLog.h"

#include <fmt/format.h>

#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "meta/shop/Shop.h"
#include "meta/shop/UpgradeInfo.h"
#include "stations/IUpgradable.h"
#include "stations/ShopUpgrade.h"

ShopLog::ShopLog(std::ostream& out) : out(out) {
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.upgradeBought.AddListener(KTN::Listener::Of(this, &ShopLog::OnUpgradeBought));
    events.startOfShift.AddListener(KTN::Listener::Of(this, &ShopLog::OnStartOfShift));
}

ShopLog::~ShopLog() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

// Heard while the shop buys: the item still holds the level before the purchase, and the gold is not yet
// paid.
void ShopLog::OnUpgradeBought(const std::string& id) {
    Shop* shop = Shop::Instance();
    UpgradeInfo* item = nullptr;
    if (shop != nullptr)
        for (UpgradeInfo* each : shop->shopUpgrades)
            if (each != nullptr && each->Id == id) item = each;
    const ShopUpgrade* level = item != nullptr ? item->GetUpgrade() : nullptr;
    // With no shop, an unknown id or no upgrade to describe, the purchase still gets a line, just
    // without level and price.
    if (item == nullptr || level == nullptr) {
        out << fmt::format("Shop: bought {}\n", id) << std::flush;
        return;
    }
    std::string price;
    // Free wins over diamonds, and diamonds over gold. Holding 500 gold, a price of 120 reads "for
    // 120 gold, 380 left".
    if (item->FreeUpgrade)
        price = "for free";
    else if (level->diamondPrice > 0)
        price = fmt::format("for {} diamonds", level->diamondPrice);
    else
        price = fmt::format("for {} gold, {} left", level->price,
                            static_cast<long long>(shop->currentPlayerMoney()) - level->price);
    // One is added to reach the level just bought: an item still at 0 prints "level 1".
    out << fmt::format("Shop: bought {} level {} {}\n", id, item->Level + 1, price) << std::flush;
}

void ShopLog::OnStartOfShift(LevelComposition* /*composition*/) {
    // Objects at level 0 are skipped.
    for (IUpgradable* upgradable : Shop::FindAllUpgradables())
        if (upgradable != nullptr && upgradable->CurrentUpgradeLevel() > 0)
            out << fmt::format("Shop: {} level {}\n", upgradable->GetIdentifier(),
                               upgradable->CurrentUpgradeLevel());
    out << std::flush;
}
