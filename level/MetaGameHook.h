#pragma once
#include <functional>

class LevelBalancing;
class Location;

// The meta game's screens (meta/) as the level and the phone reach them: the meta game fills the slots when
// it registers its types. An empty slot does nothing and answers none. They hold plain functions and no state
// of a run, so they are process-wide, as the type registry is.
struct MetaGameHook {
    // WorldMap_UI.lastSelectedlevel = `level`; none forgets it.
    void (*selectLevel)(const LevelBalancing* level) = nullptr;
    // Pops the new-location popup of the popup list; with a location, the popup shows its icon and shop id
    // and calls `callback` once it closes.
    void (*popNewLocationPopup)(const Location* unlocked, std::function<void()> callback) = nullptr;
    // The IsDerezivaTutor flag of the scenes' main screen (MainScreenController); none without one.
    bool* (*derezivaTutor)() = nullptr;

    // The slots in use.
    static MetaGameHook& Installed();

    void SelectLevel(const LevelBalancing* level) const {
        if (selectLevel) selectLevel(level);
    }
    void PopNewLocationPopup(const Location* unlocked, std::function<void()> callback) const {
        if (popNewLocationPopup) popNewLocationPopup(unlocked, std::move(callback));
    }
    bool* DerezivaTutor() const { return derezivaTutor ? derezivaTutor() : nullptr; }
};
