#pragma once
#include <string>

#include "app/data/Composition.h"
#include "story/cinematics/CinematicComposition.h"
#include "story/cinematics/CinematicToPlay.h"

class LevelBalancing;

// One level of a location: its balancing, the scenes it adds to and removes from the location's common
// scenes, and the scenes of its intro and outro cinematics.
class LevelComposition {
public:
    void Describe(engine::FieldVisitor& visitor);

    // The balancing's asset name, or "null" without a balancing.
    std::string Name() const;
    bool showShop() const;
    bool challengeLevel() const;
    // The level's scenes: the common and extra scenes, then (unless intros are skipped or `cineToPlay`
    // is none) the intro's level and character scenes, less the removed scenes. Throws
    // std::out_of_range naming "cineToPlay" for the outro.
    Composition GetScenesComposition(const Composition& commonScenes, eCinematicToPlay cineToPlay) const;
    const Composition& GetExtraScenes() const { return extraScenes; }

    LevelBalancing* balancing = nullptr;
    Composition extraScenes;
    Composition removeScenes;
    CinematicComposition intro;
    CinematicComposition outro;
};
