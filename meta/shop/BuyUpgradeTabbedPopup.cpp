/*
 * Runs the tabbed upgrade shop: InitShopPopup chooses a shop id and hooks up the buttons, InitTabs
 * finds the tab with that id, and TabClick loads its items and has FillScroll build the tiles. The
 * tiles are built from allItemsInfo, which is read for locationId, so both must be current before
 * FillScroll runs. A click on a tile leads to the buy popup or, for a free upgrade, to a timed
 * routine that grants it. While the map tutorial runs, Close leaves the shop open, so
 * OnWorldMapPlayButtonClicked ends the tutorial first.
 */
#include "meta/shop/BuyUpgradeTabbedPopup.h"

#include <algorithm>

#include "app/data/LevelBalancing.h"
#include "app/localization/Localization.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/FieldVisitor.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/PlayerData.h"
#include "level/LevelScheduler.h"
#include "level/LevelsManifest.h"
#include "level/Location.h"
#include "level/ScoreSystem.h"
#include "meta/mainscreen/MainScreenController.h"
#include "meta/shop/Shop.h"
#include "meta/shop/ShopBuyPopup.h"
#include "meta/shop/ShopStat.h"
#include "meta/shop/UpgradeInfo.h"
#include "meta/shop/UpgradeItem.h"
#include "meta/shop/UpgradeShopTab.h"
#include "meta/worldmap/WorldMapLevelPopup.h"
#include "stations/Bonus.h"
#include "stations/ShopUpgrade.h"
#include "story/cinematics/CineDirectorController.h"

namespace {
void Show(engine::Button* button, bool show) {
    if (button) button->GetSceneObject()->SetActive(show);
}
void Write(const engine::Ref<engine::TextGraphic>& text, std::string value) {
    if (engine::TextGraphic* t = text.Get()) t->text = std::move(value);
}
}  // namespace

void BuyUpgradeTabbedPopup::Describe(engine::FieldVisitor& v) {
    PhonePopup::Describe(v);
    v.Field("backButton", backButton);
    v.Field("blurObject", blurObject);
    v.Field("container", container);
    v.Field("contentLayout", contentLayout);
    v.Field("contentScrollRect", contentScrollRect);
    v.Field("currentLocationText", currentLocationText);
    v.Field("diamondCountText", diamondCountText);
    v.Field("glow", glow);
    v.Field("goldCountText", goldCountText);
    v.Field("itemTemplate", itemTemplate);
    v.Field("itemsMaxAmount", itemsMaxAmount);
    v.Field("localRewardKey", localRewardKey);
    v.Field("locationTabsGroup", locationTabsGroup);
    v.Field("locationText", locationText);
    v.Field("page", page);
    v.Field("playButton", playButton);
    v.Field("scrollDecelerationRate", scrollDecelerationRate);
    v.Field("shopStatTemplate", shopStatTemplate);
    v.Field("shopStatsParent", shopStatsParent);
    v.Field("shopTabs", shopTabs);
    v.Field("shopTutorial", shopTutorial);
    v.Field("sideMaskColor", sideMaskColor);
    v.Field("swipePage", swipePage);
}

void BuyUpgradeTabbedPopup::Reflect(engine::Reflection<BuyUpgradeTabbedPopup>& r) {
    r.Add(engine::Method("StartLevel", &BuyUpgradeTabbedPopup::StartLevel));
    r.Add(engine::Method("OnWorldMapPlayButtonClicked", &BuyUpgradeTabbedPopup::OnWorldMapPlayButtonClicked));
    r.Add(engine::Method("OnWorldMapBackButtonClicked", &BuyUpgradeTabbedPopup::OnWorldMapBackButtonClicked));
    r.Add(engine::Method("EndShopTutorial", &BuyUpgradeTabbedPopup::EndShopTutorial));
}

void BuyUpgradeTabbedPopup::OnEnabled() {
    PhonePopup::OnEnabled();
    auto block = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = block;
    events.diamondsCountChanged.AddListener(
        KTN::Listener::Of(this, &BuyUpgradeTabbedPopup::UpdateDiamondCount));
    events.shopBuyPopupClosed.AddListener(
        KTN::Listener::Of(this, &BuyUpgradeTabbedPopup::OnShopBuyPopupClosed));
}

void BuyUpgradeTabbedPopup::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    PhonePopup::OnDisabled();
}

