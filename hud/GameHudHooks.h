#pragma once

// Connects the in-level interface to the gameplay below it and its own pieces there (HudHooks): the
// customers' hearts displays, the visual feedback manager, the result popups, the level being played and
// the work gauges' canvases.
void InstallGameHudHooks();
