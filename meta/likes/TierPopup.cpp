/*
 * Runs the popup for a tier change, from the pop to the moment the level may go on. Init picks the
 * two tiers, freezes the scene and starts a timed sequence that shows the completed tier, grants
 * its shop item, switches to the new tier and then pauses the level. A tap either hands the hold
 * to the shop or leads to Close, which releases it. The flags `holding` and `handedToShop` decide
 * who must release, so each path out goes through Resume.
 */
#include "meta/likes/TierPopup.h"

#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "app/ui/TierIcon.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/MethodBinding.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/PlayerData.h"
#include "hud/FillImage.h"
#include "level/LevelScheduler.h"
#include "level/hints/UITutorialBalloon.h"
#include "meta/likes/SmcManager.h"
#include "meta/likes/SmcTier.h"
#include "meta/shop/BuyUpgradeTabbedPopup.h"
#include "meta/shop/Shop.h"
#include "meta/shop/UpgradeInfo.h"
#include "story/cinematics/CineDirectorController.h"

void TierPopup::Describe(engine::FieldVisitor& v) {
    PopupBaseWindow::Describe(v);
    v.Field("tierTitleText", tierTitleText);
    v.Field("tierLevelText", tierLevelText);
    v.Field("likesToCompleteText", likesToCompleteText);
    v.Field("rewardDescriptionText", rewardDescriptionText);
    v.Field("tierIcon", tierIcon);
    v.Field("vinnasImage", vinnasImage);
    v.Field("tierRewardImage", tierRewardImage);
    v.Field("smcGaugeFillImage", smcGaugeFillImage);
    v.Field("scoreFillCurve", scoreFillCurve);
    v.Field("scoreFillSpeed", scoreFillSpeed);
    v.Field("decoCover", decoCover);
    v.Field("scoreGroup", scoreGroup);
    v.Field("rewardGroup", rewardGroup);
    v.Field("buttonGoToShopCanvasGroup", buttonGoToShopCanvasGroup);
    v.Field("tapBalloon", tapBalloon);
    v.Field("upgardeBalloon", upgardeBalloon);
    v.Field("backgroundRect", backgroundRect);
    v.Field("tutorialTapButton", tutorialTapButton);
}

void TierPopup::Reflect(engine::Reflection<TierPopup>& r) {
    r.Add(engine::Method("OnScreenClicked", &TierPopup::OnScreenClicked));
    r.Add(engine::Method("ShowTipBalloon", &TierPopup::ShowTipBalloon));
}

void TierPopup::OnEnabled() {
    PopupBaseWindow::OnEnabled();
    // A cinematic that is running when the popup appears is paused, so the two do not play over
    // each other.
    if (CineDirectorController::CinePlaying())
        if (CineDirectorController* director = CineDirectorController::Instance()) director->Pause();
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        // The registration is made for this object, which lets OnDisabled drop it with a single
        // call.
        events.levelFinished.AddListener(KTN::Listener::Of(this, &TierPopup::ForceCloseOnLevelFinished));
    }
    if (engine::Animator* windowAnimator = animator()) windowAnimator->Play("Opened");
}

void TierPopup::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    PopupBaseWindow::OnDisabled();
}

// The hold is released before the forced close. Resume does nothing the second time, so it does no
// harm if the closing also reaches Close.
void TierPopup::ForceCloseOnLevelFinished() {
    Resume();
    ForceClose();
}

void TierPopup::Init() {
    const SmcManager* manager = SmcManager::Instance();
    currentTier = manager ? manager->GetCurrentTier() : nullptr;
    previousTier = manager ? manager->GetPreviousTier() : nullptr;
    // The reward sprite decides whether a tap opens the shop, not the shop item. At tier 0 there
    // is no previous tier and a tap just closes the popup.
    displayReward = previousTier && previousTier->RewardSprite;
    handedToShop = false;
    // The stored flag must be read before it is set below. With the flag at 0 and the current tier
    // at index 1 the tutorial runs; a first popup at index 2 skips it and still uses the flag up.
    tutorialMode =
        KTN::PlayerData::LoadInt(SmcTutorialPrefsKey, 0) <= 0 && currentTier && currentTier->Number() == 1;
    if (Shop* shop = Shop::Instance()) shop->ShiftFreeUpgrade = tutorialMode;
    KTN::PlayerData::SaveInt(SmcTutorialPrefsKey, 1);
    StartRoutine(SequenceRoutine());
    // From here on Resume has something to undo. The freeze is sent at once, while the scheduler's
    // pause follows at the end of the sequence, about 1.3 seconds later (0.3 + 1.0).
    holding = true;
    KTN::GameEventSystem::Events().freezeSceneOnOverlayDialog.Invoke(true);
}

