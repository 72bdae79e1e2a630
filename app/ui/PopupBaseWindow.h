#pragma once
#include <functional>
#include <vector>

#include "app/ui/BaseWindow.h"
#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"

namespace engine {
class AudioMixerGroup;
class Button;
}  // namespace engine

namespace KTN {

class SFX;

// A window of the popup stack: pushed when it opens, taken off at its closed step; it may ask for the
// shared blocker under it, hide the canvases under it (full screen) or cover the loading screen.
class PopupBaseWindow : public BaseWindow {
public:
    ENGINE_TYPE(PopupBaseWindow, BaseWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    using BaseWindow::Close;
    using BaseWindow::Open;
    void Open() override;
    void OnOpening() override;
    void OnOpened() override;
    void OnClosing() override;
    void OnClosed() override;
    // Each close button closes the popup.
    void OnCreated() override;
    // A popup destroyed while on the stack leaves it.
    void OnDestroyed() override;
    void OnQuitting() override;

    // True for popups that must stay above the blocker.
    virtual bool UnBlocable() const { return false; }
    virtual void PlayOnClosedSFX();
    virtual void PlayOnOpenedSFX();

    bool CloseOnBackButton() const { return closeOnBackButton; }
    bool UsesLoadingScreen() const { return usesLoadingScreen; }
    bool IsFullScreen() const { return isFullScreen; }
    bool UsesBlocker() const { return usesBlocker; }
    engine::Color BlockerColor() const { return blockerColor; }
    bool IsOnStack() const { return isOnStack; }
    // Taken off the stack without its steps (the stack is being emptied).
    void ForgetStack() { isOnStack = false; }
    // Closes at once without the closing step: a forced close runs none, so the popup leaves the stack here.
    void CloseWithoutClosingStep();
    // Waits `seconds`, runs `beforeClose` (when given), then closes without the closing step.
    engine::Routine CloseAfterStay(float seconds, std::function<void()> beforeClose);

    bool isFullScreen = false;
    bool alwaysLoaded = false;
    bool closeOnBackButton = true;
    bool usesLoadingScreen = false;
    bool usesBlocker = false;
    engine::Color blockerColor{0.25f, 0.25f, 0.25f, 0.0f};
    engine::AudioMixerGroup* audioMixerGroup = nullptr;
    SFX* onOpenedSFX = nullptr;
    SFX* onClosedSFX = nullptr;
    SFX* onClickedSFX = nullptr;
    std::vector<engine::Button*> closeButtons;

protected:
    bool isOnStack = false;

private:
    void CloseClicked() { Close(); }
};

}  // namespace KTN
