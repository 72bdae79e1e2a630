#pragma once
// Development builds only: set-up checks of level-design and environment objects.
#if GAME_DEVELOPMENT
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

class LDSharedSettings;

// Checks the level-design objects below it: a canvas behind the main camera cannot be clicked, and
// sprite renderers have no place in level design.
class LDChecker : public KTN::KTNComponent {
public:
    ENGINE_TYPE(LDChecker, KTN::KTNComponent)
    void SanityCheck() override;
};

// Checks the environment sprites below it: their material, their sprite and its pixels per unit.
class EnvironmentChecker : public KTN::KTNComponent {
public:
    ENGINE_TYPE(EnvironmentChecker, KTN::KTNComponent)
    // Every environment sprite that has an image draws with a "MAT_SpriteEnvironment" material.
    void SanityCheck() override;
    // Every environment sprite has a sprite at the settings' pixels per unit.
    void LDSanityCheck(const LDSharedSettings& settings);
};

#endif
