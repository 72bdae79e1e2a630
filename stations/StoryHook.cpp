/*
 * Keeps the process's one set of slots, created empty on first use.
 */
#include "stations/StoryHook.h"

StoryHook& StoryHook::Installed() {
    static StoryHook hook;
    return hook;
}
