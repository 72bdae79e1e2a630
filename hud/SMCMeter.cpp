/*
 * Shows the player's likes progress within the current tier and reacts when a new tier is reached.
 * Score updates arrive as tokens through the game events; each one refreshes the fill, texts and
 * icons, shows the followers counter for a while and spawns a short-lived reward text. The
 * counter's hiding runs as a routine that each new showing restarts. Reaching a tier plays a sound
 * and opens the tier popup, which waits if a minigame window is on top. A small tutorial component
 * grants a score once and records that in the player data.
 */
#include "hud/SMCMeter.h"

#include <fmt/format.h>

#include "app/data/GameParameters.h"
#include "app/effects/LikesHook.h"
#include "app/ui/PopupManager.h"
#include "app/ui/TierIcon.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/PlayerData.h"
#include "framework/SFXSingletonPlayer.h"
#include "hud/FillImage.h"
#include "hud/SmcToken.h"
#include "minigames/core/MiniGameWindow.h"

void SMCMeter::Describe(engine::FieldVisitor& v) {
    PopupBaseWindow::Describe(v);
    v.Field("fillImage", fillImage);
    v.Field("followersRectTransform", followersRectTransform);
    v.Field("followersIndicatorOffset", followersIndicatorOffset);
    v.Field("followersText", followersText);
    v.Field("TierText", TierText);
    v.Field("minFillAmount", minFillAmount);
    v.Field("maxFillAmount", maxFillAmount);
    v.Field("smcRewardTemplate", smcRewardTemplate);
    v.Field("smcRewardTextPosition", smcRewardTextPosition);
    v.Field("followersIndicatowVisibleTime", followersIndicatowVisibleTime);
    v.Field("smcMeterAnimator", smcMeterAnimator);
    v.Field("followersCounterAnimator", followersCounterAnimator);
    v.Field("followersIconAnimator", followersIconAnimator);
    v.Field("tierAnimator", tierAnimator);
    v.Field("tierIcon", tierIcon);
    v.Field("followersIconAlwaysOn", followersIconAlwaysOn);
}

void SMCMeter::OnEnabled() {
    PopupBaseWindow::OnEnabled();
    // Listeners are registered in this object's context, which is what lets `OnDestroyed` remove
    // them all by passing the object. The end of a level closes the window, while clearing the
    // level destroys its whole scene object.
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.levelFinished.AddListener(KTN::Listener::Of([this] { Close(); }));
    events.onClearLevel.AddListener(KTN::Listener::Of(this, &SMCMeter::OnClearLevel));
    events.SmcValueUpdateEvent.AddListener(KTN::Listener::Of(this, &SMCMeter::OnValueUpdate));
    events.OnTierLevelReached.AddListener(KTN::Listener::Of(this, &SMCMeter::OnTierLevelReached));
}

