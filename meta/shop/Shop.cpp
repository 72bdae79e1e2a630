#include "meta/shop/Shop.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "app/data/LevelBalancing.h"
#include "app/ui/PointerManager.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "engine/AudioMixer.h"
#include "engine/Canvas.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/PlayerData.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"
#include "framework/debug/CheatFunction.h"
#include "level/LevelScheduler.h"
#include "level/LevelVisibility.h"
#include "level/Location.h"
#include "level/ScoreSystem.h"
#include "meta/likes/SmcSettings.h"
#include "meta/shop/BuyUpgradeTabbedPopup.h"
#include "meta/shop/ShopButton.h"
#include "meta/shop/UpgradeInfo.h"
#include "stations/BuyableObject.h"
#include "stations/GameButton.h"
#include "stations/ShopUpgrade.h"

namespace {
struct ShopState {
    engine::Ref<Shop> instance;
    std::vector<std::string> justUpgradedIndentyfiers;
    UpgradeInfo* justUnlockedUpgradeForBuyable = nullptr;
    // The levels each upgradable (by instance id) already received in its scene, so that a later
    // application brings it only the levels above.
    std::unordered_map<uint64_t, int> appliedLevels;
};
ShopState& State() {
    return engine::RuntimeLocal<ShopState>::Get();
}

constexpr std::string_view purchasesSuffix = "_Purchases";
constexpr std::string_view allLevelsId = "AllLevels";
constexpr std::string_view rewardTab = "Reward";

std::string PurchasesKey(std::string_view listId) {
    return std::string(listId) + std::string(purchasesSuffix);
}

// The entries of one stored list, appended to `out`; a malformed entry is reported with its key and skipped.
void ParseList(std::string_view key, std::string_view text, std::vector<Shop::Purchase>& out) {
    if (text.empty()) return;
    // A damaged list may hold any number of bad entries: the first few are named, the rest counted.
    constexpr int kNamedBadEntries = 3;
    int bad = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(Shop::Purchase::PurchaseSeparator, start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view entry = text.substr(start, end - start);
        Shop::Purchase purchase;
        if (Shop::Purchase::Parse(entry, purchase))
            out.push_back(std::move(purchase));
        else if (++bad <= kNamedBadEntries)
            engine::Debug::LogError("Shop: " + std::string(key) + " holds a malformed entry '" +
                                    std::string(entry.substr(0, 80)) + "'; it is skipped");
        start = end + 1;
    }
    if (bad > kNamedBadEntries)
        engine::Debug::LogError("Shop: " + std::string(key) + " holds " +
                                std::to_string(bad - kNamedBadEntries) +
                                " more malformed entries; they are skipped");
}

// The shop id of the running level's location; empty outside a level.
std::string RunningLocationShopId() {
    Location* location = Location::GetCurrentLocation();
    return location ? location->shopUpgradeId : std::string();
}

KTN::PointerManager* Pointer() {
    return KTN::PointerManager::Instance();
}
}  // namespace

Shop::Purchase::Purchase(const IUpgradable& upgradable)
    : upgradable_Identifier(upgradable.GetIdentifier()),
      upgradable_CurrentUpgradeLevel(upgradable.CurrentUpgradeLevel()) {}

bool Shop::Purchase::Parse(std::string_view text, Purchase& purchase) {
    const size_t separator = text.find(upgradableSeparator);
    if (separator == std::string_view::npos) return false;
    const std::string_view digits = text.substr(separator + 1);
    int level = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || level < 0)
        return false;
    purchase.upgradable_Identifier = std::string(text.substr(0, separator));
    purchase.upgradable_CurrentUpgradeLevel = level;
    return true;
}

std::string Shop::Purchase::Serialize() const {
    return upgradable_Identifier + upgradableSeparator + std::to_string(upgradable_CurrentUpgradeLevel);
}

