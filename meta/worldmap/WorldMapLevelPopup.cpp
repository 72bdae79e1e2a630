/*
 * Fills the level popup from a level and its stored result, then takes the player on to the level
 * or to the shop. InitWithBalancing writes the texts, marks and score, and keeps the level that
 * the button handlers need. Play starts the level and closes the popup; Shop runs a chain of
 * routines in which a new location, then new products, then the shop may each open a popup of
 * their own. Camera fades cover the switches between them, and a blocker flag shared across popups
 * ignores further taps once that chain has begun. The objective tooltip runs beside all this on a
 * timer that restarts.
 */
#include "meta/worldmap/WorldMapLevelPopup.h"

#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "app/effects/CameraGroup.h"
#include "app/localization/Localization.h"
#include "app/ui/ColorPulse.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/MethodBinding.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/PlayerData.h"
#include "framework/SFXSingletonPlayer.h"
#include "framework/Saturating.h"
#include "hud/ScoreBar_UI.h"
#include "level/LevelsManifest.h"
#include "level/Location.h"
#include "level/hints/UITutorialBalloon.h"
#include "level/objectives/BaseObjectiveSettings.h"
#include "meta/NewLocationPopup.h"
#include "meta/NewProductsPopup.h"
#include "meta/shop/BuyUpgradeTabbedPopup.h"
#include "meta/shop/Shop.h"
#include "stations/ProductUnlockSettings.h"

namespace {
// Reached through RuntimeLocal and not held by a popup, so a value set through one popup is also
// what the next one reads.
struct LevelPopupState {
    bool playButtonBlocker = false;
};
// Only the presence of this key is tested, not its value. ShowTutorial writes it, so the balloon
// comes up once per saved player data.
constexpr const char* kShopTutorialKey = "worldmappopup_shoptutor";

// Show and Write skip an empty reference, so a popup laid out without one of these widgets still
// fills in the rest.
void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(show);
}
void Write(const engine::Ref<engine::TextGraphic>& text, std::string value) {
    if (engine::TextGraphic* t = text.Get()) t->text = std::move(value);
}
// Without a CameraGroup nothing fades, but the routines still sit through their waits and go on in
// the same order.
void FadeCamera(bool toBlack, float seconds) {
    if (CameraGroup* camera = CameraGroup::Instance()) camera->FadeCamera(toBlack, seconds);
}
}  // namespace

// Returns a reference because ShopButtonPressed writes through it, while the tap handlers only
// read it.
bool& WorldMapLevelPopup::playButtonBlocker() {
    return engine::RuntimeLocal<LevelPopupState>::Get().playButtonBlocker;
}

// The base visits its own fields first. The per-opening state (balancing, levelResult,
// leavingWorldMap, the running tooltip routine) is not described here; InitWithBalancing and the
// tooltip methods set it.
void WorldMapLevelPopup::Describe(engine::FieldVisitor& v) {
    PopupBaseWindow::Describe(v);
    v.Field("foundMouse", foundMouse);
    v.Field("challengeCompleted", challengeCompleted);
    v.Field("diamondHolder", diamondHolder);
    v.Field("mouseHolder", mouseHolder);
    v.Field("levelNumberText", levelNumberText);
    v.Field("levelTitleText", levelTitleText);
    v.Field("scoreBar", scoreBar);
    v.Field("mouseAndChallengeArea", mouseAndChallengeArea);
    v.Field("diamondsText", diamondsText);
    v.Field("goldText", goldText);
    v.Field("locationIconImage", locationIconImage);
    v.Field("locationText", locationText);
    v.Field("tutorialBalloon", tutorialBalloon);
    v.Field("playButton", playButton);
    v.Field("buttonsHolder", buttonsHolder);
    v.Field("levelPlayAnimator", levelPlayAnimator);
    v.Field("levelPlayDelay", levelPlayDelay);
    v.Field("objectiveTooltipAnimator", objectiveTooltipAnimator);
    v.Field("objectiveTooltipVisibleTime", objectiveTooltipVisibleTime);
    v.Field("objectiveIconGroup", objectiveIconGroup);
    v.Field("objectiveIconImage", objectiveIconImage);
    v.Field("objectiveDescriptionText", objectiveDescriptionText);
    v.Field("objectiveDescriptionPulse", objectiveDescriptionPulse);
    v.Field("objectiveDescriptionShowDelay", objectiveDescriptionShowDelay);
    v.Field("productUnlockSettings", productUnlockSettings);
}

