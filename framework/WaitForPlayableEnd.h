#pragma once
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class PlayableDirector;
class TimelineAsset;
}  // namespace engine

namespace KTN {

// Plays a timeline on a director and waits until the director has stopped.
class WaitForPlayableEnd : public engine::CustomWait {
public:
    // Gives the director `playThis`; when the director's object carries a DirectorController, has it
    // rebind the timeline's tracks; then starts the director.
    WaitForPlayableEnd(engine::PlayableDirector* director, engine::TimelineAsset* playThis);

    // True while the director plays or its time is above 0, so the wait also holds before the director's
    // first advance (and under time scale 0); false once the director is gone.
    bool KeepWaiting() override;

    engine::Ref<engine::PlayableDirector> playableDirector;
};

}  // namespace KTN
