/*
 * Builds the single set of pause menu slots, empty, on first use.
 */
#include "app/ui/PauseMenuHook.h"

namespace KTN {

PauseMenuHook& PauseMenuHook::Installed() {
    static PauseMenuHook hook;
    return hook;
}

}  // namespace KTN
