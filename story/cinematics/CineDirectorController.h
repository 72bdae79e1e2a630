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

    // Records itself as the level's director (the last one made).
    void OnCreated() override;

    // The level's director: the last one made while alive, else the scenes' one; none without.
    static CineDirectorController* Instance();

    // A cinematic timeline is playing (class-wide).
    static bool CinePlaying();
    static void CinePlaying(bool value);

    // The cinematic played at a level's start: always the intro.
    static eCinematicToPlay GetCinematicToPlayAtStart() { return eCinematicToPlay::intro; }

    // The speed of the director's timeline (0 holds it while it plays); nothing without a director.
    void SetTimelineSpeed(double speed);
    // The director plays on after a pause; nothing without a director.
    void ResumeDirector();

    // The playing cinematic is an in-game one (played during the shift).
    bool inGameCine = false;
};
