/*
 * Shows story posts as cards, one at a time, each with a gauge of the player's likes between two
 * tier limits. The app builds a card for each post on its first Init and refreshes the same cards
 * on later ones; SwitchPost then decides which card is visible. Unlocking runs as a chain:
 * SwitchPost starts the card's animation, its completion callback enters ContinueAfterUnlocking,
 * and that switches to the next card, which may animate in turn. The likes the player has already
 * seen are kept in prevLikes and in the saved player data, and they must be read for the animation
 * before UpdateLikes raises them.
 */
#include "story/phone/PhoneStorybook.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/data/GameParameters.h"
#include "app/effects/LikesHook.h"
#include "app/localization/TextLocalizer.h"
#include "app/ui/FadeInOut.h"
#include "app/ui/ScalePulse.h"
#include "app/ui/TierIcon.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/MethodBinding.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/PlayerData.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"
#include "level/MetaGameHook.h"
#include "level/hints/UITutorialBalloon.h"
#include "story/phone/StorybookManager.h"
#include "story/phone/StorybookSettings.h"

namespace ZEVPhone {

namespace {
// Reads the score afresh on each call, so two calls some frames apart can differ.
int Likes() {
    return LikesHook::Installed().SmcScore();
}
// Callers also ask for the neighbours of a tier, one step past either end of the list, and test
// the result for null before showing it.
const SmcTier* Tier(int index) {
    return LikesHook::Installed().TierByIndex(index);
}
// Show and Write skip references that are not set, so a card layout may leave out parts without
// each caller having to check.
void Show(const engine::Ref<engine::SceneObject>& object, bool on) {
    if (engine::SceneObject* shown = object.Get()) shown->SetActive(on);
}
void Show(const engine::Ref<engine::RectTransform>& rect, bool on) {
    if (engine::RectTransform* shown = rect.Get()) shown->GetSceneObject()->SetActive(on);
}
void Write(const engine::Ref<engine::TextGraphic>& text, const std::string& value) {
    if (engine::TextGraphic* shown = text.Get()) shown->text = value;
}
// Does not clamp t; SetLikesGauge caps it at 1 before calling.
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
// Shared by the load in Init and the save in UpdateLikes. Changing it makes Init fall back to 0
// for existing players, as if they had seen no likes yet.
constexpr const char* kLikesSeenKey = "Storybook_likes";
}  // namespace

// Card.

void StorybookPostItem::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("rect", rect);
    v.Field("unlockedTierGroup", unlockedTierGroup);
    v.Field("lockedTierGroup", lockedTierGroup);
    v.Field("cardVinna", cardVinna);
    v.Field("vinnaStatusText", vinnaStatusText);
    v.Field("tierCurrentGroup", tierCurrentGroup);
    v.Field("tierNextGroup", tierNextGroup);
    v.Field("tierIconCurr", tierIconCurr);
    v.Field("tierIconNext", tierIconNext);
    v.Field("tierTitleCurrText", tierTitleCurrText);
    v.Field("tierTitleNextText", tierTitleNextText);
    v.Field("tierLikesCurrText", tierLikesCurrText);
    v.Field("tierLikesNextText", tierLikesNextText);
    v.Field("gaugeFill", gaugeFill);
    v.Field("gaugeKnob", gaugeKnob);
    v.Field("gaugeKnobStartPoint", gaugeKnobStartPoint);
    v.Field("gaugeKnobEndPoint", gaugeKnobEndPoint);
    v.Field("likesHolder", likesHolder);
    v.Field("likesText", likesText);
    v.Field("rewardGroup", rewardGroup);
    v.Field("rewardLockedGroup", rewardLockedGroup);
    v.Field("rewardImage", rewardImage);
    v.Field("rewardImageBg", rewardImageBg);
    v.Field("rewardDescriptionText", rewardDescriptionText);
    v.Field("rewardTierTitleText", rewardTierTitleText);
    v.Field("gaugeParticles", gaugeParticles);
    v.Field("gaugeScalePulse", gaugeScalePulse);
    v.Field("rewardUnlockVfx", rewardUnlockVfx);
    v.Field("minGaugeParticlesSpeed", minGaugeParticlesSpeed);
    v.Field("maxGaugeParticlesSpeed", maxGaugeParticlesSpeed);
    v.Field("minGaugeScalePulseValue", minGaugeScalePulseValue);
    v.Field("maxGaugeScalePulseValue", maxGaugeScalePulseValue);
    v.Field("minGaugeScalePulseSpeed", minGaugeScalePulseSpeed);
    v.Field("maxGaugeScalePulseSpeed", maxGaugeScalePulseSpeed);
}

