/*
 * Creates one shared host on first use, its entries still unset.
 */
#include "minigames/core/MiniGameHost.h"

MiniGameHost& MiniGameHost::Installed() {
    static MiniGameHost host;
    return host;
}
