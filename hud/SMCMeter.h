#pragma once
#include <glm/vec2.hpp>

#include "app/ui/PopupBaseWindow.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {
class Animator;
class RectTransform;
class SceneObject;
class TextGraphic;
}  // namespace engine
class FillImage;
class SmcTier;
class SmcToken;
class TierIcon;

// The likes meter of the top bar: a bar filling from the previous tier's maximum to the current one's, the
// followers counter, the tier number and icon, a gain text per gain, and on a new tier its sound and popup
// (after the minigame window on top closes, when one is).
class SMCMeter : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(SMCMeter, KTN::PopupBaseWindow)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDestroyed() override;
    engine::Routine OnFirstFrame() override;

    void SetSMC(const SmcToken& token);
    void ShowSMCRewardText(const SmcToken& token);
    void OnSMCMeterClick();
    void OnTierLevelReached(SmcTier* tier);
    void OpenTierPopup();
    // The bar's fill for a score between the tiers' maxima; maxFillAmount, with one error line, when the
    // current maximum does not exceed the previous one.
    float FillFor(int score, int previousMax, int currentMax) const;

    engine::Ref<FillImage> fillImage;
    engine::Ref<engine::RectTransform> followersRectTransform;
    glm::vec2 followersIndicatorOffset{0.0f};
    engine::Ref<engine::TextGraphic> followersText;
    engine::Ref<engine::TextGraphic> TierText;
    float minFillAmount = 0.2f;
    float maxFillAmount = 0.845f;
    engine::SceneObject* smcRewardTemplate = nullptr;
    glm::vec2 smcRewardTextPosition{0.0f};
    float followersIndicatowVisibleTime = 1.0f;
    engine::Ref<engine::Animator> smcMeterAnimator;
    engine::Ref<engine::Animator> followersCounterAnimator;
    engine::Ref<engine::Animator> followersIconAnimator;
    engine::Ref<engine::Animator> tierAnimator;
    engine::Ref<TierIcon> tierIcon;
    bool followersIconAlwaysOn = false;

private:
    void OnValueUpdate(SmcToken* token);
    void OnClearLevel();
    void ShowFollowersIndicator(float delay);
    engine::Routine HideFollowersAfter(float delay);
};

// A one-time likes gift for a profile, flown from its object to the meter the first time it is enabled.
class GiveSmcTutorial : public engine::Component {
public:
    ENGINE_TYPE(GiveSmcTutorial, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;

    static constexpr const char* TutorialSmcPrefsKey = "Tutorial_smc_given_";
    int smcScoreGiveAmount = 0;
};
