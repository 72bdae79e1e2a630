/*
 * Builds the single hook table on first call, its slots empty.
 */
#include "level/ToolsHook.h"

ToolsHook& ToolsHook::Installed() {
    static ToolsHook hook;
    return hook;
}
