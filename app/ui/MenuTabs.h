#pragma once
#include <string>

namespace engine {
class Image;
class Slider;
class Sprite;
class Toggle;
}  // namespace engine
namespace KTN {
class BaseWindow;
class BasePopupDialog;
}  // namespace KTN

// The expandable tab area of the pause and settings menus. Tab values other than 0 (none) are odd: the low
// bit of a tab tells whether the area is extended. The animator triggers "extend" and "shrink" follow it.
class MenuTabs {
public:
    explicit MenuTabs(KTN::BaseWindow& window);

    bool Expanded() const { return expanded; }
    // A change sets "extend" or "shrink" and is stored.
    void Expanded(bool value);
    int CurrentTab() const { return current; }
    // The open tab again closes it (shrinking); another tab keeps the area extended; none shrinks it.
    void CurrentTab(int value);

    int expandTriggerID;
    int shrinkTriggerID;

private:
    KTN::BaseWindow& window;
    bool expanded = false;
    int current = 0;
};

// Helpers the pause and settings menus share.
namespace MenuControls {
// The on sprite from 0.98 up, the off sprite below.
void ShowVolumeIcon(engine::Image* image, engine::Sprite* on, engine::Sprite* off, float volume);
// The audio manager's global music or effects volume (when it exists), then the icon for it.
void ChangeVolume(bool music, float f, engine::Image* image, engine::Sprite* on, engine::Sprite* off);
// The game parameters' slider drag sound (music or effects) on the world-map group.
void SliderSound(bool music);
// Version, device model and graphics device id: "1.0 Phone [42]".
std::string BuildLine();
void SetSlider(engine::Slider* slider, float f);
void SetToggle(engine::Toggle* toggle, bool val);
// When `dialog` is shown over `menu`, closes it with the menu's own close as its close callback and answers
// true; false when no dialog is shown.
bool CloseDialogFirst(KTN::BaseWindow& menu, KTN::BasePopupDialog* dialog);
}  // namespace MenuControls