// Answers from the post data, and a card without a post counts as locked. This differs from
// IsUnlocked, which looks at what the card displays.
bool StorybookPostItem::IsLocked() const {
    return !postInfo || !postInfo->Unlocked;
}

// Answers from the view: true when the locked group is hidden or not set. Init also hides that
// group when just the previous post is unlocked, so for the post in progress both IsLocked and
// IsUnlocked are true.
bool StorybookPostItem::IsUnlocked() const {
    const engine::SceneObject* locked = lockedTierGroup.Get();
    return !locked || !locked->ActiveSelf();
}

// Fills the card from its post and can be called again to refresh it. A null parent leaves the
// card where it is in the hierarchy, which UpdatePosts relies on.
void StorybookPostItem::Init(StorybookPostInfo* info, const StorybookPostInfo* prevPostInfo,
                             engine::Transform* parent) {
    postInfo = info;
    if (parent) GetTransform()->SetParent(parent);
    GetTransform()->localScale = glm::vec3(1.0f);
    const bool unlocked = info && info->Unlocked;
    // A card opens one step early: if post 2 is unlocked and post 3 is not, card 3 already shows
    // its content and gauge, while its reward stays covered.
    const bool reached = unlocked || (prevPostInfo && prevPostInfo->Unlocked);
    Show(unlockedTierGroup, reached);
    Show(cardVinna, reached);
    Show(lockedTierGroup, !reached);
    Write(vinnaStatusText, info ? info->LocalizedVinnaPost() : std::string());

    const int smcIndex = info ? info->SmcIndex : 0;
    const SmcTier* prev = Tier(smcIndex - 1);
    const SmcTier* cur = Tier(smcIndex);
    const SmcTier* next = Tier(smcIndex + 1);
    const LikesHook& tiers = LikesHook::Installed();
    // The gauge runs from the previous tier's limit to this tier's own. With limits of 100 and
    // 250, the lower end is 100, the upper end 250 and the difference 150.
    tierLikesCurr = tiers.MaxScore(prev);
    tierLikesNext = tiers.MaxScore(cur);
    // Never negative. Zero means there is no range to fill; the division below and the animation
    // methods test for it.
    tierLikesDiff = std::max(tierLikesNext - tierLikesCurr, 0);
    if (cur) {
        if (TierIcon* icon = tierIconCurr.Get()) icon->Init(tiers.TierSprite(cur));
        Write(tierTitleCurrText, tiers.NameLocal(cur));
        Write(tierLikesCurrText, std::to_string(tierLikesCurr));
    } else {
        Show(tierCurrentGroup, false);
    }
    if (next) {
        if (TierIcon* icon = tierIconNext.Get()) icon->Init(tiers.TierSprite(next));
        Write(tierTitleNextText, tiers.NameLocal(next));
        Write(tierLikesNextText, std::to_string(tierLikesNext));
    } else {
        Show(tierNextGroup, false);
    }
    const int likes = Likes();
    // With a range of 100 to 250, 300 likes give a full gauge and the text 250, and 175 likes give
    // 75 / 150 = 0.5 and the text 175. With 40 likes the gauge is empty and the text is left as it
    // was.
    if (likes >= tierLikesNext) {
        gaugeVal = 1.0f;
        Write(likesText, std::to_string(tierLikesNext));
    } else if (likes >= tierLikesCurr) {
        gaugeVal = tierLikesDiff > 0
                       ? static_cast<float>(likes - tierLikesCurr) / static_cast<float>(tierLikesDiff)
                       : 0.0f;
        Write(likesText, std::to_string(likes));
    } else {
        gaugeVal = 0.0f;
    }
    SetLikesGauge(gaugeVal);
    if (cur) {
        if (engine::Image* reward = rewardImage.Get()) reward->sprite = tiers.RewardSprite(cur);
        Write(rewardDescriptionText, unlocked ? tiers.DescriptionLocal(cur) : std::string());
    }
    if (engine::RectTransform* group = rewardGroup.Get()) rewardGroupInitialPos = group->anchoredPosition();
    Show(rewardLockedGroup, !unlocked);
    if (next) Write(rewardTierTitleText, tiers.NameLocal(next));
    // The last tier has no following tier to name, so its reward group stays hidden: with 5 tiers,
    // index 4 fails the test.
    Show(rewardGroup, reached && smcIndex < tiers.TierCount() - 1);
    Show(rewardUnlockVfx, false);
}

