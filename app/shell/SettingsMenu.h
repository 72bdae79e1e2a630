#pragma once
#include <string>
#include <vector>

#include "app/ui/CreditInfo.h"
#include "app/ui/MenuTabs.h"
#include "app/ui/PopupBaseWindow.h"
#include "engine/Object.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"

namespace engine {
class Image;
class RichText;
class Slider;
class Sprite;
class Toggle;
}  // namespace engine
namespace KTN {
class BasePopupDialog;
}

// The settings popup of the menus: volume sliders with mute toggles, the graphics quality slider, the
// full-screen switch, tabs (how to play, settings, support, credits), the credits text, the build line and
// a quit button that asks first. It neither pauses the game nor blocks the pointer.
class SettingsMenu : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(SettingsMenu, KTN::PopupBaseWindow)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<SettingsMenu>& r);

    static constexpr float minVolume = -80.0f;
    static constexpr float maxVolume = 0.0f;
    enum class CurrentTab { None = 0, Howto = 1, settings = 3, support = 5, credits = 7 };

    using CreditInfo = ::CreditInfo;

    SettingsMenu();

    using PopupBaseWindow::Close;
    // Closes the quit dialog first (then the menu), else the menu.
    void Close() override;
    // Refills every control from the stored values.
    void OnEnabled() override;
    void OnOpening() override;

    void OnContinueButtonClicked();
    void OnHowToPlayButtonClicked();
    void OnSettingsButtonClicked();
    void OnCreditsButtonClicked();
    void OnSocialPageButtonClicked();
    // The publisher's customer support: its contact page.
    void OnSupportButtonClicked();
    void OnQuitButtonClicked();
    void OnQuitDialogAnswer(int answerIndex);
    void OnMusicVolumeChanged(float f);
    void OnSoundVolumeChanged(float f);
    void OnMusicToggle(bool value);
    void OnSoundToggle(bool value);
    void OnGraphicSliderChange(float f);
    void OnFullScreenToggle(bool value);
    void OnShowHintsToggle(bool) {}
    void SliderSound(bool music);
    void SetSlider(engine::Slider* slider, float f);
    void SetToggle(engine::Toggle* toggle, bool val);
    void InitCredits();
    void UpdateBuildNumber();

    bool Expanded() const { return tabs.Expanded(); }
    void Expanded(bool value) { tabs.Expanded(value); }
    CurrentTab currentTab() const { return static_cast<CurrentTab>(tabs.CurrentTab()); }
    void currentTab(CurrentTab value) { tabs.CurrentTab(static_cast<int>(value)); }

    float curMusicVolume = 0.0f;
    float curSoundVolume = 0.0f;
    engine::Slider* musicSlider = nullptr;
    engine::Slider* soundSlider = nullptr;
    engine::Toggle* musicToggle = nullptr;
    engine::Toggle* soundToggle = nullptr;
    engine::Toggle* showHintsToggle = nullptr;
    engine::Toggle* fullScreenToggle = nullptr;
    engine::Image* musicImage = nullptr;
    engine::Image* soundImage = nullptr;
    engine::Sprite* musicOnSprite = nullptr;
    engine::Sprite* musicOffSprite = nullptr;
    engine::Sprite* soundOnSprite = nullptr;
    engine::Sprite* soundOffSprite = nullptr;
    engine::RichText* buildNumberText = nullptr;
    std::string quitConfirationKey;
    std::string yesKey;
    std::string noKey;
    engine::RichText* creditsText = nullptr;
    std::vector<CreditInfo> creditInfos;
    engine::SceneObject* supportButton = nullptr;
    engine::SceneObject* quitButton = nullptr;
    std::string socialPageURL;
    std::string supportURL = "https://support.example.com/contact";
    engine::SceneObject* socialPageButton = nullptr;
    engine::Slider* graphicsSlider = nullptr;
    bool enablingPhase = false;
    // A dialog shown over the menu, while alive.
    engine::Ref<KTN::BasePopupDialog> dialog;

private:
    MenuTabs tabs;
};
