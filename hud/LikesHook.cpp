/*
 * Keeps one hook, built on first use and shared by later callers.
 */
#include "hud/LikesHook.h"

LikesHook& LikesHook::Installed() {
    static LikesHook hook;
    return hook;
}
