#pragma once

namespace KTN::CheatKeys {
// Whether the cheat manager's key bindings answer this run's keys (on at start). An input dialog holds them
// off while the player types, so a letter typed is not a cheat.
bool Active();
void SetActive(bool value);
}  // namespace KTN::CheatKeys
