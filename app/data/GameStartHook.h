#pragma once

class Location;
class TestAnimaticPlayer;

// The start-up object (GameStart, app/shell) as the wings below the shell reach it: the levels manifest asks
// it to load a location or a level behind the loading screen, the scheduler, the cinematics and the main
// screen's intro play video animatics through its player, and the main menu and the intro start a profile's
// first level. The shell fills the slots when it registers its types; an empty slot does nothing and answers
// none. They hold plain functions and no state of a run, so they are process-wide, as the type registry is.
struct GameStartHook {
    // GameStart.StartLevel: remembers the target (index -1 for the location alone) and asks for the screen.
    void (*startLevel)(Location* location, int levelIndex) = nullptr;
    // GameStart.FirstStartCheck: on a first launch, the first gameplay level.
    void (*firstStartCheck)() = nullptr;
    // The start-up object's video animatic player; the object is made when there is none.
    TestAnimaticPlayer* (*animaticPlayer)() = nullptr;

    // The slots in use.
    static GameStartHook& Installed();
    // Class-wide, false at start: set by the main menu's play button on a profile's first launch.
    static bool& FirstLaunch();

    void StartLevel(Location* location, int levelIndex) const {
        if (startLevel) startLevel(location, levelIndex);
    }
    void StartLocation(Location* location) const { StartLevel(location, -1); }
    void FirstStartCheck() const {
        if (firstStartCheck) firstStartCheck();
    }
    TestAnimaticPlayer* AnimaticPlayer() const { return animaticPlayer ? animaticPlayer() : nullptr; }
};