bool BuyUpgradeTabbedPopup::TutorialRuns() const {
    const Shop* shop = Shop::Instance();
    return shop != nullptr && shop->ShowingMapTutorial;
}

// A balancing means the shop was opened for a given level, and the buttons then lead to that level
// or back. Without one, both buttons run StartLevel. A freeUpgrade wins over the location in the
// choice of shop id.
void BuyUpgradeTabbedPopup::InitShopPopup(LevelBalancing* balancing, UpgradeInfo* freeUpgrade,
                                          bool isFromMap) {
    PhonePopup::Init(false);
    _balancing = balancing;
    freeUpgradeItemInfo = freeUpgrade;
    calledFromHomeScreen = isFromMap;
    closing = false;
    GetTransform()->localScale = glm::vec3(1.0f);
    if (freeUpgrade != nullptr) {
        locationId = localRewardKey;
    } else {
        Location* location = balancing ? balancing->location() : Location::GetCurrentLocation();
        locationId = location ? location->shopUpgradeId : std::string();
    }
    currentPage = 0;
    UpdateItemsInfo(nullptr);
    UpdateGoldCount();
    UpdateDiamondCount();

    engine::Button* back = backButton.Get();
    engine::Button* play = playButton.Get();
    // The popup can be set up more than once, so old listeners go first; otherwise one click would
    // also run the handlers of an earlier opening.
    for (engine::Button* each : {back, play})
        if (each) each->onClick.RemoveAllListeners();
    if (balancing != nullptr) {
        Show(back, true);
        if (back) back->onClick.AddListener<&BuyUpgradeTabbedPopup::OnWorldMapBackButtonClicked>(this);
        if (play) play->onClick.AddListener<&BuyUpgradeTabbedPopup::OnWorldMapPlayButtonClicked>(this);
    } else {
        for (engine::Button* each : {back, play})
            if (each) each->onClick.AddListener<&BuyUpgradeTabbedPopup::StartLevel>(this);
    }

    InitTabs();
    if (currentTab.Get() == nullptr) {
        engine::Debug::LogError(GetSceneObject()->GetName() + ": no tab for the shop id '" + locationId +
                                "'");
        return;
    }
    // currentTab is already this tab, so TabClick skips the slide and fills the tiles at once. The
    // free-upgrade and tutorial steps below need those tiles.
    TabClick(currentTab.Get());

    if (freeUpgrade != nullptr) {
        // The free upgrade takes over the tile of the last item: with four items, index 3. An
        // empty list gives -1, which is logged. This must follow TabClick, since FillScroll resets
        // freeUpgardeItem.
        const int index = static_cast<int>(allItemsInfo.size()) - 1;
        UpgradeItem* tile =
            index >= 0 && index < static_cast<int>(upgradeItems.size()) ? upgradeItems[index].Get() : nullptr;
        if (tile == nullptr) {
            engine::Debug::LogError(GetSceneObject()->GetName() + ": no tile at index " +
                                    std::to_string(index) + " for the free item " + freeUpgrade->GetName());
        } else {
            freeUpgardeItem = tile;
            tile->Init(freeUpgrade, nullptr, this, false);
            ScrollToUpgradeItem(index);
        }
        Show(play, false);
        if (back) back->interactable = false;
        Show(back, false);
    }
    if (TutorialRuns() && !UpgradeInfo::forceUnlockAll()) StartTutorial();
}

// During the tutorial only the notifications and the buy popup are dealt with, and the shop itself
// stays open. Otherwise the scheduler's pause flag is cleared, closeOfShop is raised and the world
// map's play button is unblocked.
void BuyUpgradeTabbedPopup::Close() {
    if (UpgradeShopTab* tab = currentTab.Get()) tab->DisableNotifications();
    if (ShopBuyPopup* buy = shopBuyPopup.Get(); buy && buy->IsOnStack()) buy->Close();
    if (TutorialRuns()) return;
    PhonePopup::Close();
    if (LevelScheduler* scheduler = LevelScheduler::Instance()) scheduler->PausedInUi = false;
    KTN::GameEventSystem::Events().closeOfShop.Invoke();
    WorldMapLevelPopup::playButtonBlocker() = false;
}