void SMCMeter::OnDestroyed() {
    // The listeners hold a pointer to this meter, so an event raised after its destruction would
    // otherwise call into a dead object.
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

engine::Routine SMCMeter::OnFirstFrame() {
    LikesHook::Installed().InitSmcMeter(this);
    co_return;
}

void SMCMeter::OnClearLevel() {
    engine::Destroy(GetSceneObject());
}

void SMCMeter::OnValueUpdate(SmcToken* token) {
    if (!token) return;
    SetSMC(*token);
    ShowSMCRewardText(*token);
}

float SMCMeter::FillFor(int score, int previousMax, int currentMax) const {
    ENGINE_FAIL_IF_V(
        currentMax <= previousMax, maxFillAmount,
        fmt::format("Likes tier maximum {} does not exceed the previous tier's {}: the meter shows full",
                    currentMax, previousMax));
    return minFillAmount + (maxFillAmount - minFillAmount) * static_cast<float>(score - previousMax) /
                               static_cast<float>(currentMax - previousMax);
}

void SMCMeter::SetSMC(const SmcToken& token) {
    const LikesHook& likes = LikesHook::Installed();
    const int previous = likes.PreviousTierMaxScore();
    FillImage* fill = fillImage.Get();
    if (fill) fill->Fill(FillFor(token.SmcTotalValue, previous, token.MaxTierValue));
    // Placed after the fill is set because its position uses the fill's width: an offset of 12 and
    // a width of 80 put it at 92. Without a fill image it stays at the plain offset.
    if (engine::RectTransform* indicator = followersRectTransform.Get())
        indicator->SetAnchoredPosition(
            {followersIndicatorOffset.x + (fill ? fill->Size().x : 0.0f), followersIndicatorOffset.y});
    if (engine::TextGraphic* text = followersText.Get())
        text->text = fmt::format("{0}/{1} ", token.SmcTotalValue, token.MaxTierValue);
    if (engine::Animator* animator = smcMeterAnimator.Get()) animator->Play("SMCMeterBlink");
    ShowFollowersIndicator(followersIndicatowVisibleTime);
    if (TierIcon* icon = tierIcon.Get()) {
        icon->Init(likes.TierSprite(likes.CurrentTier()));
        icon->AnimationFeedback();
    }
    if (!followersIconAlwaysOn)
        if (engine::Animator* animator = followersIconAnimator.Get()) animator->Play("FollowersBlink");
    if (engine::Animator* animator = tierAnimator.Get()) animator->Play("TierAddition");
    // The tier index counts from 0 and the label from 1, so index 0 reads "T1".
    if (engine::TextGraphic* text = TierText.Get())
        text->text = fmt::format("T{0}", token.CurrentTierIndex + 1);
}

void SMCMeter::ShowFollowersIndicator(float delay) {
    if (engine::Animator* counter = followersCounterAnimator.Get()) counter->SetBool("visible", true);
    // Stops the earlier hide timer, which would otherwise cut the new showing short. With a 3 s
    // visible time and a second update 2 s after the first, the counter hides at 5 s instead of 3
    // s. This stops every routine of the component, so another one started here would be cut off
    // as well.
    StopAllRoutines();
    StartRoutine(HideFollowersAfter(delay));
}

engine::Routine SMCMeter::HideFollowersAfter(float delay) {
    co_await engine::WaitForSeconds{delay};
    if (engine::Animator* counter = followersCounterAnimator.Get()) counter->SetBool("visible", false);
}

void SMCMeter::OnSMCMeterClick() {
    engine::Animator* counter = followersCounterAnimator.Get();
    // A click toggles the counter. Hiding goes through the same routine with no delay, after the
    // pending timer is stopped.
    if (counter && counter->GetBool("visible")) {
        StopAllRoutines();
        StartRoutine(HideFollowersAfter(0.0f));
    } else {
        ShowFollowersIndicator(followersIndicatowVisibleTime);
    }
}

void SMCMeter::ShowSMCRewardText(const SmcToken& token) {
    if (!smcRewardTemplate) return;
    engine::SceneObject* reward = engine::Instantiate(smcRewardTemplate, GetTransform());
    if (auto* rect = reward->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(smcRewardTextPosition);
    // The text is expected on the template's first child; without that child or its text component
    // the reward still appears, with the template's own content. A change of 25 reads "+25".
    engine::Transform* first =
        reward->GetTransform()->ChildCount() > 0 ? reward->GetTransform()->GetChild(0) : nullptr;
    if (first)
        if (auto* text = first->GetSceneObject()->GetComponent<engine::TextGraphic>())
            text->text = fmt::format("+{0}", token.SmcChangedValue);
    // The copy is removed after 1.5 s, so rapid updates can have several on screen at once.
    engine::Destroy(reward, 1.5f);
}

void SMCMeter::OnTierLevelReached(SmcTier*) {
    // Missing game parameters silence the sound but do not hold back the popup.
    if (const GameParameters* parameters = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(parameters->tierLevelReachedSFX, parameters->objectiveAMG);
    OpenTierPopup();
}

void SMCMeter::OpenTierPopup() {
    auto open = [] { LikesHook::Installed().OpenTierPopup(); };
    const auto& stack = KTN::PopupManager::stack();
    // A minigame window at the back of the stack delays the popup until that window closes; with
    // another window there, or an empty stack, it opens at once. The callback captures nothing, so
    // it stays valid even if this meter is destroyed in the meantime.
    if (!stack.empty())
        if (auto* window = dynamic_cast<MiniGameWindow*>(stack.back())) {
            window->OnClosedAction.AddListener(open);
            return;
        }
    open();
}

void GiveSmcTutorial::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("smcScoreGiveAmount", smcScoreGiveAmount);
}

void GiveSmcTutorial::OnEnabled() {
    // The stored flag makes this a one-time grant: later enables, including those in later
    // sessions, return here. The score is given at this object's position, and the flag is written
    // after it.
    if (KTN::PlayerData::LoadInt(TutorialSmcPrefsKey, 0) > 0) return;
    LikesHook::Installed().AnySMCScore(GetTransform()->GetPosition(), smcScoreGiveAmount);
    KTN::PlayerData::SaveInt(TutorialSmcPrefsKey, 1);
}