// Drives the bar, knob, likes label, particles and pulse from one value so that they stay in step.
// Values above 1 are capped, which lets a caller count past the end of the range.
void StorybookPostItem::SetLikesGauge(float value) {
    const float v = std::min(value, 1.0f);
    if (engine::Image* fill = gaugeFill.Get()) fill->SetFillAmount(v);
    const engine::RectTransform* start = gaugeKnobStartPoint.Get();
    const engine::RectTransform* end = gaugeKnobEndPoint.Get();
    if (start && end) {
        const glm::vec3 a = start->GetTransform()->localPosition;
        const glm::vec3 b = end->GetTransform()->localPosition;
        // The knob and the label move along the line between the two markers: from x = -100 to x =
        // 100, a value of 0.75 puts both at 50. Both markers are needed, otherwise neither moves.
        for (engine::RectTransform* moved : {gaugeKnob.Get(), likesHolder.Get()})
            if (moved) moved->GetTransform()->localPosition = a + v * (b - a);
    }
    if (engine::ParticleSystem* particles = gaugeParticles.Get())
        particles->startSpeed = Lerp(minGaugeParticlesSpeed, maxGaugeParticlesSpeed, v);
    if (ScalePulse* pulse = gaugeScalePulse.Get()) {
        pulse->PulseTo(Lerp(minGaugeScalePulseValue, maxGaugeScalePulseValue, v));
        pulse->Speed(Lerp(minGaugeScalePulseSpeed, maxGaugeScalePulseSpeed, v));
    }
}

// Counts likes from likesStart to likesEnd at fillSpeed likes per second. When the start is not
// below the end, the loop is skipped and the routine finishes without waiting for a frame.
// Otherwise fillSpeed must be above zero, or the count never arrives.
engine::Routine StorybookPostItem::LikesGaugeRoutine(float likesStart, float likesEnd, float fillSpeed) {
    gaugeVal = likesEnd > 0.0f ? likesStart / likesEnd : 0.0f;
    SetLikesGauge(gaugeVal);
    float counted = likesStart;
    while (counted < likesEnd) {
        co_await engine::WaitForNextFrame{};
        // Capping at likesEnd makes the last step land exactly on the target, which ends the loop
        // and leaves the right final number.
        counted = std::min(counted + fillSpeed * engine::Time::DeltaTime(), likesEnd);
        // The count is relative to the lower limit, so the text adds that limit back. With a range
        // of 100 to 250, a count of 30 gives a gauge of 0.2 and the text 130.
        gaugeVal = tierLikesDiff > 0 ? counted / static_cast<float>(tierLikesDiff) : 0.0f;
        Write(likesText, std::to_string(static_cast<int>(counted) + tierLikesCurr));
        SetLikesGauge(gaugeVal);
    }
}

// Passing the distance as the speed too makes the count last about one second, however many likes
// it covers. Nothing starts when the range is empty or the score has not passed the lower limit.
void StorybookPostItem::AnimateLikesFromStartToCurrent() {
    const int e = Likes() - tierLikesCurr;
    if (tierLikesDiff != 0 && e > 0)
        StartRoutine(LikesGaugeRoutine(0.0f, static_cast<float>(e), static_cast<float>(e)));
}

void StorybookPostItem::AnimateLikesFromStartToEnd() {
    if (tierLikesDiff != 0)
        StartRoutine(
            LikesGaugeRoutine(0.0f, static_cast<float>(tierLikesNext), static_cast<float>(tierLikesDiff)));
}

