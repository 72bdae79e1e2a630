/*
 * Creates the one shared host on first use, its entries unset.
 */
#include "level/clock/LevelHost.h"

LevelHost& LevelHost::Installed() {
    static LevelHost host;
    return host;
}
