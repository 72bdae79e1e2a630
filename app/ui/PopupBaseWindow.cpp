/*
 * Ties a window's open and close steps to the popup stack, the sounds and the loading screen. Open
 * pushes the popup through PopupManager and the closed step takes it off, with isOnStack telling
 * whether that removal is still due. A popup that goes another way, destroyed or closed without
 * its closing step, does the removal itself, because PopupManager holds raw pointers that must not
 * outlive their windows.
 */
#include "app/ui/PopupBaseWindow.h"

#include "app/ui/PopupManager.h"
#include "engine/AudioMixer.h"
#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/Runtime.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"

namespace KTN {

void PopupBaseWindow::Describe(engine::FieldVisitor& visitor) {
    BaseWindow::Describe(visitor);
    visitor.Field("isFullScreen", isFullScreen);
    visitor.Field("alwaysLoaded", alwaysLoaded);
    visitor.Field("closeOnBackButton", closeOnBackButton);
    visitor.Field("usesLoadingScreen", usesLoadingScreen);
    visitor.Field("usesBlocker", usesBlocker);
    visitor.Field("blockerColor", blockerColor);
    visitor.Field("audioMixerGroup", audioMixerGroup);
    visitor.Field("onOpenedSFX", onOpenedSFX);
    visitor.Field("onClosedSFX", onClosedSFX);
    visitor.Field("onClickedSFX", onClickedSFX);
    visitor.Field("closeButtons", closeButtons);
}

// Empty slots of the list are skipped; the others lead to Close through CloseClicked.
void PopupBaseWindow::OnCreated() {
    for (engine::Button* button : closeButtons)
        if (button) button->onClick.AddListener<&PopupBaseWindow::CloseClicked>(this);
}

void PopupBaseWindow::Open() {
    BaseWindow::Open();
    PopupManager::AddOnStack(this);
    isOnStack = true;
}

void PopupBaseWindow::OnOpening() {
    BaseWindow::OnOpening();
    PlayOnOpenedSFX();
}

void PopupBaseWindow::OnOpened() {
    BaseWindow::OnOpened();
    // Pop showed the loading screen before the popup was made; this is the matching end.
    if (usesLoadingScreen) PopupManager::HideLoadingScreen();
}

void PopupBaseWindow::OnClosing() {
    BaseWindow::OnClosing();
    PlayOnClosedSFX();
}

// The popup leaves the stack before the base step runs, and the cleared flag keeps a later
// OnDestroyed from removing it again.
void PopupBaseWindow::OnClosed() {
    PopupManager::RemoveFromStack(this);
    isOnStack = false;
    BaseWindow::OnClosed();
}

void PopupBaseWindow::OnDestroyed() {
    // While the run ends, objects go in no useful order: the blocker is left alone.
    if (isOnStack && !engine::Runtime::Current().QuitRequested()) PopupManager::RemoveFromStack(this);
    // A destroyed window never stays listed: RemoveFromStack keeps the blocker, whose object a scene load
    // destroys with the rest.
    if (isOnStack) PopupManager::Forget(this);
    isOnStack = false;
}

// From here on AddOnStack and RemoveFromStack return at once and Pop yields null.
void PopupBaseWindow::OnQuitting() {
    PopupManager::applicationQuiting() = true;
}

void PopupBaseWindow::PlayOnClosedSFX() {
    if (onClosedSFX) SFXSingletonPlayer::StaticPlay(onClosedSFX, audioMixerGroup);
}

void PopupBaseWindow::PlayOnOpenedSFX() {
    if (onOpenedSFX) SFXSingletonPlayer::StaticPlay(onOpenedSFX, audioMixerGroup);
}

void PopupBaseWindow::CloseWithoutClosingStep() {
    PopupManager::RemoveFromStack(this);
    ForgetStack();
    ForceClose();
}

engine::Routine PopupBaseWindow::CloseAfterStay(float seconds, std::function<void()> beforeClose) {
    co_await engine::WaitForSeconds{seconds};
    // The popup is still on the stack while this runs.
    if (beforeClose) beforeClose();
    CloseWithoutClosingStep();
}

}  // namespace KTN
