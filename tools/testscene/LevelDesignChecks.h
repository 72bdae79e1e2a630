#pragma once
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

// The environment of a level: the object above its environment sprites. Scenes carry it in every build (an
// overlay dialogue places its backdrop at it); its checks exist in development builds only.
class EnvironmentChecker : public KTN::KTNComponent {
public:
    ENGINE_TYPE(EnvironmentChecker, KTN::KTNComponent)
#if GAME_DEVELOPMENT
    // Every environment sprite that has an image draws with a "MAT_SpriteEnvironment" material.
    void SanityCheck() override;
    // Every environment sprite has a sprite at the settings' pixels per unit.
    void LDSanityCheck(const class LDSharedSettings& settings);
#endif
};

// Development builds only: set-up checks of level-design objects.
#if GAME_DEVELOPMENT
class LDSharedSettings;

// Checks the level-design objects below it: a canvas behind the main camera cannot be clicked, and
// sprite renderers have no place in level design.
class LDChecker : public KTN::KTNComponent {
public:
    ENGINE_TYPE(LDChecker, KTN::KTNComponent)
    void SanityCheck() override;
};

#endif
