/*
 * Holds the one shared hook, built on the first Installed() call.
 */
#include "level/MetaGameHook.h"

MetaGameHook& MetaGameHook::Installed() {
    static MetaGameHook hook;
    return hook;
}
