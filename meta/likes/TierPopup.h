#pragma once
#include "app/ui/PopupBaseWindow.h"
#include "engine/AnimationCurve.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class TextGraphic;
template <class T>
struct Reflection;
}  // namespace engine
class FillImage;
class SmcTier;
class TierIcon;
class UITutorialBalloon;

// The likes tier just completed and the one reached: it shows the completed tier with its reward, then the
// new tier, and holds the level until it closes. A tap on a tier with a reward hands over to the tabbed
// shop with the tier's shop item as the free one; closed otherwise, it resumes the level itself. The first
// popup at tier 1 points at the reward in a tutorial, once a profile ("smc_tutorial").
class TierPopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(TierPopup, KTN::PopupBaseWindow)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<TierPopup>& r);

    static constexpr const char* SmcUpgradePrefsKey = "smc_upgrade_";
    static constexpr const char* SmcTutorialPrefsKey = "smc_tutorial";

    // Reads the tiers from the likes manager and starts the sequence; called right after the popup pops.
    void Init();
    // The full-screen button: the shop when the completed tier has a reward, then the close.
    void OnScreenClicked();
    // The tutorial's tap: the tap balloon closes and the upgrade balloon opens.
    void ShowTipBalloon();
    // The running scheduler's UI pause, when a scheduler exists.
    void PauseGame(bool pause);
    bool DisplayReward() const { return displayReward; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnOpened() override;
    using PopupBaseWindow::Close;
    void Close() override;

    engine::Ref<engine::TextGraphic> tierTitleText;
    engine::Ref<engine::TextGraphic> tierLevelText;
    engine::Ref<engine::TextGraphic> likesToCompleteText;
    engine::Ref<engine::TextGraphic> rewardDescriptionText;
    engine::Ref<TierIcon> tierIcon;
    engine::Ref<engine::Image> vinnasImage;
    engine::Ref<engine::Image> tierRewardImage;
    engine::Ref<FillImage> smcGaugeFillImage;
    engine::AnimationCurve scoreFillCurve;
    float scoreFillSpeed = 1.0f;
    engine::Ref<engine::SceneObject> decoCover;
    engine::Ref<engine::CanvasGroup> scoreGroup;
    engine::Ref<engine::CanvasGroup> rewardGroup;
    engine::Ref<engine::CanvasGroup> buttonGoToShopCanvasGroup;
    engine::Ref<UITutorialBalloon> tapBalloon;
    engine::Ref<UITutorialBalloon> upgardeBalloon;
    engine::Ref<engine::RectTransform> backgroundRect;
    engine::Ref<engine::Button> tutorialTapButton;
    bool tutorialMode = false;
    SmcTier* currentTier = nullptr;
    SmcTier* previousTier = nullptr;

private:
    engine::Routine SequenceRoutine();
    engine::Routine TutorialRoutine();
    void ForceCloseOnLevelFinished();
    // Lifts the pause and the freeze this popup set, unless the shop took them over.
    void Resume();

    bool displayReward = false;
    bool handedToShop = false;
    bool holding = false;
};
