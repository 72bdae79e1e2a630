/*
 * Holds the single shared hook, created with empty slots on first use.
 */
#include "stations/ShopHook.h"

ShopHook& ShopHook::Installed() {
    static ShopHook hook;
    return hook;
}
