#pragma once
#include <typeinfo>

#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace engine {
class TimelineAsset;
}

// The base of every settings asset that a level can play: a timeline inside the running level, a level
// whose intro is played inside the running level, an overlay dialogue.
class PlayableSettingsAsset : public engine::Asset {
public:
    ENGINE_TYPE(PlayableSettingsAsset, engine::Asset)

    // Plays the asset by its exact kind: a TimelineSettingsAsset through the level's director, a
    // LevelBalancing through the in-level cinematic loader, an OverlayDialog through the overlay dialogue
    // manager (an error line without one). Any other kind throws std::logic_error.
    virtual void SummonPlayable();

    // What SummonPlayable does for an exact kind. The story wing, which this wing does not include, sets
    // one for each of the three kinds when it registers its types: plain functions and no state of a run,
    // so process-wide, as the type registry is.
    using Player = void (*)(PlayableSettingsAsset& asset);
    static void SetPlayer(const std::type_info& kind, Player player);
};

// A timeline played inside the running level.
class TimelineSettingsAsset : public PlayableSettingsAsset {
public:
    ENGINE_TYPE(TimelineSettingsAsset, PlayableSettingsAsset)
    void Describe(engine::FieldVisitor& visitor) override;
    engine::TimelineAsset* PlayableAsset = nullptr;
};
