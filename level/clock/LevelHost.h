#pragma once
#include <string>

class BaseObjective;
class GameButton;
class LevelBalancing;
class LevelComposition;
class Location;

// What the customers, the hero and the stations need of the level, the wing above them: the running shift
// as its scheduler keeps it, the records the level's events carry, the shift's score, the stored results and
// the hint arrow. The level installs its own at registration (RegisterLevelTypes); an entry left unset
// answers as outside any level, and does nothing.
struct LevelHost {
    // The running shift as the level's scheduler (LevelScheduler::Instance()) keeps it, read at once; all
    // false and no level while there is no scheduler.
    struct Shift {
        bool running = false;
        bool bar = false;
        bool office = false;
        // A cinematic plays (the scheduler's _isPlayingCine).
        bool cinePlaying = false;
        bool inMinigame = false;
        // The customer leaving next is the last one the order list announced.
        bool lastCustomer = false;
        // The balancing of the loaded level.
        LevelBalancing* level = nullptr;
    };
    Shift (*shift)() = nullptr;
    // The balancing of a level of a location, and a location's display name.
    LevelBalancing* (*balancingOf)(const LevelComposition* level) = nullptr;
    std::string (*displayNameOf)(const Location* location) = nullptr;
    // An objective is a game button of the level's own kinds.
    GameButton* (*objectiveButton)(BaseObjective* objective) = nullptr;
    // Adds points to the shift's score; the score system is made when there is none.
    void (*increaseScore)(int points) = nullptr;
    // A result of the level is stored for the current profile.
    bool (*hasLevelResult)(LevelBalancing* balancing) = nullptr;
    // The hint arrow switched off, or shown at a button, for no hint.
    void (*hideHint)() = nullptr;
    void (*forceShowHint)(GameButton* button) = nullptr;

    // The host in use.
    static LevelHost& Installed();

    Shift RunningShift() const { return shift ? shift() : Shift{}; }
    LevelBalancing* BalancingOf(const LevelComposition* level) const {
        return balancingOf && level ? balancingOf(level) : nullptr;
    }
    std::string DisplayNameOf(const Location* location) const {
        return displayNameOf && location ? displayNameOf(location) : std::string();
    }
    GameButton* ObjectiveButton(BaseObjective* objective) const {
        return objectiveButton && objective ? objectiveButton(objective) : nullptr;
    }
    void IncreaseScore(int points) const {
        if (increaseScore) increaseScore(points);
    }
    bool HasLevelResult(LevelBalancing* balancing) const {
        return hasLevelResult && hasLevelResult(balancing);
    }
    void HideHint() const {
        if (hideHint) hideHint();
    }
    void ForceShowHint(GameButton* button) const {
        if (forceShowHint) forceShowHint(button);
    }
};
