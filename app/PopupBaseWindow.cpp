/*
 * Opens and closes a popup; clearing `isOpen` before OnClosed makes a repeated or nested Close
 * return at once.
 */
#include "app/PopupBaseWindow.h"

#include "engine/Object.h"

namespace KTN {

void PopupBaseWindow::Open() {
    isOpen = true;
}

void PopupBaseWindow::Close() {
    if (!isOpen) return;
    isOpen = false;
    OnClosed();
    engine::Destroy(GetSceneObject());
}

}  // namespace KTN
