/*
 * Registers the clipboard minigame's preset, page, pen holder, window and phase base with the
 * engine's type registry.
 */
#include "minigames/Clipboard/ClipboardTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/Clipboard/ClipboardMinigameWindow.h"

void RegisterClipboardTypes(engine::TypeRegistry& registry) {
    registry.Register<ClipboardMinigamePreset>();
    registry.Register<ClipboardList>();
    registry.Register<ClipboardPenHolder>();
    registry.Register<ClipboardMinigameWindow>();
    registry.Register<ClipboardState>();
}
