#pragma once

class PauseMenu;

namespace KTN {

// The pause menu as the wings below the start-up shell reach it: the level's top bar and the title scene's
// launcher answer `pauseClicked` through these slots, which the shell fills when it registers its types. An
// empty slot opens nothing and answers no menu. They hold plain functions and no state of a run, so they are
// process-wide, as the type registry is.
struct PauseMenuHook {
    // PauseMenu.OnPauseClicked: closes the menu while the game is paused, else pops one.
    void (*onPauseClicked)(bool gameplay) = nullptr;
    // PauseMenu.menu: the open menu, none without one.
    ::PauseMenu* (*menu)() = nullptr;

    // The slots in use.
    static PauseMenuHook& Installed();

    void OnPauseClicked(bool gameplay) const {
        if (onPauseClicked) onPauseClicked(gameplay);
    }
    bool MenuOpen() const { return menu && menu(); }
};

}  // namespace KTN