void Shop::Reflect(engine::Reflection<Shop>& r) {
    r.Add(engine::Method("OnShopPlayButtonPressed", &Shop::OnShopPlayButtonPressed));
    r.Add(engine::Method("SummonShopPopup", &Shop::SummonShopPopup));
    r.Add(engine::Method("OnShopButtonPressed", &Shop::OnShopButtonPressed));
#if GAME_DEVELOPMENT
    r.Add(KTN::Cheat(engine::StaticMethod("GiveMoney", &Shop::GiveMoney), KTN::CheatCategory::Data, false));
    r.Add(KTN::Cheat(engine::StaticMethod("UnlockShop", &Shop::UnlockShop), KTN::CheatCategory::Data));
    r.Add(KTN::Cheat(engine::StaticMethod("SetMoneyTo", &Shop::SetMoneyTo, {"money"}),
                     KTN::CheatCategory::Data));
    r.Add(KTN::Cheat(engine::StaticMethod("ShopBuyEverything", &Shop::ShopBuyEverything),
                     KTN::CheatCategory::Data));
#endif
}

void Shop::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("upgradePriceTagTemplate", upgradePriceTagTemplate);
    visitor.Field("ShiftFreeUpgrade", ShiftFreeUpgrade);
    visitor.Field("ShowingMapTutorial", ShowingMapTutorial);
    visitor.Field("buttonClickSFX", buttonClickSFX);
    visitor.Field("audioMixerGroup", audioMixerGroup);
    visitor.Field("AllShopUpgrades", AllShopUpgrades);
    visitor.Field("upgradablesParent", upgradablesParent);
    visitor.Field("textLevelNumber", textLevelNumber);
    visitor.Field("textMoneyNumber", textMoneyNumber);
    visitor.Field("applyLocationUpgrades", applyLocationUpgrades);
    visitor.Field("canvasMain", canvasMain);
}

void Shop::OnCreated() {
    KTNComponent::OnCreated();
    State().instance = this;
    GetSceneObject()->KeepAcrossLoads();
    KTN::GameEventSystem::Events().openShop.AddListener(KTN::Listener::Of(this, &Shop::OnOpenShop), this);
    if (engine::SceneObject* main = engine::Runtime::Current().FindObjectWithTag("MainCanvas"))
        if (auto* canvas = main->GetComponent<engine::Canvas>()) canvasMain = canvas;
    if (AllShopUpgrades != nullptr)
        for (const UpgradeInfo* item : AllShopUpgrades->Upgrades)
            if (item != nullptr) item->CheckContent();
}

