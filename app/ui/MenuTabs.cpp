/*
 * Tracks the open tab of a menu and whether its tab area is extended, and sets the window's
 * animator triggers only when the extended state changes. The MenuControls helpers serve the
 * menus' sliders, toggles and volume icons, and close a dialog ahead of its menu. They accept null
 * widgets and do nothing to them.
 */
#include "app/ui/MenuTabs.h"

#include "app/data/GameParameters.h"
#include "app/ui/BasePopupDialog.h"
#include "app/ui/BaseWindow.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/AudioMixer.h"
#include "engine/Graphic.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Toggle.h"
#include "framework/AudioManager.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"

MenuTabs::MenuTabs(KTN::BaseWindow& window)
    : expandTriggerID(engine::Animator::StringToHash("extend")),
      shrinkTriggerID(engine::Animator::StringToHash("shrink")),
      window(window) {}

void MenuTabs::Expanded(bool value) {
    if (value == expanded) return;
    window.SetTrigger(value ? expandTriggerID : shrinkTriggerID);
    expanded = value;
}

// From 0, tab 3 extends the area; tab 5 then only replaces the current value, as both are odd; tab
// 5 again goes back to 0 and shrinks the area.
void MenuTabs::CurrentTab(int value) {
    if (value == current) {
        current = 0;
        if (expanded) {
            window.SetTrigger(shrinkTriggerID);
            expanded = false;
        }
        return;
    }
    const bool extend = (value & 1) != 0;
    // The low bit must change and also differ from `expanded`. After Expanded(true) with no tab
    // open, choosing tab 3 therefore stores the tab without setting "extend" a second time.
    if (extend != ((current & 1) != 0) && extend != expanded) {
        window.SetTrigger(extend ? expandTriggerID : shrinkTriggerID);
        expanded = extend;
    }
    current = value;
}

namespace MenuControls {

void ShowVolumeIcon(engine::Image* image, engine::Sprite* on, engine::Sprite* off, float volume) {
    if (image) image->sprite = volume < 0.98f ? off : on;
}

void ChangeVolume(bool music, float f, engine::Image* image, engine::Sprite* on, engine::Sprite* off) {
    if (KTN::AudioManager* audio = KTN::AudioManager::Instance())
        music ? audio->ChangeGlobalMusicVolume(f) : audio->ChangeGlobalSFXVolume(f);
    // The icon follows the requested volume even when there is no audio manager to apply it to.
    ShowVolumeIcon(image, on, off, f);
}

void SliderSound(bool music) {
    const GameParameters* parameters = GameParameters::Instance();
    if (!parameters) return;
    KTN::SFXSingletonPlayer::StaticPlay(
        music ? parameters->sliderMusicDragSFX : parameters->sliderSoundDragSFX, parameters->worldMapAMG);
}

std::string BuildLine() {
    return engine::Application::version() + " " + engine::Application::deviceModel() + " [" +
           std::to_string(engine::Application::graphicsDeviceId()) + "]";
}

void SetSlider(engine::Slider* slider, float f) {
    if (slider) slider->SetValue(f);
}

void SetToggle(engine::Toggle* toggle, bool val) {
    if (toggle) toggle->SetIsOn(val);
}

bool CloseDialogFirst(KTN::BaseWindow& menu, KTN::BasePopupDialog* dialog) {
    // A dialog that exists but is not active in the scene does not count as shown, so the caller
    // goes on to close the menu itself.
    if (!dialog || !dialog->GetSceneObject()->ActiveInHierarchy()) return false;
    engine::Ref<KTN::BaseWindow> self(&menu);
    // The callback may run after the menu is gone, so it holds a reference and checks it. The
    // qualified call runs the base close directly and bypasses any override in the menu's own
    // class.
    dialog->Close([self] {
        if (KTN::BaseWindow* window = self.Get()) window->BaseWindow::Close(nullptr);
    });
    return true;
}

}  // namespace MenuControls