// Takes an absolute number of likes and turns it into a count from the lower limit: 130 with a
// limit of 100 starts at 30. A negative startValue stands for the current score.
void StorybookPostItem::AnimateUnlocking(std::function<void()> onComplete, float startValue) {
    if (startValue < 0.0f) startValue = static_cast<float>(Likes());
    StartRoutine(UnlockingRoutine(std::move(onComplete), startValue - static_cast<float>(tierLikesCurr)));
}

engine::Routine StorybookPostItem::UnlockingRoutine(std::function<void()> onComplete, float start) {
    // With no range to fill, the routine ends here and onComplete is not called, so no switch to
    // the next card follows.
    if (tierLikesDiff == 0) co_return;
    // Init has already uncovered the reward of an unlocked post, so the cover is put back for the
    // effect to remove it.
    Show(rewardLockedGroup, true);
    const float diff = static_cast<float>(tierLikesDiff);
    // At half the range per second, a full run takes about two seconds; a range of 150 entered at
    // 30 takes 120 / 75 = 1.6. Awaiting it holds back the effect until the gauge has stopped.
    co_await LikesGaugeRoutine(start, diff, diff * 0.5f);
    co_await engine::WaitForSeconds{0.5f};
    Show(rewardUnlockVfx, true);
    Show(rewardLockedGroup, false);
    co_await engine::WaitForSeconds{0.5f};
    Show(rewardUnlockVfx, false);
    co_await engine::WaitForSeconds{0.3f};
    if (onComplete) onComplete();
}

// Puts the bar back to the stored gauge value when the card comes into view; SwitchPost calls it
// before any unlock animation starts.
void StorybookPostItem::OnSelected() {
    if (!IsLocked())
        if (engine::Image* fill = gaugeFill.Get()) fill->SetFillAmount(gaugeVal);
}

// Cards that still show their locked group do not pulse. OnDisabled uses the same test to stop
// what was started here.
void StorybookPostItem::OnEnabled() {
    if (IsUnlocked())
        if (ScalePulse* pulse = gaugeScalePulse.Get()) pulse->StartPulse();
}

void StorybookPostItem::OnDisabled() {
    if (IsUnlocked())
        if (ScalePulse* pulse = gaugeScalePulse.Get()) pulse->StopPulse();
}

// Tutorial.

void StorybookTutorial::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("rewardBalloon", rewardBalloon);
    v.Field("likesRemainingTextLocalizer", likesRemainingTextLocalizer);
}

void StorybookTutorial::SetLikesRemainig(int likesRemaining) {
    if (TextLocalizer* localizer = likesRemainingTextLocalizer.Get())
        localizer->SetLocalizeValue(likesRemaining);
}

// Each call opens the next balloon in the list. The index moves on even past the end, so further
// calls show nothing.
void StorybookTutorial::SequenceDerezivaTutorialShow() {
    if (index >= 0 && index < static_cast<int>(rewardBalloon.size()))
        if (UITutorialBalloon* balloon = rewardBalloon[static_cast<size_t>(index)].Get()) balloon->Init();
    ++index;
}

// The flag is reached through a pointer, so clearing it here changes the game's own tutorial
// state. A null or already cleared flag makes the call do nothing, which covers repeated closing.
void StorybookTutorial::CloseTutor() {
    bool* derezivaTutor = MetaGameHook::Installed().DerezivaTutor();
    if (!derezivaTutor || !*derezivaTutor) return;
    for (const auto& balloon : rewardBalloon)
        if (UITutorialBalloon* shown = balloon.Get()) shown->Close();
    *derezivaTutor = false;
}

// App.

void PhoneStorybook::Describe(engine::FieldVisitor& v) {
    PhonePopup::Describe(v);
    v.Field("storybookPostTemplate", storybookPostTemplate);
    v.Field("postsContainer", postsContainer);
    v.Field("pageText", pageText);
    v.Field("tutorial", tutorial);
    v.Field("grandTotalLikesText", grandTotalLikesText);
    v.Field("likesFillSfx", likesFillSfx);
}

void PhoneStorybook::Reflect(engine::Reflection<PhoneStorybook>& r) {
    r.Add(engine::Method("OnScrollLeft", &PhoneStorybook::OnScrollLeft));
    r.Add(engine::Method("OnScrollRight", &PhoneStorybook::OnScrollRight));
    r.Add(engine::Method("OnStorybookClose", &PhoneStorybook::OnStorybookClose));
}

