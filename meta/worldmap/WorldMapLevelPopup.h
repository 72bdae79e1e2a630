#pragma once
#include <functional>
#include <optional>

#include "app/ui/PopupBaseWindow.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "level/ScoreSystem.h"

namespace engine {
class Animator;
class Button;
class Image;
class SceneObject;
class TextGraphic;
template <class T>
struct Reflection;
}  // namespace engine
class ColorPulseRawImage;
class LevelBalancing;
class Location;
class ProductUnlockSettings;
class ScoreBar_UI;
class UITutorialBalloon;

// The popup a level node opens: the level's number and title, its location, the best score with its stars,
// the objective with a tooltip, the rewards already earned, and Play and Shop. Shop goes to the tabbed shop
// for the level, first through the new-location and new-products announcements when the level brings them,
// with camera fades in between. While the class-wide playButtonBlocker is set (from a Shop press until the
// shop closes) its buttons do nothing.
class WorldMapLevelPopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(WorldMapLevelPopup, KTN::PopupBaseWindow)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<WorldMapLevelPopup>& r);
    void OnEnabled() override;
    void OnDisabled() override;

    // While set, the popup's play, shop and close do nothing (class-wide; the shop clears it when it closes).
    static bool& playButtonBlocker();

    void InitWithBalancing(LevelBalancing* level, std::optional<ScoreSystem::LevelResult> result);
    void OnPlayButtonPressed();
    void PlayButtonPressed();
    void OnShopButtonPressed();
    void ShopButtonPressed();
    void OnCloseButtonPressed();
    using PopupBaseWindow::Close;
    // The window's close, unless the first-shop tutorial runs.
    void Close() override;
    void PlayOnClosedSFX() override;
    void ShowTutorial();
    void HideTutorial();
    void OnEventIconClick();
    void ShowObjectiveTooltip();
    void HideObjectiveTooltip();
    void CheckNewProductsPopup(bool afterLocationUnlock);
    void UnlockProducts(std::function<void()> callback);
    void OpenShop();

    engine::Ref<engine::SceneObject> foundMouse;
    engine::Ref<engine::SceneObject> challengeCompleted;
    engine::Ref<engine::SceneObject> diamondHolder;
    engine::Ref<engine::SceneObject> mouseHolder;
    engine::Ref<engine::TextGraphic> levelNumberText;
    engine::Ref<engine::TextGraphic> levelTitleText;
    engine::Ref<ScoreBar_UI> scoreBar;
    engine::Ref<engine::SceneObject> mouseAndChallengeArea;
    engine::Ref<engine::TextGraphic> diamondsText;
    engine::Ref<engine::TextGraphic> goldText;
    engine::Ref<engine::Image> locationIconImage;
    engine::Ref<engine::TextGraphic> locationText;
    engine::Ref<UITutorialBalloon> tutorialBalloon;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::SceneObject> buttonsHolder;
    engine::Ref<engine::Animator> levelPlayAnimator;
    float levelPlayDelay = 1.0f;
    engine::Ref<engine::Animator> objectiveTooltipAnimator;
    float objectiveTooltipVisibleTime = 1.0f;
    engine::Ref<engine::SceneObject> objectiveIconGroup;
    engine::Ref<engine::Image> objectiveIconImage;
    engine::Ref<engine::TextGraphic> objectiveDescriptionText;
    engine::Ref<ColorPulseRawImage> objectiveDescriptionPulse;
    int objectiveDescriptionShowDelay = 1000;
    ProductUnlockSettings* productUnlockSettings = nullptr;
    bool leavingWorldMap = false;
    LevelBalancing* balancing = nullptr;
    // The level's stored result as the node passed it (none before a first play).
    std::optional<ScoreSystem::LevelResult> levelResult;
    engine::RoutineHandle objectiveTooltipRoutine;

private:
    bool TutorialRuns() const;
    void CloseForLoading() { Close(); }
    void RestartTooltipRoutine(float delay);
    engine::Routine ObjectiveTooltipRoutine(float delay);
    engine::Routine ShowTooltipAfter(float delay);
    engine::Routine LocationUnlockRoutine(Location* location);
    engine::Routine ProductsFadeInRoutine();
    engine::Routine OpenShopFadeInRoutine();
    engine::Routine OpenShopRoutine();
};
