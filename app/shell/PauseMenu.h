#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "app/ui/MenuTabs.h"
#include "app/ui/PopupBaseWindow.h"
#include "engine/AnimationCurve.h"
#include "engine/Object.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class RichText;
class Slider;
class Sprite;
class Toggle;
}  // namespace engine
namespace KTN {
class BasePopupDialog;
}

// The pause popup of the level's top bar, the world map and the main screens. Opened from a running level
// (`Gameplay`) it pauses the game; from anywhere it blocks world taps (pointer owner bit 4) until it has
// closed. It holds the volume sliders, the full-screen switch, the build line, two tabs, and inside a level
// the exits (back to the map, try again) behind a confirmation panel. One menu is recorded class-wide.
class PauseMenu : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(PauseMenu, KTN::PopupBaseWindow)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<PauseMenu>& r);

    enum class CurrentTab { None = 0, Howto = 1, settings = 3 };

    PauseMenu();

    // The last menu popped, while alive.
    static PauseMenu* Menu();
    // Closes the menu while the game is paused, else pops a new one.
    static void OnPauseClicked(bool gameplay);

    using PopupBaseWindow::Close;
    // Closes the dialog shown over the menu first (then the menu), else the menu.
    void Close() override;
    void OnEnabled() override;
    void OnOpening() override;
    void OnClosed() override;

    void OnContinueButtonClicked();
    void OnQuitButtonClicked();
    void OnTryAgainButtonClicked();
    void OpenConfirmationPanel(const std::string& text, std::function<void()> yesAction,
                               std::function<void()> noAction);
    void OnConfirmationHomeYesButtonClicked();
    void OnConfirmationHomeNoButtonClicked();
    void OnConfirmationTryAgainYesButtonClicked();
    void OnConfirmationTryAgainNoButtonClicked();
    void GotoMap();
    void OnQuitDialogAnswer(int answerIndex);
    void OnTryAgainDialogAnswer(int answerIndex);
    void OnHowToPlayButtonClicked();
    void OnSettingsButtonClicked();
    void OnSocialPageButtonClicked();
    void OnMusicVolumeChanged(float f);
    void OnSoundVolumeChanged(float f);
    void SliderSound(bool music);
    void OnFullScreenToggle(bool value);
    void OnShowHintsToggle(bool) {}
#if GAME_DEVELOPMENT
    void OnCheatButtonClicked();
#endif
    void SetSlider(engine::Slider* slider, float f);
    void SetToggle(engine::Toggle* toggle, bool val);
    void SetActiveButtons(bool active);
    void DisableButton(int buttonIndex);
    void SetCompactPopupSize();
    void UpdateBuildNumber();

    bool Expanded() const {
        return tabs.Expanded();
    }
    void Expanded(bool value) {
        tabs.Expanded(value);
    }
    CurrentTab currentTab() const {
        return static_cast<CurrentTab>(tabs.CurrentTab());
    }
    void currentTab(CurrentTab value) {
        tabs.CurrentTab(static_cast<int>(value));
    }

    float curMusicVolume = 0.0f;
    float curSoundVolume = 0.0f;
    engine::Slider* musicSlider = nullptr;
    engine::Slider* soundSlider = nullptr;
    engine::Toggle* showHintsToggle = nullptr;
    engine::Toggle* fullScreenToggle = nullptr;
    std::vector<engine::Button*> buttons;
    engine::Image* musicImage = nullptr;
    engine::Image* soundImage = nullptr;
    engine::Sprite* musicOnSprite = nullptr;
    engine::Sprite* musicOffSprite = nullptr;
    engine::Sprite* soundOnSprite = nullptr;
    engine::Sprite* soundOffSprite = nullptr;
    engine::CanvasGroup* buttonsGroup = nullptr;
    engine::CanvasGroup* confirmationGroup = nullptr;
    engine::RichText* confirmationText = nullptr;
    engine::Button* confirmationButtonYes = nullptr;
    engine::Button* confirmationButtonNo = nullptr;
    engine::SceneObject* exitButtons = nullptr;
    engine::RichText* buildNumberText = nullptr;
    std::string goHomeConfirationKey;
    std::string restartConfirationKey;
    glm::vec2 compactPopupSize{0.0f};
    engine::RectTransform* popupBackground = nullptr;
    engine::SceneObject* supportButton = nullptr;
    engine::SceneObject* socialPageButton = nullptr;
    std::string socialPageURL;
    std::string supportURL = "https://support.example.com/contact";
    bool Gameplay = false;
    // A dialog shown over the menu, while alive.
    engine::Ref<KTN::BasePopupDialog> dialog;
    engine::AnimationCurve Curve;

private:
    void ShowButtons();
    MenuTabs tabs;
};