// Returns null outside the list, so callers can ask for the card after the last one or for an
// index when there are no cards.
StorybookPostItem* PhoneStorybook::Item(int index) const {
    if (index < 0 || index >= static_cast<int>(postItems.size())) return nullptr;
    return postItems[static_cast<size_t>(index)].Get();
}

void PhoneStorybook::ShowTotalLikes() {
    Write(grandTotalLikesText, std::to_string(Likes()));
}

// The first call builds the cards; later ones only refresh them, so reopening the app does not
// create duplicates.
void PhoneStorybook::Init(bool /*overwievMode*/) {
    if (initialized) {
        ShowTotalLikes();
        UpdatePosts();
        return;
    }
    initialized = true;
    const StorybookManager* manager = StorybookManager::Instance();
    // Without a manager the list is empty and the app opens with no cards.
    posts = manager ? manager->GetAllPosts() : std::vector<StorybookPostInfo*>();
    engine::Transform* container = postsContainer ? postsContainer->GetTransform() : GetTransform();
    for (size_t i = 0; i < posts.size() && storybookPostTemplate; ++i) {
        engine::SceneObject* made = engine::Instantiate(storybookPostTemplate->GetSceneObject(), container);
        auto* item = made->GetComponent<StorybookPostItem>();
        if (!item) continue;
        // The previous post is passed along because a card opens as soon as its predecessor is
        // unlocked; the first card has none.
        item->Init(posts[i], i > 0 ? posts[i - 1] : nullptr, container);
        if (auto* itemRect = made->GetComponent<engine::RectTransform>())
            itemRect->SetAnchoredPosition({0.0f, 0.0f});
        made->SetName(std::to_string(i));
        // Cards start hidden, and SwitchPost activates the chosen one.
        made->SetActive(false);
        postItems.push_back(item);
    }
    ShowTotalLikes();
    const bool* derezivaTutor = MetaGameHook::Installed().DerezivaTutor();
    if (!derezivaTutor || !*derezivaTutor || tutorialCall) {
        prevLikes = KTN::PlayerData::LoadInt(kLikesSeenKey, 0);
        // The seen likes must be loaded first, since they choose the card and give the animation
        // its starting count. UpdateLikes has to follow: with 120 seen and 300 now, the gauge
        // starts from 120, and only then does prevLikes become 300, the value
        // ContinueAfterUnlocking compares with later.
        SwitchPost(LastUnlockedPostItemIndex(prevLikes), true, IsNewlyUnlockedPost());
        UpdateLikes();
        return;
    }
    // The tutorial opens on the second card without an unlock animation. The likes left are its
    // upper limit minus the score, for example 250 - 180 = 70.
    StorybookPostItem* second = SwitchPost(1, false, false);
    if (StorybookTutorial* tutor = tutorial.Get()) {
        tutor->SetLikesRemainig((second ? second->TierLikesNext() : 0) - Likes());
        tutor->SequenceDerezivaTutorialShow();
    }
    tutorialCall = true;
}

// Refreshes the existing cards in place, then follows the same order as Init: switch with the old
// prevLikes, and raise it afterwards.
void PhoneStorybook::UpdatePosts() {
    for (size_t i = 0; i < postItems.size() && i < posts.size(); ++i)
        if (StorybookPostItem* item = postItems[i].Get())
            item->Init(posts[i], i > 0 ? posts[i - 1] : nullptr, nullptr);
    SwitchPost(LastUnlockedPostItemIndex(prevLikes), true, IsNewlyUnlockedPost());
    UpdateLikes();
}

// A missing or zero count means there is no unlock to animate.
bool PhoneStorybook::IsNewlyUnlockedPost() const {
    return KTN::PlayerData::LoadInt("Storybook_new_posts_key", 0) > 0;
}

// Finds the first card whose upper limit lies above the given likes. With limits of 100, 250 and
// 500, 120 likes give index 1, and exactly 100 also gives 1, because a limit that has been met
// counts as passed. An empty list gives 0, which Item turns into null.
int PhoneStorybook::LastUnlockedPostItemIndex(int currentLikes) const {
    for (size_t i = 0; i < postItems.size(); ++i)
        if (const StorybookPostItem* item = postItems[i].Get(); item && item->TierLikesNext() > currentLikes)
            return static_cast<int>(i);
    return 0;
}