// Reads the item list again for locationId. With null it refreshes just the list and the counters;
// with an item just bought it also plays the feedback on its tile and, in the tutorial, shows the
// play balloon and enables the play button that StartTutorial disabled.
void BuyUpgradeTabbedPopup::UpdateItemsInfo(UpgradeInfo* justUpgraded) {
    if (Shop* shop = Shop::Instance())
        allItemsInfo = shop->GetLocationShopItems(locationId);
    else
        allItemsInfo.clear();
    if (justUpgraded != nullptr) {
        UpgradeItem* tile = nullptr;
        // The free item's tile is known directly. Other tiles are found by pointer, so the tile
        // must still hold the very UpgradeInfo object that was bought, not an equal one.
        if (justUpgraded == freeUpgradeItemInfo) {
            tile = freeUpgardeItem.Get();
        } else {
            for (const engine::Ref<UpgradeItem>& each : upgradeItems)
                if (UpgradeItem* candidate = each.Get(); candidate && candidate->info == justUpgraded) {
                    tile = candidate;
                    break;
                }
        }
        if (tile != nullptr) {
            tile->RefreshUI();
            tile->StartRoutine(tile->AnimateMaxed());
            tile->StartRoutine(tile->JustUpgradedFeedback(500));
        }
        if (TutorialRuns()) {
            if (ShopTutorial* tutorial = shopTutorial.Get()) tutorial->ShowPlayButtonBalloon();
            if (engine::Button* play = playButton.Get()) play->interactable = true;
        }
    }
    UpdateGoldCount();
    UpdateDiamondCount();
}

void BuyUpgradeTabbedPopup::UpdateGoldCount() {
    Write(goldCountText, std::to_string(KTN::PlayerData::LoadInt("PlayerMoney", 0)));
}

void BuyUpgradeTabbedPopup::UpdateDiamondCount() {
    Write(diamondCountText, std::to_string(ScoreSystem::GetAvailableDiamonds()));
}

// currentTab stays empty if no tab carries locationId, which makes InitShopPopup log an error and
// stop. If two tabs carry it, the later one becomes current.
void BuyUpgradeTabbedPopup::InitTabs() {
    currentTab.Reset();
    for (const engine::Ref<UpgradeShopTab>& each : shopTabs) {
        UpgradeShopTab* tab = each.Get();
        if (tab == nullptr) continue;
        tab->InitTab(this);
        const bool shown = tab->UpgradeLocationId == locationId;
        tab->Set(shown, calledFromHomeScreen);
        if (shown) currentTab = tab;
    }
}

void BuyUpgradeTabbedPopup::TabClick(UpgradeShopTab* tab) {
    if (tab == nullptr) return;
    UpgradeShopTab* previous = currentTab.Get();
    const bool animate = previous != nullptr && previous != tab;
    if (animate) previous->DisableNotifications();
    if (previous != nullptr) previous->Set(false, calledFromHomeScreen);
    currentTab = tab;
    tab->Set(true, calledFromHomeScreen);
    locationId = tab->UpgradeLocationId;
    // The shop makes new item instances below: the tiles still shown let go of theirs until the next fill.
    for (const engine::Ref<UpgradeItem>& each : upgradeItems)
        if (UpgradeItem* tile = each.Get(); tile && tile != freeUpgardeItem.Get()) {
            tile->info = nullptr;
            tile->SetInvisibleBlock();
        }
    // The shop is set up for the new id before its list is read; in the other order allItemsInfo
    // would hold the item instances from before.
    if (Shop* shop = Shop::Instance()) shop->InitShop(locationId);
    UpdateItemsInfo(nullptr);
    if (animate)
        StartRoutine(TabChangeRoutine());
    else
        FillScroll();
    Write(currentLocationText, KTN::Localization::Localize(tab->UpgradeLocationId));
    if (tab->NotifValue() > 0) ScrollToLastUpgradeItem();
}

// Moves the list to y = -750 in 0.2 s, waits 0.22 s so that the slide has ended, swaps the tiles
// while the list is away, and slides it back one frame later. Until FillScroll runs, upgradeItems
// still holds the previous tab's tiles.
engine::Routine BuyUpgradeTabbedPopup::TabChangeRoutine() {
    engine::ScrollView* scroll = contentScrollRect.Get();
    engine::RectTransform* rect =
        scroll ? scroll->GetSceneObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (rect) engine::Tweens::AnchorPosYTo(rect, -750.0f, 0.2f);
    co_await engine::WaitForSeconds{0.22f};
    FillScroll();
    // The scroll view is looked up again after each wait, since it may have gone in the meantime.
    // rect belongs to the same scene object, so the last slide also depends on that check.
    if (engine::ScrollView* view = contentScrollRect.Get()) view->SetNormalizedPosition(1.0f, 1);
    co_await engine::WaitForNextFrame{};
    if (rect && contentScrollRect.Get()) engine::Tweens::AnchorPosYTo(rect, 0.0f, 0.2f);
}