engine::Routine TierPopup::SequenceRoutine() {
    if (SmcTier* tier = previousTier) {
        if (engine::TextGraphic* title = tierTitleText.Get()) title->text = tier->NameLocal();
        if (engine::TextGraphic* description = rewardDescriptionText.Get())
            description->text = tier->DescriptionLocal();
        if (TierIcon* icon = tierIcon.Get()) icon->Init(tier->TierSprite);
        if (engine::Image* reward = tierRewardImage.Get()) reward->sprite = tier->RewardSprite;
        // The shop item is granted here and not on the tap, ahead of the first wait. Closing the
        // popup during the waits stops the routine but no longer costs the player the reward.
        if (UpgradeInfo* upgrade = tier->ShopUpgrade) {
            KTN::PlayerData::SaveInt(std::string(SmcUpgradePrefsKey) + upgrade->GetName(), 1);
            upgrade->ReachFreeUpgrade();
        }
    }
    co_await engine::WaitForSeconds{0.3f};
    if (SmcTier* tier = currentTier) {
        if (engine::TextGraphic* title = tierTitleText.Get()) title->text = tier->NameLocal();
        if (TierIcon* icon = tierIcon.Get()) {
            icon->Init(tier->TierSprite);
            icon->AnimationFeedback();
        }
    }
    KTN::GameEventSystem::Events().ConfettiParticleSpawn.Invoke();
    // The tutorial runs as a routine of its own, so its 3 second wait does not hold back the pause
    // that is due after 1 second.
    if (tutorialMode) StartRoutine(TutorialRoutine());
    co_await engine::WaitForSeconds{1.0f};
    PauseGame(true);
}

engine::Routine TierPopup::TutorialRoutine() {
    co_await engine::WaitForSeconds{3.0f};
    // The tap button gets its listener only after the wait, together with the first balloon, so
    // this listener cannot open the second balloon before the first was due.
    if (engine::Button* button = tutorialTapButton.Get())
        button->onClick.AddListener<&TierPopup::ShowTipBalloon>(this);
    if (UITutorialBalloon* balloon = tapBalloon.Get()) balloon->Init();
}

void TierPopup::ShowTipBalloon() {
    if (UITutorialBalloon* balloon = tapBalloon.Get()) balloon->Close();
    if (UITutorialBalloon* balloon = upgardeBalloon.Get()) balloon->Init();
}

void TierPopup::PauseGame(bool pause) {
    if (LevelScheduler* scheduler = LevelScheduler::Instance()) scheduler->PausedInUi = pause;
}

void TierPopup::OnScreenClicked() {
    if (displayReward) {
        const KTN::PopupList* list = KTN::PopupManager::popupList();
        // The hold passes to the shop only when the shop popup really opened. If there is no list
        // or the pop gives nothing, `handedToShop` stays false and the Close below resumes the
        // level itself.
        if (auto* shop = KTN::PopupManager::PopWindow<BuyUpgradeTabbedPopup>(
                list ? list->buyUpgradeTabbedPopup : nullptr)) {
            shop->InitShopPopup(nullptr, previousTier ? previousTier->ShopUpgrade : nullptr, false);
            // The shop lifts the pause and the freeze when it closes.
            handedToShop = true;
        }
    }
    Close();
}

void TierPopup::OnOpened() {
    KTN::GameEventSystem::Events().phoneOpened.Invoke();
    PopupBaseWindow::OnOpened();
}

void TierPopup::Close() {
    KTN::GameEventSystem::Events().phoneClosed.Invoke();
    // The sequence must not set the pause again after the close lifted it.
    StopAllRoutines();
    Resume();
    PopupBaseWindow::Close();
}

void TierPopup::Resume() {
    // After a hand-over this returns with the pause and freeze still on. Otherwise `holding` is
    // cleared first, so a second call sends no second unfreeze event.
    if (!holding || handedToShop) return;
    holding = false;
    PauseGame(false);
    KTN::GameEventSystem::Events().freezeSceneOnOverlayDialog.Invoke(false);
}
