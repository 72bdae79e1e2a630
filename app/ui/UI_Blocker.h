#pragma once
#include "app/ui/PopupBaseWindow.h"
#include "engine/Color.h"
#include "engine/TypeInfo.h"

namespace engine {
class Image;
}

namespace KTN {

// The one shared input blocker: a full-canvas popup with a coloured background, kept directly under the
// topmost popup that asks for it. While open it blocks world pointer input (owner bit Blocker_UI).
class UI_Blocker : public PopupBaseWindow {
public:
    ENGINE_TYPE(UI_Blocker, PopupBaseWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    using PopupBaseWindow::Open;
    // Pushes itself, then lifts the popups that stay above it.
    void Open() override;
    void OnOpened() override;
    void OnClosed() override;

    // Background image on or off.
    void SetBlocker(bool block);
    void SetColor(const engine::Color& color);

    engine::Image* backgroundImage = nullptr;
};

}  // namespace KTN