// itemsMaxAmount is the least number of tiles, not a cap. Beyond it tiles are added in threes,
// with at least one to spare: if it is 9, ten items give 9 + 0 + 3 = 12 tiles and twelve give 9 +
// 3 + 3 = 15.
int BuyUpgradeTabbedPopup::TileCount(int n) const {
    if (n <= itemsMaxAmount) return itemsMaxAmount;
    return itemsMaxAmount + (n - itemsMaxAmount) / 3 * 3 + 3;
}

// Rebuilds the tiles and stat bars from allItemsInfo. The old ones are destroyed, so upgradeItems,
// shopStats and freeUpgardeItem are emptied with them, and pointers to them kept elsewhere must
// not be used afterwards.
void BuyUpgradeTabbedPopup::FillScroll() {
    for (engine::Transform* parent :
         {static_cast<engine::Transform*>(container ? container->GetTransform() : nullptr),
          shopStatsParent.Get()}) {
        if (parent == nullptr) continue;
        // The loop runs over a copy of the child list, so changes to the list while children are
        // destroyed cannot upset it.
        for (engine::Transform* child : std::vector<engine::Transform*>(parent->Children()))
            engine::Destroy(child->GetSceneObject());
    }
    upgradeItems.clear();
    shopStats.clear();
    freeUpgardeItem.Reset();
    if (itemTemplate == nullptr) {
        engine::Debug::LogError(GetSceneObject()->GetName() + ": no item template to fill the shop with");
        return;
    }
    engine::Transform* parent = container ? container->GetTransform() : GetTransform();
    const int n = static_cast<int>(allItemsInfo.size());
    const int tiles = TileCount(n);
    const bool tutorial = TutorialRuns();
    bool lastLevelPlayed = false;
    if (n < tiles)
        if (const MainScreenController* screen = MainScreenController::Instance())
            lastLevelPlayed = screen->lastLevel != nullptr && ScoreSystem::HasLevelResult(screen->lastLevel);
    for (int i = 0; i < tiles; ++i) {
        // Places past the last item get unused tiles, unless the main screen's last level already
        // has a result.
        if (i >= n && lastLevelPlayed) break;
        // Set up while still inactive, as the template is: its panels switch once, when the tile shows.
        UpgradeItem* tile = engine::Instantiate(itemTemplate, parent);
        if (i < n) {
            UpgradeInfo* item = allItemsInfo[i];
            bool blocked = !item->IsUnlocked;
            // Outside the tutorial a tutorial upgrade is blocked even when unlocked, until it is
            // maxed.
            if (item->TutorialUpgrade && !tutorial && !item->IsMaxed()) blocked = true;
            tile->Init(item, parent, this, blocked);
            AddStatsForUpgrade(tile, item);
        } else {
            tile->InitUnused(parent);
        }
        tile->GetSceneObject()->SetName(std::to_string(i));
        tile->GetSceneObject()->SetActive(true);
        upgradeItems.emplace_back(tile);
    }
    engine::Canvas::ForceUpdateAll();
    if (engine::VerticalLayout* layout = contentLayout.Get()) {
        layout->SetEnabled(false);
        layout->SetEnabled(true);
    }
}