// Registers the tap entry points by name. PlayButtonPressed and ShopButtonPressed stay out of the
// list: they do not test the blocker or a null balancing themselves and rely on their On...
// callers for that.
void WorldMapLevelPopup::Reflect(engine::Reflection<WorldMapLevelPopup>& r) {
    r.Add(engine::Method("OnPlayButtonPressed", &WorldMapLevelPopup::OnPlayButtonPressed));
    r.Add(engine::Method("OnShopButtonPressed", &WorldMapLevelPopup::OnShopButtonPressed));
    r.Add(engine::Method("OnCloseButtonPressed", &WorldMapLevelPopup::OnCloseButtonPressed));
    r.Add(engine::Method("OnEventIconClick", &WorldMapLevelPopup::OnEventIconClick));
}

// The listener added here lasts until OnDisabled drops every registration of this object, so each
// enable needs its matching disable or a request would be handled twice.
void WorldMapLevelPopup::OnEnabled() {
    PopupBaseWindow::OnEnabled();
    {
        auto block = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = block;
        events.requestOpenLoadingScreen.AddListener(
            KTN::Listener::Of(this, &WorldMapLevelPopup::CloseForLoading));
    }
    if (engine::Animator* own = animator(); own && own->runtimeAnimatorController) own->Play("Opened");
}

void WorldMapLevelPopup::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    PopupBaseWindow::OnDisabled();
}

// False when there is no Shop. A true result has two effects: InitWithBalancing may show the
// balloon, and Close() refuses to close.
bool WorldMapLevelPopup::TutorialRuns() const {
    const Shop* shop = Shop::Instance();
    return shop != nullptr && shop->ShowingMapTutorial;
}

void WorldMapLevelPopup::InitWithBalancing(LevelBalancing* level,
                                           std::optional<ScoreSystem::LevelResult> result) {
    // Cleared on each init, since an earlier Play leaves it set and the closing sound would then
    // stay muted.
    leavingWorldMap = false;
    balancing = level;
    levelResult = result;
    // A null level leaves the widgets as they were. Because balancing is already null by now, the
    // Play and Shop taps do nothing either.
    if (level == nullptr) return;
    ScoreBar_UI* bar = scoreBar.Get();
    // The bar gets the level before any score is set on it, in both branches below.
    if (bar) bar->InitWithBalancing(level);
    if (result) {
        if (bar) bar->SetForScore(result->bestScore);
        if (!level->isChallenge) {
            Show(foundMouse, result->mouseFound);
            Show(challengeCompleted, result->objectiveCompleted);
        }
    } else {
        // The marks are switched off explicitly, so those of a level shown before do not linger.
        // For a challenge neither branch touches them.
        if (!level->isChallenge) {
            Show(foundMouse, false);
            Show(challengeCompleted, false);
        }
        if (bar) bar->SetForScore(0);
    }

    if (level->HasObjective()) {
        // The cast gives null for settings of another type. The description is then written with
        // "0" as its step count, and the icon keeps its present sprite. A level with an objective
        // must have a description, as it is dereferenced without a test.
        const auto* settings = dynamic_cast<const BaseObjectiveSettings*>(level->ObjectiveSettings);
        Write(objectiveDescriptionText,
              KTN::Localization::Localize(*level->objectiveDescription,
                                          std::to_string(settings ? settings->GetObjectiveSteps() : 0)));
        if (settings && settings->DescriptionSprite)
            if (engine::Image* icon = objectiveIconImage.Get()) icon->sprite = settings->DescriptionSprite;
        StartRoutine(ShowTooltipAfter(0.7f));
    } else {
        Show(objectiveIconGroup, false);
    }

    Write(levelTitleText,
          std::string(level->isChallenge ? "Challenge " : "Episode ") + std::to_string(level->levelNumber));
    // Both counters are stored under the level's name, so a renamed level starts again from 0.
    Write(diamondsText, std::to_string(KTN::PlayerData::LoadInt("BalanceDiamond_" + level->GetName(), 0)));
    const GameParameters* parameters = GameParameters::HasAsset() ? GameParameters::Instance() : nullptr;
    const int perStar = parameters ? parameters->moneyForEachStarReached : 0;
    // The stored count times the money per star: 3 stored at 50 each shows "150". Without the
    // GameParameters asset the factor is 0 and so is the text. Saturating::Mul stands in for a
    // plain int product, whose overflow would be undefined.
    Write(goldText, std::to_string(KTN::Core::Saturating::Mul(
                        KTN::PlayerData::LoadInt("BalanceMoney_" + level->GetName(), 0), perStar)));
    const Location* location = level->location();
    Write(locationText, location ? KTN::Localization::Localize(location->shopUpgradeId) : std::string());
    Write(levelNumberText, std::to_string(level->levelNumber));
    if (TutorialRuns() && !KTN::PlayerData::HasKey(kShopTutorialKey)) ShowTutorial();
    Show(diamondHolder, level->HasObjective());
    Show(mouseHolder, level->hasMouse);
}

