#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "story/phone/PhonePopup.h"

namespace engine {
class Image;
class ParticleSystem;
class RectTransform;
class SceneObject;
class TextGraphic;
template <class T>
struct Reflection;
}  // namespace engine
namespace KTN {
class SFX;
}  // namespace KTN
class TextLocalizer;
class ScalePulse;
class TierIcon;
class UITutorialBalloon;

namespace ZEVPhone {

class StorybookPostInfo;

// One card of the story app: the likes tier the post belongs to, the next one, a gauge of the likes
// gathered inside the tier and the tier's reward; the heroine's card once the card is reached.
class StorybookPostItem : public engine::Component {
public:
    ENGINE_TYPE(StorybookPostItem, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    void Init(StorybookPostInfo* postInfo, const StorybookPostInfo* prevPostInfo, engine::Transform* parent);
    void SetLikesGauge(float value);
    // Fills the gauge to the tier's end, shows the reward's unlock, then calls `onComplete`; nothing (and
    // no call) for a tier without range. A negative start is the current likes.
    void AnimateUnlocking(std::function<void()> onComplete, float startValue);
    void AnimateLikesFromStartToCurrent();
    void AnimateLikesFromStartToEnd();
    void OnSelected();
    bool IsLocked() const;
    bool IsUnlocked() const;
    void OnEnabled() override;
    void OnDisabled() override;

    int TierLikesNext() const { return tierLikesNext; }
    int TierLikesCurr() const { return tierLikesCurr; }
    float GaugeValue() const { return gaugeVal; }
    engine::RectTransform* RewardGroup() const { return rewardGroup.Get(); }
    glm::vec2 RewardGroupInitialPos() const { return rewardGroupInitialPos; }

    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::SceneObject> unlockedTierGroup;
    engine::Ref<engine::SceneObject> lockedTierGroup;
    engine::Ref<engine::SceneObject> cardVinna;
    engine::Ref<engine::TextGraphic> vinnaStatusText;
    engine::Ref<engine::SceneObject> tierCurrentGroup;
    engine::Ref<engine::SceneObject> tierNextGroup;
    engine::Ref<TierIcon> tierIconCurr;
    engine::Ref<TierIcon> tierIconNext;
    engine::Ref<engine::TextGraphic> tierTitleCurrText;
    engine::Ref<engine::TextGraphic> tierTitleNextText;
    engine::Ref<engine::TextGraphic> tierLikesCurrText;
    engine::Ref<engine::TextGraphic> tierLikesNextText;
    engine::Ref<engine::Image> gaugeFill;
    engine::Ref<engine::RectTransform> gaugeKnob;
    engine::Ref<engine::RectTransform> gaugeKnobStartPoint;
    engine::Ref<engine::RectTransform> gaugeKnobEndPoint;
    engine::Ref<engine::RectTransform> likesHolder;
    engine::Ref<engine::TextGraphic> likesText;
    engine::Ref<engine::RectTransform> rewardGroup;
    engine::Ref<engine::RectTransform> rewardLockedGroup;
    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::Image> rewardImageBg;
    engine::Ref<engine::TextGraphic> rewardDescriptionText;
    engine::Ref<engine::TextGraphic> rewardTierTitleText;
    engine::Ref<engine::ParticleSystem> gaugeParticles;
    engine::Ref<ScalePulse> gaugeScalePulse;
    engine::Ref<engine::SceneObject> rewardUnlockVfx;
    float minGaugeParticlesSpeed = 220.0f;
    float maxGaugeParticlesSpeed = 350.0f;
    float minGaugeScalePulseValue = 1.1f;
    float maxGaugeScalePulseValue = 1.4f;
    float minGaugeScalePulseSpeed = 0.9f;
    float maxGaugeScalePulseSpeed = 1.3f;

private:
    engine::Routine LikesGaugeRoutine(float likesStart, float likesEnd, float fillSpeed);
    engine::Routine UnlockingRoutine(std::function<void()> onComplete, float start);

    float gaugeVal = 0.0f;
    glm::vec2 rewardGroupInitialPos{0.0f};
    int tierLikesCurr = 0;
    int tierLikesNext = 0;
    int tierLikesDiff = 0;
    StorybookPostInfo* postInfo = nullptr;
};

// The first-visit tutorial of the story app: its balloons in turn and the likes still needed.
class StorybookTutorial : public engine::Component {
public:
    ENGINE_TYPE(StorybookTutorial, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    void SetLikesRemainig(int likesRemaining);
    void SequenceDerezivaTutorialShow();
    void CloseTutor();

    std::vector<engine::Ref<UITutorialBalloon>> rewardBalloon;
    engine::Ref<TextLocalizer> likesRemainingTextLocalizer;
    int index = 0;
};

// The story app: one card per post. Opening it replays the progress made since it was last viewed: the
// card in progress fills from the likes seen last time ("Storybook_likes"), its reward unlocks, and the
// view walks on to the next card while the likes go on.
class PhoneStorybook : public PhonePopup {
public:
    ENGINE_TYPE(PhoneStorybook, PhonePopup)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<PhoneStorybook>& r);

    void Init(bool overwievMode) override;
    StorybookPostItem* SwitchPost(int postIndex, bool insta, bool animateUnlocking);
    void OnScrollLeft();
    void OnScrollRight();
    void OnStorybookClose();
    void UpdateLikes();
    void UpdatePosts();
    bool IsNewlyUnlockedPost() const;
    // The first card whose tier ends above `currentLikes`; 0 when none does.
    int LastUnlockedPostItemIndex(int currentLikes) const;
    int LastUnlockedPostIndex() const;

    StorybookPostItem* storybookPostTemplate = nullptr;
    engine::Ref<engine::RectTransform> postsContainer;
    engine::Ref<engine::TextGraphic> pageText;
    engine::Ref<StorybookTutorial> tutorial;
    engine::Ref<engine::TextGraphic> grandTotalLikesText;
    KTN::SFX* likesFillSfx = nullptr;
    int currentPostIndex = -1;
    std::vector<StorybookPostInfo*> posts;
    std::vector<engine::Ref<StorybookPostItem>> postItems;
    int prevLikes = 0;
    bool tutorialCall = false;

private:
    void ShowTotalLikes();
    void ContinueAfterUnlocking();
    StorybookPostItem* Item(int index) const;
};

}  // namespace ZEVPhone
