/*
 * Connects the popup's single button to OnClick when the popup is created; with no button
 * assigned, no listener is added.
 */
#include "level/hints/TutorialPopup.h"

#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "framework/Listener.h"

void TutorialPopup::Describe(engine::FieldVisitor& visitor) {
    KTN::PopupBaseWindow::Describe(visitor);
    visitor.Field("button", button);
}

void TutorialPopup::OnCreated() {
    KTN::PopupBaseWindow::OnCreated();
    if (engine::Button* close = button.Get())
        close->onClick.AddListener(KTN::Listener::Of(this, &TutorialPopup::OnClick));
}