// Scans the whole list, so a locked post between unlocked ones does not stop the search. The
// result is 0 both when just the first post is unlocked and when none is.
int PhoneStorybook::LastUnlockedPostIndex() const {
    int last = 0;
    for (size_t i = 0; i < posts.size(); ++i)
        if (posts[i] && posts[i]->Unlocked) last = static_cast<int>(i);
    return last;
}

// The seen count only rises here; an equal or lower score changes neither the field nor the saved
// value.
void PhoneStorybook::UpdateLikes() {
    const int likes = Likes();
    if (likes <= prevLikes) return;
    prevLikes = likes;
    KTN::PlayerData::SaveInt(kLikesSeenKey, likes);
}

// Hides the current card, shows the requested one and optionally starts its unlock animation.
// Returns null when the index has no card, though the current index and page text are updated even
// then.
StorybookPostItem* PhoneStorybook::SwitchPost(int postIndex, bool insta, bool animateUnlocking) {
    // The old card has to be hidden before the index changes. When the same card is requested
    // again, it is faded out first and then activated and faded in, so it ends up visible.
    if (StorybookPostItem* shown = Item(currentPostIndex)) {
        if (auto* fade = shown->GetComponent<FadeInOut>())
            fade->FadeOut(0.2f, insta, true);
        else
            shown->GetSceneObject()->SetActive(false);
    }
    currentPostIndex = postIndex;
    StorybookPostItem* item = Item(postIndex);
    if (item) {
        item->GetSceneObject()->SetActive(true);
        if (auto* fade = item->GetComponent<FadeInOut>()) fade->FadeIn(0.0f, insta);
        item->OnSelected();
        // Moves the card behind its siblings in order, after the previous card, which may still be
        // fading out.
        item->GetTransform()->SetAsLastSibling();
    }
    // Pages count from one: index 0 of 5 cards reads 1/5.
    Write(pageText, fmt::format("{0}/{1}", currentPostIndex + 1, postItems.size()));
    if (animateUnlocking && item) {
        if (const GameParameters* parameters = GameParameters::Instance())
            KTN::SFXSingletonPlayer::StaticPlay(likesFillSfx, parameters->miniGameAMG);
        // The callback runs seconds later, when the app may be gone. It therefore captures a Ref
        // and resolves it on arrival, and a null result ends the chain; a raw pointer could dangle
        // by then.
        engine::Ref<PhoneStorybook> self(this);
        item->AnimateUnlocking(
            [self] {
                if (PhoneStorybook* app = self.Get()) app->ContinueAfterUnlocking();
            },
            static_cast<float>(prevLikes));
    }
    return item;
}

// Runs when a card's unlock animation completes and stops if there is no next card or that card is
// still closed. With prevLikes at 300, a next limit of 250 has been passed, so that card animates
// its unlock and leads back here. A limit of 500 ends the chain with a count up to the current
// score.
void PhoneStorybook::ContinueAfterUnlocking() {
    StorybookPostItem* next = Item(currentPostIndex + 1);
    if (!next || !next->IsUnlocked()) return;
    const bool animate = next->TierLikesNext() < prevLikes;
    SwitchPost(currentPostIndex + 1, false, animate);
    // Started after SwitchPost, which activates the card and resets its bar; in the reverse order
    // that reset would overwrite the animation's first value.
    if (!animate) next->AnimateLikesFromStartToCurrent();
}

// Paging by hand fades between cards and does not replay an unlock; at the first card the call
// does nothing.
void PhoneStorybook::OnScrollLeft() {
    if (currentPostIndex > 0) SwitchPost(currentPostIndex - 1, false, false);
}

void PhoneStorybook::OnScrollRight() {
    if (currentPostIndex + 1 < static_cast<int>(posts.size())) SwitchPost(currentPostIndex + 1, false, false);
}

void PhoneStorybook::OnStorybookClose() {
    if (StorybookTutorial* tutor = tutorial.Get()) tutor->CloseTutor();
}

}  // namespace ZEVPhone
