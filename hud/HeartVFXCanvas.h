#pragma once
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Canvas;
}

// Hides the canvas it sits on while the game is paused (the customer hearts and their effects).
class HeartVFXCanvas : public KTN::KTNComponent {
public:
    ENGINE_TYPE(HeartVFXCanvas, KTN::KTNComponent)

    // Listens to `pauseChanged` from here on; it does not stop listening when disabled.
    void OnEnabled() override;
    void OnPauseChanged(bool paused) override;
    // The canvas on the same object, looked up on first use.
    engine::Canvas* Canvas();

private:
    engine::Ref<engine::Canvas> _canvas;
};