void WorldMapLevelPopup::OnPlayButtonPressed() {
    if (playButtonBlocker() || balancing == nullptr) return;
    PlayButtonPressed();
}

void WorldMapLevelPopup::PlayButtonPressed() {
    // Must come before StartLevel: the loading screen requested there can close the popup at once,
    // and PlayOnClosedSFX reads this flag during that close.
    leavingWorldMap = true;
    LevelsManifest::StartLevel(balancing, false);
    Close();
    // Done even if Close() returned early because the tutorial runs; HideTutorial makes the button
    // usable again.
    if (engine::Button* play = playButton.Get()) play->interactable = false;
}

void WorldMapLevelPopup::OnShopButtonPressed() {
    if (playButtonBlocker() || balancing == nullptr) return;
    ShopButtonPressed();
}

void WorldMapLevelPopup::ShopButtonPressed() {
    if (engine::Animator* rotate = levelPlayAnimator.Get()) rotate->SetTrigger("Rotate");
    // Set before any routine starts, so a second Shop tap, or a tap on Play or Close during the
    // fades, cannot start a competing path.
    playButtonBlocker() = true;
    KTN::SFXSingletonPlayer::StaticPlay(onClickedSFX, audioMixerGroup);
    Location* location = LevelsManifest::UnlockLocation(balancing);
    // A null location means there is none to present, and the product check follows directly.
    // Otherwise the location popup comes first and its callback makes that check.
    if (location == nullptr)
        CheckNewProductsPopup(false);
    else
        StartRoutine(LocationUnlockRoutine(location));
}

// The wait is 0.01 s longer than the 0.3 s fade, so the new popup appears once the screen is
// black. The fade back runs even if no popup could be opened, so the screen does not stay dark.
engine::Routine WorldMapLevelPopup::LocationUnlockRoutine(Location* location) {
    FadeCamera(true, 0.3f);
    co_await engine::WaitForSeconds{0.31f};
    KTN::PopupList* list = KTN::PopupManager::popupList();
    NewLocationPopup* popup = list ? KTN::PopupManager::PopWindow(list->NewLocationPopup) : nullptr;
    if (popup)
        popup->Init(location->locationIcon, location->shopUpgradeId,
                    [self = engine::Ref<WorldMapLevelPopup>(this)] {
                        if (WorldMapLevelPopup* level = self.Get()) level->CheckNewProductsPopup(true);
                    });
    FadeCamera(false, 0.3f);
}

// Picks one of four continuations. With new products, the products popup opens directly after a
// location unlock, or behind a fade without one. With none, the shop opens directly or behind a
// delayed fade. The popup's own settings take precedence over the shared asset, and no settings at
// all counts as no new products.
void WorldMapLevelPopup::CheckNewProductsPopup(bool afterLocationUnlock) {
    ProductUnlockSettings* settings = productUnlockSettings;
    if (settings == nullptr && ProductUnlockSettings::HasAsset())
        settings = ProductUnlockSettings::Instance();
    if (settings != nullptr && settings->HasNewProductsForBalancing(balancing)) {
        if (afterLocationUnlock)
            UnlockProducts([this] { OpenShop(); });
        else
            StartRoutine(ProductsFadeInRoutine());
        return;
    }
    StartRoutine(afterLocationUnlock ? OpenShopRoutine() : OpenShopFadeInRoutine());
}

engine::Routine WorldMapLevelPopup::ProductsFadeInRoutine() {
    FadeCamera(true, 0.3f);
    co_await engine::WaitForSeconds{0.31f};
    UnlockProducts([self = engine::Ref<WorldMapLevelPopup>(this)] {
        if (WorldMapLevelPopup* level = self.Get()) level->OpenShop();
    });
}

// Expects the screen to be dark or another popup to have just finished. It passes the callback on
// to the products popup and then fades the camera back in.
void WorldMapLevelPopup::UnlockProducts(std::function<void()> callback) {
    KTN::PopupList* list = KTN::PopupManager::popupList();
    NewProductsPopup* popup = list ? KTN::PopupManager::PopWindow(list->NewProductsPopup) : nullptr;
    if (popup) popup->Init(balancing, std::move(callback));
    FadeCamera(false, 0.3f);
}

