#pragma once

namespace engine {
class Component;
}
class Customer;
class LevelBalancing;
struct TimedAnimation;

// What the minigame base needs of the level, the story, the customers and the interface bars, subsystems
// its wing does not include. The game installs its own at registration (RegisterMinigameTypes); an entry
// left unset answers as outside any level and cinematic, and does nothing.
struct MiniGameHost {
    // The level loaded (the level scheduler's CurrentLevel).
    LevelBalancing* (*currentLevel)() = nullptr;
    // A cinematic timeline plays; the director's current cinematic is an in-game one.
    bool (*cinePlaying)() = nullptr;
    bool (*inGameCine)() = nullptr;
    // Sets the speed of the cinematics director's timeline; with `resume` the director then plays on.
    void (*setCinematicSpeed)(double speed, bool resume) = nullptr;
    // A copy of the customer's object for showing in a window, or a fresh customer of the spawner without
    // one; with an animation, the copy plays it and keeps animating while the minigame is open.
    Customer* (*cloneCustomer)(Customer* customer, const TimedAnimation* animation) = nullptr;
    // Fills an interface bar (a FillImage) to the amount.
    void (*fillBar)(engine::Component* bar, float amount) = nullptr;

    // The host in use.
    static MiniGameHost& Installed();

    LevelBalancing* CurrentLevel() const { return currentLevel ? currentLevel() : nullptr; }
    bool CinePlaying() const { return cinePlaying && cinePlaying(); }
    bool InGameCine() const { return inGameCine && inGameCine(); }
};
