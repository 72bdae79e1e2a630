#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"

class LevelBalancing;

// Plays another level's intro cinematic inside the running level; while Pause is set the running level
// stands still: its clock ignores writes, and level-time waits and characters hold.
class InGameCinematicSceneLoader : public engine::Component {
public:
    ENGINE_TYPE(InGameCinematicSceneLoader, engine::Component)

    // The first loader enabled; none once it is destroyed.
    static InGameCinematicSceneLoader* Instance() { return instance.Get(); }

    // The running level is paused by an in-level cinematic.
    bool Pause = false;
    // Seconds the fade from black takes when a cinematic ends; the result popup's continue waits as long.
    float FadeInTime = 0.5f;

    void PauseSceneWithoutShift(bool pause) { Pause = pause; }

    // Plays the intro cinematic of `level` inside the running level. Until the in-level cinematic
    // levels come, it has nothing to load and ends at once.
    engine::Routine StartCinematic(LevelBalancing* level);
    // Closes the cinematic opened over the running level (nothing when none is open).
    void CloseCinematic() { additiveOpened = false; }
    // A cinematic level is open over the running level.
    bool IsAdditiveSceneOpened() const { return additiveOpened; }

    // Keeps itself across scene loads and becomes the instance unless one exists.
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    bool additiveOpened = false;
    static inline engine::Ref<InGameCinematicSceneLoader> instance;
};
