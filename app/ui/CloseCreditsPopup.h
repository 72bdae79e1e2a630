/*
 * Declares a small component that holds a reference to a popup and offers a Close method,
 * reachable by name, which does nothing while the reference is null.
 */
#pragma once
#include "engine/Component.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"

namespace KTN {
class PopupBaseWindow;
}

// Closes the credits popup from a button.
class CloseCreditsPopup : public engine::Component {
public:
    ENGINE_TYPE(CloseCreditsPopup, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<CloseCreditsPopup>& r);

    void Close();

    KTN::PopupBaseWindow* popup = nullptr;
};