void WorldMapLevelPopup::OpenShop() {
    StartRoutine(OpenShopRoutine());
}

// Leaves time for the "Rotate" animation before the fade. With a levelPlayDelay of 1, the fade
// starts after 0.9 s and the shop opens after 1.21 s.
engine::Routine WorldMapLevelPopup::OpenShopFadeInRoutine() {
    co_await engine::WaitForSeconds{levelPlayDelay - 0.1f};
    FadeCamera(true, 0.3f);
    co_await engine::WaitForSeconds{0.31f};
    StartRoutine(OpenShopRoutine());
}

engine::Routine WorldMapLevelPopup::OpenShopRoutine() {
    KTN::PopupList* list = KTN::PopupManager::popupList();
    if (Shop* shop = Shop::Instance()) shop->InitShop("");
    BuyUpgradeTabbedPopup* popup = list ? KTN::PopupManager::PopWindow(list->buyUpgradeTabbedPopup) : nullptr;
    if (popup) popup->InitShopPopup(balancing, nullptr, false);
    // Every route to the shop ends in this routine, so here the balloon is closed and Play enabled
    // again, whether or not a tutorial was shown.
    HideTutorial();
    co_await engine::WaitForSeconds{0.2f};
    FadeCamera(false, 0.3f);
}

void WorldMapLevelPopup::OnCloseButtonPressed() {
    // Only the tap is blocked. Close() does not look at the blocker, so a loading request can
    // still close the popup during the shop chain.
    if (playButtonBlocker()) return;
    Close();
}

void WorldMapLevelPopup::Close() {
    // Play closes it, and so does the loading screen that Play asks for: once is enough.
    if (TutorialRuns() || !IsOnStack() || IsClosing()) return;
    PopupBaseWindow::Close();
}

// Silent when Play is the reason for closing; any other close sounds as the base does.
void WorldMapLevelPopup::PlayOnClosedSFX() {
    if (!leavingWorldMap) PopupBaseWindow::PlayOnClosedSFX();
}

void WorldMapLevelPopup::ShowTutorial() {
    Shop::UnlockShop();
    if (UITutorialBalloon* balloon = tutorialBalloon.Get()) balloon->Init();
    KTN::PlayerData::SaveInt(kShopTutorialKey, 1);
}

void WorldMapLevelPopup::HideTutorial() {
    if (UITutorialBalloon* balloon = tutorialBalloon.Get()) balloon->Close();
    if (engine::Button* play = playButton.Get()) play->interactable = true;
}

// Toggles by the animator's own "visible" flag, so a tap also answers correctly after the timer
// has hidden the tooltip.
void WorldMapLevelPopup::OnEventIconClick() {
    if (ColorPulseRawImage* pulse = objectiveDescriptionPulse.Get()) pulse->StopPulse(true);
    engine::Animator* tooltip = objectiveTooltipAnimator.Get();
    if (tooltip && tooltip->GetBool("visible"))
        HideObjectiveTooltip();
    else
        ShowObjectiveTooltip();
}

void WorldMapLevelPopup::ShowObjectiveTooltip() {
    if (engine::Animator* tooltip = objectiveTooltipAnimator.Get()) tooltip->SetBool("visible", true);
    RestartTooltipRoutine(objectiveTooltipVisibleTime);
}

// Goes through the same routine with no delay, which also cancels the countdown begun when the
// tooltip was shown.
void WorldMapLevelPopup::HideObjectiveTooltip() {
    RestartTooltipRoutine(0.0f);
}

void WorldMapLevelPopup::RestartTooltipRoutine(float delay) {
    // The old countdown has to stop first. Otherwise, with a visible time of 3 s, a tooltip shown
    // again at second 2 would be hidden at second 3 and not at second 5.
    objectiveTooltipRoutine.Stop();
    objectiveTooltipRoutine = StartRoutine(ObjectiveTooltipRoutine(delay));
}

engine::Routine WorldMapLevelPopup::ObjectiveTooltipRoutine(float delay) {
    co_await engine::WaitForSeconds{delay};
    if (engine::Animator* tooltip = objectiveTooltipAnimator.Get()) tooltip->SetBool("visible", false);
}

// Ends in ShowObjectiveTooltip, so the automatic showing gets the same hide countdown as a tap.
engine::Routine WorldMapLevelPopup::ShowTooltipAfter(float delay) {
    co_await engine::WaitForSeconds{delay};
    ShowObjectiveTooltip();
}
