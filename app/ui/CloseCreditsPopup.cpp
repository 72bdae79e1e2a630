/*
 * Registers Close under its name, so it can be bound as a method, and passes the call on to the
 * popup when one is set.
 */
#include "app/ui/CloseCreditsPopup.h"

#include "app/ui/PopupBaseWindow.h"
#include "engine/FieldVisitor.h"
#include "engine/MethodBinding.h"

void CloseCreditsPopup::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("popup", popup);
}

void CloseCreditsPopup::Reflect(engine::Reflection<CloseCreditsPopup>& r) {
    r.Add(engine::Method("Close", &CloseCreditsPopup::Close));
}

void CloseCreditsPopup::Close() {
    if (popup) popup->Close();
}
