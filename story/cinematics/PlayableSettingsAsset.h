#pragma once
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

// The base of every settings asset that a level can play.
class PlayableSettingsAsset : public engine::Asset {
public:
    ENGINE_TYPE(PlayableSettingsAsset, engine::Asset)

    // Plays the asset by its kind; the base plays nothing.
    virtual void SummonPlayable() {}
};
