/*
 * Keeps the single shared likes hook, created on first use.
 */
#include "app/effects/LikesHook.h"

LikesHook& LikesHook::Installed() {
    static LikesHook hook;
    return hook;
}