void Shop::OnDisabled() {
    KTNComponent::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void Shop::OnDestroyed() {
    if (State().instance.Get() == this) State().instance.Reset();
    KTNComponent::OnDestroyed();
}

void Shop::OnOpenShop() {
    InitShop("");
}

Shop* Shop::Instance() {
    return State().instance.Get();
}

std::vector<std::string>& Shop::justUpgradedIndentyfiers() {
    return State().justUpgradedIndentyfiers;
}

UpgradeInfo*& Shop::JustUnlockedUpgradeForBuyable() {
    return State().justUnlockedUpgradeForBuyable;
}

void Shop::currentPlayerMoney(int value) {
    _currentPlayerMoney = value;
    if (engine::Text* text = textMoneyNumber.Get()) text->text = std::to_string(value);
    KTN::PlayerData::SaveInt("PlayerMoney", value);
    for (const engine::Ref<ShopButton>& tag : shopButtons)
        if (ShopButton* button = tag.Get()) button->RefreshButton();
}

bool Shop::CanBuyForDiamonds(float price) {
    return price <= static_cast<float>(ScoreSystem::GetAvailableDiamonds());
}

void Shop::InitShop(std::string_view locationId) {
    if (KTN::PointerManager* pointer = Pointer()) pointer->BlockFor(KTN::PointerManager::Shop);
    _currentPlayerMoney = KTN::PlayerData::LoadInt("PlayerMoney", 0);
    FindPurchasableUpgradables();
    shopUpgrades.clear();
    ownedItems.clear();
    const std::string runningShopId = locationId.empty() ? RunningLocationShopId() : std::string();
    if (AllShopUpgrades != nullptr) {
        for (UpgradeInfo* item : AllShopUpgrades->Upgrades) {
            if (item == nullptr) continue;
            if (item->FreeUpgrade && !item->IsReached()) continue;
            bool listed;
            if (locationId == rewardTab)
                listed = IsInRewards(item);
            else if (locationId.empty())
                listed = item->LocationUpgradeId == runningShopId || item->LocationUpgradeId == allLevelsId;
            else
                listed = item->LocationUpgradeId == locationId || item->LocationUpgradeId == allLevelsId;
            if (!listed) continue;
            auto copy = std::make_unique<UpgradeInfo>();
            copy->SetName(item->GetName());
            copy->Id = item->Id;
            copy->Level = item->Level;
            copy->LocationUpgradeId = item->LocationUpgradeId;
            copy->ShopUpgrades = item->ShopUpgrades;
            copy->FreeUpgrade = item->FreeUpgrade;
            copy->TutorialUpgrade = item->TutorialUpgrade;
            copy->UnlockAfterBalancings = item->UnlockAfterBalancings;
            copy->FreeUpgradeLevel = -1;
            copy->IsUnlocked = item->Unlocked();
            shopUpgrades.push_back(copy.get());
            ownedItems.push_back(std::move(copy));
        }
    }
    // Every instance was just made with FreeUpgradeLevel -1, so no free item is moved forward.
    ShiftFreeUpgrade = false;
    if (!upgradables.empty())
        KTN::GameEventSystem::Events().startOfShop.Invoke();
    else
        ShoppingFinished();
}

std::vector<UpgradeInfo*>& Shop::GetLocationShopItems(std::string_view locationId) {
    const std::string key = PurchasesKey(locationId);
    for (const Purchase& entry : LoadLocationPurchases(locationId)) {
        auto found = std::find_if(shopUpgrades.begin(), shopUpgrades.end(), [&](const UpgradeInfo* item) {
            return item->Id == entry.upgradable_Identifier;
        });
        if (found == shopUpgrades.end()) continue;
        if (entry.upgradable_CurrentUpgradeLevel > static_cast<int>((*found)->ShopUpgrades.size())) {
            engine::Debug::LogError("Shop: " + key + " holds '" + entry.Serialize() +
                                    "', past the levels of " + entry.upgradable_Identifier +
                                    "; it is skipped");
            continue;
        }
        (*found)->Level = entry.upgradable_CurrentUpgradeLevel;
    }
    return shopUpgrades;
}

std::vector<UpgradeInfo*> Shop::GetTierRewardShopItems() {
    std::vector<UpgradeInfo*> rewards;
    if (SmcSettings* settings = SmcSettings::Instance())
        for (const SmcTier& tier : settings->SmcTiers)
            if (tier.ShopUpgrade != nullptr) rewards.push_back(tier.ShopUpgrade);
    return rewards;
}

bool Shop::IsInRewards(const UpgradeInfo* item) {
    if (item == nullptr || !SmcSettings::HasAsset()) return false;
    const std::vector<SmcTier>& tiers = SmcSettings::Instance()->SmcTiers;
    return std::any_of(tiers.begin(), tiers.end(),
                       [&](const SmcTier& tier) { return tier.ShopUpgrade == item; });
}

UpgradeInfo* Shop::GetMostRecentlyUnlockedItem() const {
    if (AllShopUpgrades == nullptr) return nullptr;
    UpgradeInfo* best = nullptr;
    int bestNumber = 0;
    for (UpgradeInfo* item : AllShopUpgrades->Upgrades) {
        if (item == nullptr) continue;
        for (const LevelBalancing* level : item->UnlockAfterBalancings) {
            if (level == nullptr || level->levelNumber <= bestNumber) continue;
            best = item;
            bestNumber = level->levelNumber;
        }
    }
    return best;
}

void Shop::BuyItem(UpgradeInfo* item) {
    if (item == nullptr) return;
    const Purchase purchase(item->Id, item->Level + 1);
    item->SetJustUpgraded(true);
    justUpgradedIndentyfiers().push_back(item->Id);
    // The item's own list only: the all-levels entries that a read appends must not be copied into it.
    std::vector<Purchase> list = LoadOwnPurchases(item->LocationUpgradeId);
    list.push_back(purchase);
    SaveLocationPurchases(item->LocationUpgradeId, list);
    KTN::GameEventSystem::Events().upgradeBought.Invoke(item->Id);
    KTN::GameEventSystem::Events().upgradePurchasedForLocation.Invoke(item->LocationUpgradeId);
    if (!item->FreeUpgrade && item->Level >= 0 && item->Level < static_cast<int>(item->ShopUpgrades.size())) {
        const ShopUpgrade& bought = item->ShopUpgrades[item->Level];
        if (bought.diamondPrice < 1)
            currentPlayerMoney(_currentPlayerMoney - item->GetUpgrade()->price);
        else
            ScoreSystem::SpendDiamonds(bought.diamondPrice);
    }
    if (LevelScheduler::Instance() != nullptr) {
        LoadAndApplyLocationPurchases(RunningLocationShopId());
        for (const UpgradableRef& held : upgradables)
            if (IUpgradable* upgradable = held.Get(); upgradable && upgradable->GetIdentifier() == item->Id) {
                upgradable->SetJustUpgraded(true);
                break;
            }
    }
}

std::vector<Shop::Purchase> Shop::LoadOwnPurchases(std::string_view listId) {
    const std::string key = PurchasesKey(listId);
    std::vector<Purchase> purchases;
    ParseList(key, KTN::PlayerData::LoadString(key, ""), purchases);
    return purchases;
}

std::vector<Shop::Purchase> Shop::LoadLocationPurchases(std::string_view listId) {
    std::vector<Purchase> purchases = LoadOwnPurchases(listId);
    if (listId != allLevelsId) {
        const std::string key = PurchasesKey(allLevelsId);
        ParseList(key, KTN::PlayerData::LoadString(key, ""), purchases);
    }
    return purchases;
}

void Shop::SaveLocationPurchases(std::string_view listId, const std::vector<Purchase>& purchases) {
    std::string text;
    for (const Purchase& purchase : purchases) {
        if (!text.empty()) text += Purchase::PurchaseSeparator;
        text += purchase.Serialize();
    }
    KTN::PlayerData::SaveString(PurchasesKey(listId), text);
}

void Shop::LoadAndApplyLocationPurchases(std::string_view listId) {
    std::vector<Purchase> purchases = LoadLocationPurchases(listId);
    for (Purchase& reward : LoadRewardPurchases()) purchases.push_back(std::move(reward));
    const std::vector<std::string>& bought = justUpgradedIndentyfiers();
    std::unordered_map<uint64_t, int>& applied = State().appliedLevels;
    const std::vector<IUpgradable*> valid = FindValidUpgradables();
    for (auto each = valid.rbegin(); each != valid.rend(); ++each) {
        IUpgradable* upgradable = *each;
        engine::SceneObject* object = upgradable->GetSceneObject();
        const int levels = static_cast<int>(upgradable->AvailableUpgrades().size());
        int& reached = applied[object ? object->GetInstanceId() : 0];
        // The scene's own levels, once.
        const int preset = std::min(upgradable->CurrentUpgradeLevel(), levels);
        for (int l = std::max(reached, 0); l < preset; ++l) upgradable->ApplyUpgradeLevel(l);
        reached = std::max(reached, preset);
        const std::string identifier = upgradable->GetIdentifier();
        for (auto entry = purchases.rbegin(); entry != purchases.rend(); ++entry) {
            if (entry->upgradable_Identifier != identifier) continue;
            const int level = entry->upgradable_CurrentUpgradeLevel;
            if (level > levels) {
                engine::Debug::LogError("Shop: the purchases of " + std::string(listId) + " hold '" +
                                        entry->Serialize() + "', past the levels of " + identifier +
                                        "; it is skipped");
                break;
            }
            for (int l = std::max({upgradable->CurrentUpgradeLevel(), reached, 0}); l < level; ++l)
                upgradable->ApplyUpgradeLevel(l);
            reached = std::max(reached, level);
            upgradable->SetJustUpgraded(std::find(bought.begin(), bought.end(), identifier) != bought.end());
            upgradable->CurrentUpgradeLevel(level);
            break;
        }
        upgradable->DisplayUpgradable(upgradable->IsAvailableForGameplay());
    }
}

void Shop::LoadAndApplyAllLocationPurchases() {
    Shop* shop = Instance();
    if (shop == nullptr) return;
    const std::vector<std::string> locations = shop->applyLocationUpgrades;
    for (const std::string& location : locations) LoadAndApplyLocationPurchases(location);
}

std::vector<IUpgradable*> Shop::FindAllUpgradables() {
    std::vector<IUpgradable*> all;
    engine::Runtime& runtime = engine::Runtime::Current();
    for (GameButton* button : runtime.FindObjectsOfType<GameButton>(false)) all.push_back(button);
    for (BuyableObject* buyable : runtime.FindObjectsOfType<BuyableObject>(false)) all.push_back(buyable);
    return all;
}

std::vector<IUpgradable*> Shop::FindValidUpgradables() {
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    const LevelBalancing* current = scheduler ? scheduler->CurrentLevel : nullptr;
    std::vector<IUpgradable*> all = FindAllUpgradables();
    std::vector<IUpgradable*> valid;
    for (auto each = all.rbegin(); each != all.rend(); ++each) {
        IUpgradable* upgradable = *each;
        if (upgradable->AvailableUpgrades().empty()) continue;
        engine::SceneObject* object = upgradable->GetSceneObject();
        const LevelVisibility* visibility = object ? object->GetComponent<LevelVisibility>() : nullptr;
        if (visibility != nullptr && visibility->ShouldHide(current)) continue;
        valid.push_back(upgradable);
    }
    return valid;
}

void Shop::FindPurchasableUpgradables() {
    const std::vector<IUpgradable*> valid = FindValidUpgradables();
    upgradables.clear();
    for (auto each = valid.rbegin(); each != valid.rend(); ++each)
        if (!(*each)->FullyUpgraded())
            upgradables.push_back({dynamic_cast<engine::Component*>(*each), *each});
}

bool Shop::IsJustUpgraded(IUpgradable* upgradable) {
    if (upgradable == nullptr) return false;
    const std::string shopId = upgradable->GetShopId();
    for (UpgradeInfo* item : shopUpgrades) {
        if (item->Id != shopId) continue;
        if (item->IsJustUpgraded()) {
            upgradable->SetJustUpgraded(true);
            item->SetJustUpgraded(false);
        }
        break;
    }
    return false;
}

void Shop::ShoppingFinished() {
    for (auto each = upgradables.rbegin(); each != upgradables.rend(); ++each)
        if (IUpgradable* upgradable = each->Get(); upgradable && !upgradable->IsAvailableForGameplay())
            upgradable->DisplayUpgradable(false);
    for (auto tag = shopButtons.rbegin(); tag != shopButtons.rend(); ++tag)
        if (ShopButton* button = tag->Get()) engine::Destroy(button->GetSceneObject());
    shopButtons.clear();
    if (KTN::PointerManager* pointer = Pointer()) pointer->UnblockFor(KTN::PointerManager::Shop);
    KTN::GameEventSystem::Events().shoppingFinished.Invoke();
}

void Shop::GenerateShopUI() {
    if (engine::Text* text = textLevelNumber.Get()) {
        const LevelScheduler* scheduler = LevelScheduler::Instance();
        const LevelBalancing* level = scheduler ? scheduler->CurrentLevel : nullptr;
        text->text = "D " + std::to_string(level ? level->levelNumber : 0);
    }
    if (engine::Text* text = textMoneyNumber.Get()) text->text = std::to_string(_currentPlayerMoney);
    SortUpgradablesByDepth();
    shopButtons.clear();
    for (auto each = upgradables.rbegin(); each != upgradables.rend(); ++each) {
        IUpgradable* upgradable = each->Get();
        if (upgradable == nullptr) continue;
        upgradable->DisplayUpgradable(true);
        if (upgradePriceTagTemplate == nullptr) continue;
        ShopButton* tag = engine::Instantiate(upgradePriceTagTemplate, upgradablesParent.Get());
        tag->GetSceneObject()->SetActive(true);
        tag->SetUpgradable(upgradable);
        shopButtons.emplace_back(tag);
    }
    if (!upgradables.empty() && upgradePriceTagTemplate == nullptr)
        engine::Debug::LogError("Shop: no price tag template for the objects on sale");
    RefreshShopButtons();
}

void Shop::SortUpgradablesByDepth() {
    if (upgradables.size() < 2) return;
    auto depth = [](const UpgradableRef& held) {
        const IUpgradable* upgradable = held.Get();
        const engine::SceneObject* object = upgradable ? upgradable->GetSceneObject() : nullptr;
        return object ? object->GetTransform()->GetPosition().z : 0.0f;
    };
    std::vector<UpgradableRef> copy(upgradables.rbegin(), upgradables.rend());
    upgradables.clear();
    while (!copy.empty()) {
        size_t best = copy.size() - 1;
        float bestZ = depth(copy[best]);
        for (size_t i = copy.size() - 1; i-- > 0;) {
            const float z = depth(copy[i]);
            if (z < bestZ) {
                best = i;
                bestZ = z;
            }
        }
        upgradables.push_back(copy[best]);
        copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(best));
    }
}