void BuyUpgradeTabbedPopup::AddStatsForUpgrade(UpgradeItem* tile, UpgradeInfo* item) {
    ShopUpgrade* level = item ? item->GetUpgrade() : nullptr;
    if (level == nullptr || tile == nullptr) return;
    const bool isMaxed = item->IsMaxed();
    for (const Bonus* bonus : level->bonuses) {
        if (bonus == nullptr) continue;
        // A maxed item counts as 1, so it is linked to its bars without scaling them.
        const float factor = isMaxed ? 1.0f : bonus->CurrentVal();
        const std::string name = bonus->LocalizedName();
        auto found = std::find_if(shopStats.begin(), shopStats.end(), [&](const engine::Ref<ShopStat>& stat) {
            return stat && stat->BonusName() == name;
        });
        if (found != shopStats.end()) {
            (*found)->SetFill((*found)->Value() * factor);
            // The tile gets a bare pointer to the shared bar. It is good until the next
            // FillScroll, which destroys tiles and bars together.
            tile->ShopStats().push_back(found->Get());
            continue;
        }
        if (shopStatTemplate == nullptr) continue;
        ShopStat* stat = engine::Instantiate(shopStatTemplate, shopStatsParent.Get());
        stat->GetSceneObject()->SetActive(true);
        stat->Init(KTN::Localization::Localize(bonus->nameLocalKey), "", bonus->bonusIconBig, 0.8f * factor);
        tile->ShopStats().push_back(stat);
        shopStats.emplace_back(stat);
    }
}

// A free upgrade that is not yet maxed is granted without the buy popup. For other items the
// tile's stat bars are handed to that popup, and the blur comes on only if the popup could be
// opened.
void BuyUpgradeTabbedPopup::ItemClicked(UpgradeItem* tile, UpgradeInfo* item) {
    if (closing || item == nullptr) return;
    if (item->IsCurrentLevelFreeUpgrade() && !item->IsMaxed()) {
        StartRoutine(FreeItemRoutine(item));
        return;
    }
    if (TutorialRuns())
        if (ShopTutorial* tutorial = shopTutorial.Get()) tutorial->CloseUpgradeBalloon();
    KTN::PopupList* list = KTN::PopupManager::popupList();
    ShopBuyPopup* buy = list ? KTN::PopupManager::PopWindow(list->ShopBuyPopup) : nullptr;
    if (buy == nullptr) return;
    shopBuyPopup = buy;
    buy->Init(item, this, tile ? tile->ShopStats() : std::vector<ShopStat*>{});
    SetBlurActive(true);
}

engine::Routine BuyUpgradeTabbedPopup::FreeItemRoutine(UpgradeInfo* item) {
    // Set before the first wait, so that further clicks during the 1.5 s of confetti cannot buy
    // the item again; InitShopPopup clears it.
    closing = true;
    if (Shop* shop = Shop::Instance()) shop->BuyItem(item);
    UpdateItemsInfo(item);
    KTN::GameEventSystem::Events().ConfettiParticleSpawn.Invoke();
    co_await engine::WaitForSeconds{0.5f};
    KTN::GameEventSystem::Events().ConfettiParticleSpawn.Invoke();
    co_await engine::WaitForSeconds{1.0f};
    // Recorded before Close and the shop's play step, so that it is in place when they run. The
    // shop closes by itself only if it was opened with a free upgrade.
    Shop::JustUnlockedUpgradeForBuyable() = freeUpgradeItemInfo;
    if (freeUpgradeItemInfo == nullptr) co_return;
    Close();
    if (Shop* shop = Shop::Instance()) shop->OnShopPlayButtonPressed();
    if (CineDirectorController::CinePlaying())
        if (CineDirectorController* director = CineDirectorController::Instance()) director->Resume();
    KTN::GameEventSystem::Events().freezeSceneOnOverlayDialog.Invoke(false);
}

// Leaves the player one way forward: tabs, scrolling and the play button are locked, the tutorial
// upgrade is bought without a click, and the other items' tiles are covered. The tiles must exist
// by now. Play comes back in UpdateItemsInfo once it is told of a bought item.
void BuyUpgradeTabbedPopup::StartTutorial() {
    for (const engine::Ref<UpgradeShopTab>& each : shopTabs)
        if (UpgradeShopTab* tab = each.Get()) tab->SetInteractable(false);
    if (ShopTutorial* tutorial = shopTutorial.Get()) tutorial->Initialize(this);
    if (engine::ScrollView* scroll = contentScrollRect.Get()) scroll->SetEnabled(false);
    if (engine::Button* play = playButton.Get()) play->interactable = false;
    Shop* shop = Shop::Instance();
    for (const engine::Ref<UpgradeItem>& each : upgradeItems) {
        UpgradeItem* tile = each.Get();
        if (tile == nullptr || tile->info == nullptr) continue;
        if (tile->info->TutorialUpgrade) {
            if (shop) shop->BuyItem(tile->info);
        } else {
            tile->SetInvisibleBlock();
        }
    }
}

