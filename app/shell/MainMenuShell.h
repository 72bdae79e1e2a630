#pragma once

// Fills the main menu's slots for the shell's menus (settings, profiles, pause), which the meta folder may
// not include. Called once at start-up, with the type registration.
void ConnectMainMenuShell();
