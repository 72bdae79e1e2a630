#pragma once
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace KTN {

// A window of the popup stack. Until the windows' animations are in, opening shows it at once and
// closing destroys its object at the end of the frame, after its OnClosed step.
class PopupBaseWindow : public engine::Component {
public:
    ENGINE_TYPE(PopupBaseWindow, engine::Component)

    virtual void Open();
    virtual void Close();
    // Runs when closing has finished.
    virtual void OnClosed() {}

    bool isOpen = false;
};

}  // namespace KTN
