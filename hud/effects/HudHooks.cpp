/*
 * Keeps one HudHooks object, created on the first call and shared by all callers.
 */
#include "hud/effects/HudHooks.h"

HudHooks& HudHooks::Installed() {
    static HudHooks hooks;
    return hooks;
}
