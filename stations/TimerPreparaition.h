#pragma once
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
}  // namespace engine
class ColorPulse;
class SelfCookingItemButton;

// The dial clock over something that prepares itself: a third of a turn each for preparing, ready and
// time pressure (the last part of the ready time), one highlighted zone per phase, on the level clock.
// Its owner creates it from a template and sets the times. It closes with a short scale animation when
// the item is taken, when its time is over or when forced, and is removed at once when the outro starts.
class TimerPreparaition : public KTN::KTNComponent {
public:
    ENGINE_TYPE(TimerPreparaition, KTN::KTNComponent)
    enum class TimerPreparationState : int { Preparing = 0, Ready = 1, TimePressure = 2 };

    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    // Reports missing zones.
    engine::Routine Init() override;
    // The dial, unless paused; the end of the time starts the closing.
    void OnFrame() override;
    void SanityCheck() override;

    // The item was taken: the dial freezes, then the success close (or the removal at once).
    void OnSelfCookingButtonPressed(SelfCookingItemButton* button);
    // Starts the closing without the success pause.
    void ForceClose();
    // Removes the timer's own object at once (the outro started).
    void HideBalloon(bool started);
    // Switches the active zone; a zone the list lacks is skipped.
    void SetState(TimerPreparationState state);
    // Starts the closing routine once.
    void StartClosing(bool success);
    // With success, the pause (six sixths of PauseDuration, level time); then a pop to 1.4 and a shrink
    // to 0 (100 and 500 level ms); then DestroyWithParent.
    engine::Routine ScaleDownAndClose(bool success);
    // Its own object when DontDestroyParent (or it has no parent), else the parent object.
    void DestroyWithParent();
    int TotalDuration() const { return CookingDuration + ReadyDuration + DecayDuration; }
    // The dial's progress at level time t, 0..1 over preparing, ready and time pressure; 0 after them.
    float Progress(int t);

    bool DontDestroyParent = false;
    int StartTime = 0;
    int CookingDuration = 0;
    int ReadyDuration = 0;
    int DecayDuration = 0;
    SelfCookingItemButton* parentButton = nullptr;
    std::vector<engine::Ref<engine::SceneObject>> preparationZones;
    engine::Ref<engine::SceneObject> clockPointer;
    int PauseDuration = 1000;
    bool animateSuccess = true;
    engine::Ref<ColorPulse> warningPulse;
    float readyTimeProportion = 0.6f;
    bool isPaused = false;
    engine::Ref<engine::Image> backgroundFiller;
    bool isClosing = false;
    TimerPreparationState currentState = TimerPreparationState::Preparing;
};

// The older dial with the same phases: preparing, ready and decaying, shown by two background sprites.
// Its closing times run on game time and it always removes its parent object.
class DecayClock_UI : public KTN::KTNComponent {
public:
    ENGINE_TYPE(DecayClock_UI, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    void OnSelfCookingButtonPressed(SelfCookingItemButton* button);
    void StartClosing(bool success);
    // With success, the background alternates normal and ready six times (PauseDuration / 6 game
    // milliseconds each); then the pop and the shrink (0.1 and 0.5 game seconds); then DestroyWithParent.
    engine::Routine ScaleDownAndClose(bool success);
    void DestroyWithParent();
    int TotalDuration() const { return CookingDuration + ReadyDuration + DecayDuration; }

    engine::Ref<engine::Image> backgroundImage;
    engine::Sprite* normalBGSprite = nullptr;
    engine::Sprite* readyBGSprite = nullptr;
    engine::Ref<engine::SceneObject> clockPointer;
    int StartTime = 0;
    int CookingDuration = 0;
    int ReadyDuration = 0;
    int DecayDuration = 0;
    int PauseDuration = 1000;
    bool animateSuccess = true;
    bool isPaused = false;
    SelfCookingItemButton* parentButton = nullptr;
    bool isClosing = false;

private:
    void SetBackground(engine::Sprite* sprite);
};
