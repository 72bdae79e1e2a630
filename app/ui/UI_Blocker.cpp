/*
 * Ties the blocking of world pointer input to the popup's opened and closed steps and lets callers
 * switch or tint the background. The two steps must stay paired, because the owner bit set in one
 * is cleared in the other.
 */
#include "app/ui/UI_Blocker.h"

#include "app/ui/PointerManager.h"
#include "app/ui/PopupManager.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"

namespace KTN {

void UI_Blocker::Describe(engine::FieldVisitor& visitor) {
    PopupBaseWindow::Describe(visitor);
    visitor.Field("backgroundImage", backgroundImage);
}

void UI_Blocker::Open() {
    PopupBaseWindow::Open();
    // Has to follow the base call, which puts this window on the stack that is then reordered.
    PopupManager::SetUnblocableWindowsOnTop();
}

void UI_Blocker::OnOpened() {
    PopupBaseWindow::OnOpened();
    if (PointerManager* pointer = PointerManager::Instance()) pointer->BlockFor(PointerManager::Blocker_UI);
}

void UI_Blocker::OnClosed() {
    PopupBaseWindow::OnClosed();
    if (PointerManager* pointer = PointerManager::Instance()) pointer->UnblockFor(PointerManager::Blocker_UI);
}

void UI_Blocker::SetBlocker(bool block) {
    // Affects the image alone; the pointer block follows opening and closing.
    if (backgroundImage) backgroundImage->SetEnabled(block);
}

void UI_Blocker::SetColor(const engine::Color& color) {
    if (backgroundImage) backgroundImage->color = color;
}

}  // namespace KTN