void Shop::RefreshShopButtons() {
    for (auto tag = shopButtons.rbegin(); tag != shopButtons.rend(); ++tag)
        if (ShopButton* button = tag->Get()) button->RefreshButton();
}

void Shop::RemoveShopButton(ShopButton* tag) {
    if (tag == nullptr) return;
    std::erase_if(shopButtons, [tag](const engine::Ref<ShopButton>& each) { return each.Get() == tag; });
    engine::Destroy(tag->GetSceneObject());
}

void Shop::BuyUpgradeFromShopButton(ShopButton* tag) {
    IUpgradable* upgradable = tag ? tag->Upgradable() : nullptr;
    if (upgradable == nullptr) return;
    const std::vector<ShopUpgrade>& levels = upgradable->AvailableUpgrades();
    const int next = upgradable->CurrentUpgradeLevel();
    if (next < 0 || next >= static_cast<int>(levels.size())) return;
    const int price = levels[next].price;
    if (price < 0 || _currentPlayerMoney < price) return;
    upgradable->ApplyUpgradeLevel(next);
    upgradable->CurrentUpgradeLevel(next + 1);
    if (upgradable->FullyUpgraded()) RemoveShopButton(tag);
    const Location* location = Location::GetCurrentLocation();
    SaveLocationPurchases(location ? location->GetName() : std::string(), GeneratePurchaseList());
    currentPlayerMoney(_currentPlayerMoney - price);
}