// index / columns gives the row: with 3 columns and cells 200 high, index 7 is in row 2 and the
// grid moves to y = 400. Without a grid layout the height is 0, so y becomes 0, and the column
// count falls back to 1 to avoid dividing by zero.
void BuyUpgradeTabbedPopup::ScrollToUpgradeItem(int index) {
    engine::RectTransform* grid = container.Get();
    if (grid == nullptr) return;
    const auto* layout = grid->GetSceneObject()->GetComponent<engine::GridLayout>();
    const float height = layout ? layout->cellSize.y : 0.0f;
    const int columns = layout && layout->constraintCount > 0 ? layout->constraintCount : 1;
    engine::ScrollView* scroll = contentScrollRect.Get();
    if (scroll) scroll->SetEnabled(false);
    grid->SetAnchoredPosition({grid->anchoredPosition().x, height * static_cast<float>(index / columns)});
    if (scroll) scroll->SetEnabled(true);
}

// Finds the unlocked tile tied to the highest level number. A number must exceed best, which
// starts at 1, so a tie keeps the earlier tile: numbers 3, 5, 5 give index 1. With no match the
// list goes to tile 0.
void BuyUpgradeTabbedPopup::ScrollToLastUpgradeItem() {
    int lead = 0;
    int best = 1;
    for (int i = 0; i < static_cast<int>(upgradeItems.size()); ++i) {
        const UpgradeItem* tile = upgradeItems[i].Get();
        if (tile == nullptr || tile->IsLocked() || tile->info == nullptr || !tile->info->IsUnlocked) continue;
        for (const LevelBalancing* level : tile->info->UnlockAfterBalancings)
            if (level != nullptr && level->levelNumber > best) {
                best = level->levelNumber;
                lead = i;
            }
    }
    ScrollToUpgradeItem(lead);
}

// The tabs do not react while the blur is up, so a tab click cannot rebuild the tiles behind the
// buy popup.
void BuyUpgradeTabbedPopup::SetBlurActive(bool active) {
    if (engine::CanvasGroup* tabs = locationTabsGroup.Get()) tabs->interactable = !active;
    if (engine::SceneObject* blur = blurObject.Get()) blur->SetActive(active);
}

void BuyUpgradeTabbedPopup::SetButtonsActive(bool back, bool play) {
    Show(backButton.Get(), back);
    Show(playButton.Get(), play);
}

void BuyUpgradeTabbedPopup::StartLevel() {
    Close();
    if (Shop* shop = Shop::Instance()) shop->OnShopPlayButtonPressed();
}

// Replaces the handlers set by InitShopPopup, so it must be called after it; the other way round,
// InitShopPopup would remove the action. EndShopTutorial is added only if there is a tutorial
// object.
void BuyUpgradeTabbedPopup::AddPlayButtonsCallbackss(std::function<void()> action) {
    for (engine::Button* each : {backButton.Get(), playButton.Get()}) {
        if (each == nullptr) continue;
        each->onClick.RemoveAllListeners();
        each->onClick.AddListener(action);
        if (shopTutorial) each->onClick.AddListener<&BuyUpgradeTabbedPopup::EndShopTutorial>(this);
    }
}

// EndShopTutorial must come before Close, which would otherwise return early and leave the shop
// open while the level starts. The level is read first, so the start does not depend on _balancing
// after Close.
void BuyUpgradeTabbedPopup::OnWorldMapPlayButtonClicked() {
    LevelBalancing* level = _balancing;
    MainScreenController::SetLastPlayedLevelAndChapter(level);
    EndShopTutorial();
    Close();
    LevelsManifest::StartLevel(level, false);
}

// There is no way back during the tutorial: the back button then starts the level just as play
// does.
void BuyUpgradeTabbedPopup::OnWorldMapBackButtonClicked() {
    if (!TutorialRuns()) {
        Close();
        return;
    }
    OnWorldMapPlayButtonClicked();
}

void BuyUpgradeTabbedPopup::EndShopTutorial() {
    if (Shop* shop = Shop::Instance()) shop->ShowingMapTutorial = false;
}

// Only triggers the transition and does not wait for it to end; without an animator nothing
// happens.
void BuyUpgradeTabbedPopup::FadeTransition() {
    if (engine::Animator* animator = transitionAnimator.Get()) animator->SetTrigger("CrossFadeLong");
}
