/*
 * Switches the canvas off when the game pauses and on again when it resumes; without a canvas
 * nothing happens.
 */
#include "hud/HeartVFXCanvas.h"

#include "engine/Canvas.h"
#include "framework/CatalogueEvents.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"

void HeartVFXCanvas::OnEnabled() {
    auto context = KTN::GameEventSystem::Context(this);
    KTN::GameEventSystem::Events().pauseChanged.AddListener(
        KTN::Listener::Of(this, &HeartVFXCanvas::OnPauseChanged));
}

void HeartVFXCanvas::OnPauseChanged(bool paused) {
    if (engine::Canvas* canvas = Canvas()) canvas->SetEnabled(!paused);
}

// A failed lookup is not remembered: the next call searches again.
engine::Canvas* HeartVFXCanvas::Canvas() {
    if (!_canvas.Get()) _canvas = GetComponent<engine::Canvas>();
    return _canvas.Get();
}
