#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "story/phone/PhonePopup.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class SceneObject;
class ScrollView;
class TextGraphic;
class Transform;
class VerticalLayout;
template <class T>
struct Reflection;
}  // namespace engine
class LevelBalancing;
class ShopBuyPopup;
class ShopStat;
class ShopTutorial;
class UpgradeInfo;
class UpgradeItem;
class UpgradeShopTab;

// The tabbed upgrade shop between shifts, a phone-style popup: one tab per location and one for the likes
// rewards, a grid of item tiles with "coming soon" tiles up to a full row, stat bars summing the bonuses of
// the tab, the player's gold and diamonds, and play and back. A tile opens the buy popup; a free item is
// bought with confetti and closes the shop. The first-shop tutorial keeps it open until play or back.
class BuyUpgradeTabbedPopup : public ZEVPhone::PhonePopup {
public:
    ENGINE_TYPE(BuyUpgradeTabbedPopup, ZEVPhone::PhonePopup)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<BuyUpgradeTabbedPopup>& r);
    void OnEnabled() override;
    void OnDisabled() override;

    // Opens the shop on the free item's reward tab, else the tab of the level's location (the running
    // level's without one).
    void InitShopPopup(LevelBalancing* balancing, UpgradeInfo* freeUpgrade, bool isFromMap);
    using PhonePopup::Close;
    // Closes the shop unless the first-shop tutorial runs.
    void Close() override;
    void UpdateItemsInfo(UpgradeInfo* justUpgraded);
    void UpdateGoldCount();
    void UpdateDiamondCount();
    void InitTabs();
    void InitFreeUpgradeTabs() { InitTabs(); }
    void TabClick(UpgradeShopTab* tab);
    void ItemClicked(UpgradeItem* tile, UpgradeInfo* item);
    void FillScroll();
    void AddStatsForUpgrade(UpgradeItem* tile, UpgradeInfo* item);
    void StartTutorial();
    void ScrollToUpgradeItem(int index);
    void ScrollToLastUpgradeItem();
    void SetBlurActive(bool active);
    void SetButtonsActive(bool back, bool play);
    void StartLevel();
    void AddPlayButtonsCallbackss(std::function<void()> action);
    void OnWorldMapPlayButtonClicked();
    void OnWorldMapBackButtonClicked();
    void EndShopTutorial();
    // "CrossFadeLong" on the transition animator, when there is one.
    void FadeTransition() override;
    LevelBalancing* GetCurrentLocation() const { return _balancing; }
    // Tile count for a tab of n items: at least itemsMaxAmount, then whole rows of three.
    int TileCount(int n) const;

    UpgradeInfo* freeUpgradeItemInfo = nullptr;
    LevelBalancing* _balancing = nullptr;
    bool _lerp = false;
    glm::vec2 _lerpTo{0.0f};
    std::vector<UpgradeInfo*> allItemsInfo;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::SceneObject> blurObject;
    bool calledFromHomeScreen = false;
    bool closing = false;
    engine::Ref<engine::RectTransform> container;
    engine::Ref<engine::VerticalLayout> contentLayout;
    engine::Ref<engine::ScrollView> contentScrollRect;
    engine::Ref<engine::TextGraphic> currentLocationText;
    int currentPage = 0;
    engine::Ref<UpgradeShopTab> currentTab;
    engine::Ref<engine::TextGraphic> diamondCountText;
    engine::Ref<engine::SceneObject> glow;
    engine::Ref<engine::TextGraphic> goldCountText;
    UpgradeItem* itemTemplate = nullptr;
    int itemsMaxAmount = 9;
    std::string localRewardKey = "Reward";
    std::string locationId;
    engine::Ref<engine::CanvasGroup> locationTabsGroup;
    engine::Ref<engine::TextGraphic> locationText;
    engine::Ref<engine::TextGraphic> page;
    engine::Ref<engine::Button> playButton;
    float scrollDecelerationRate = 10.0f;
    engine::Ref<ShopBuyPopup> shopBuyPopup;
    ShopStat* shopStatTemplate = nullptr;
    engine::Ref<engine::Transform> shopStatsParent;
    std::vector<engine::Ref<UpgradeShopTab>> shopTabs;
    engine::Ref<ShopTutorial> shopTutorial;
    engine::Color sideMaskColor = engine::Color::white;
    engine::Ref<engine::SceneObject> swipePage;
    std::vector<engine::Ref<UpgradeItem>> upgradeItems;
    engine::Ref<UpgradeItem> freeUpgardeItem;
    std::vector<engine::Ref<ShopStat>> shopStats;

private:
    bool TutorialRuns() const;
    void OnShopBuyPopupClosed() { SetBlurActive(false); }
    engine::Routine TabChangeRoutine();
    engine::Routine FreeItemRoutine(UpgradeInfo* item);
};
