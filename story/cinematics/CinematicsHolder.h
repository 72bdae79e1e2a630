#pragma once
#include <string>

#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "story/cinematics/CinematicToPlay.h"

namespace engine {
class TimelineAsset;
}
class AnimaticInfo;

// The cinematics of one level scene: its intro timeline and its intro and outro video animatics.
class CinematicsHolder : public KTN::KTNComponent {
public:
    ENGINE_TYPE(CinematicsHolder, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    // The intro or outro video path; empty for the others.
    std::string GetAnimaticPath(eCinematicToPlay cinematic) const;

    engine::TimelineAsset* IntroAsset = nullptr;
    std::string IntroAnimaticPath;
    std::string OutroAnimaticPath;
    ::AnimaticInfo* AnimaticInfo = nullptr;
    // The level's intro carries a tutorial.
    bool introTutorial = false;
};
