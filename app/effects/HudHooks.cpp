/*
 * Creates the one process-wide set of hooks on first use.
 */
#include "app/effects/HudHooks.h"

HudHooks& HudHooks::Installed() {
    static HudHooks hooks;
    return hooks;
}