std::vector<Shop::Purchase> Shop::GeneratePurchaseList() {
    const std::vector<IUpgradable*> valid = FindValidUpgradables();
    std::vector<Purchase> list;
    list.reserve(valid.size());
    for (auto each = valid.rbegin(); each != valid.rend(); ++each) list.emplace_back(**each);
    return list;
}

void Shop::OnShopPlayButtonPressed() {
    KTN::SFXSingletonPlayer::StaticPlay(buttonClickSFX, audioMixerGroup);
    if (engine::Canvas* canvas = canvasMain.Get()) canvas->SetEnabled(true);
    ShoppingFinished();
}

void Shop::SummonShopPopup() {
    KTN::PopupList* list = KTN::PopupManager::popupList();
    BuyUpgradeTabbedPopup* popup = list ? KTN::PopupManager::PopWindow(list->buyUpgradeTabbedPopup) : nullptr;
    if (popup) popup->InitShopPopup(nullptr, nullptr, false);
}

void Shop::UnlockShop() {
    KTN::PlayerData::SaveInt("AllLevels", 1);
    KTN::GameEventSystem::Events().shopTutorialPassed.Invoke();
}

#if GAME_DEVELOPMENT
void Shop::GiveMoney() {
    if (Shop* shop = Instance()) shop->currentPlayerMoney(shop->currentPlayerMoney() + 1000);
}

void Shop::SetMoneyTo(int money) {
    if (Shop* shop = Instance()) shop->currentPlayerMoney(money);
}

void Shop::ShopBuyEverything() {
    Shop* shop = Instance();
    if (shop == nullptr) return;
    const std::vector<engine::Ref<ShopButton>> tags = shop->shopButtons;
    for (auto tag = tags.rbegin(); tag != tags.rend(); ++tag) {
        ShopButton* button = tag->Get();
        while (button != nullptr) {
            IUpgradable* upgradable = button->Upgradable();
            if (upgradable == nullptr || upgradable->FullyUpgraded()) break;
            const int next = upgradable->CurrentUpgradeLevel();
            const std::vector<ShopUpgrade>& levels = upgradable->AvailableUpgrades();
            if (next < 0 || next >= static_cast<int>(levels.size())) break;
            SetMoneyTo(shop->currentPlayerMoney() + levels[next].price);
            shop->BuyUpgradeFromShopButton(button);
            if (upgradable->CurrentUpgradeLevel() == next) break;  // nothing bought: stop
        }
    }
}
#endif
