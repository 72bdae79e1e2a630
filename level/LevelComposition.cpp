/*
 * Describes a level's stored fields, answers questions about it through its balancing, and
 * computes its list of scenes. The queries accept a level without a balancing.
 */
#include "level/LevelComposition.h"

#include <stdexcept>

#include "app/data/LevelBalancing.h"
#include "engine/FieldVisitor.h"
#include "level/LevelScheduler.h"

void LevelComposition::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("balancing", balancing);
    visitor.Field("extraScenes", extraScenes);
    visitor.Field("removeScenes", removeScenes);
    visitor.Field("intro", intro);
    visitor.Field("outro", outro);
}

std::string LevelComposition::Name() const {
    return balancing ? balancing->GetName() : "null";
}

bool LevelComposition::showShop() const {
    return balancing && balancing->showShop;
}

bool LevelComposition::challengeLevel() const {
    return balancing && balancing->isChallenge;
}

Composition LevelComposition::GetScenesComposition(const Composition& commonScenes,
                                                   eCinematicToPlay cineToPlay) const {
    // The order counts: removeScenes is taken away last, so it can also drop a scene that the
    // intro brought in.
    Composition scenes = commonScenes + extraScenes;
    if (!LevelScheduler::skipIntro() && cineToPlay != eCinematicToPlay::none) {
        // This check sits behind the skip switch, so an outro request throws only while intros are
        // not skipped.
        if (cineToPlay != eCinematicToPlay::intro)
            throw std::out_of_range(
                "Specified argument was out of the range of valid values. (Parameter 'cineToPlay')");
        scenes = scenes + intro.levels + intro.characters;
    }
    return scenes - removeScenes;
}
