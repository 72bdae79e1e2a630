#pragma once
#include "engine/TypeInfo.h"
#include "story/cinematics/CinematicToPlay.h"
#include "story/cinematics/DirectorController.h"

// The level's cinematics director (intro, outro, in-level and tutorial timelines).
class CineDirectorController : public DirectorController {
public:
    ENGINE_TYPE(CineDirectorController, DirectorController)
    void Describe(engine::FieldVisitor& visitor) override;
    using eCinematicToPlay = ::eCinematicToPlay;

    // A cinematic timeline is playing (class-wide).
    static bool CinePlaying();
    static void CinePlaying(bool value);

    // The cinematic played at a level's start: always the intro.
    static eCinematicToPlay GetCinematicToPlayAtStart() { return eCinematicToPlay::intro; }

    // The level's director: the last one enabled, none once it is gone.
    static CineDirectorController* Instance();
    void OnEnabled() override;

    // Holds and resumes the running timeline; nothing without a director.
    void Pause();
    void Resume();
    // The speed of the director's timeline (0 holds it while it plays); nothing without a director.
    void SetTimelineSpeed(double speed);
    // Plays the current level's in-level playable at that index; nothing outside its list.
    void SummonEventPlayable(int index);

    // The playing cinematic is an in-game one (played during the shift).
    bool inGameCine = false;
};
