#include "story/cinematics/CinematicsHolder.h"

#include "engine/FieldVisitor.h"
#include "engine/TimelineAsset.h"
#include "story/AnimaticInfo.h"

void CinematicsHolder::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("IntroAsset", IntroAsset);
    visitor.Field("IntroAnimaticPath", IntroAnimaticPath);
    visitor.Field("OutroAnimaticPath", OutroAnimaticPath);
    visitor.Field("AnimaticInfo", AnimaticInfo);
    visitor.Field("introTutorial", introTutorial);
}

std::string CinematicsHolder::GetAnimaticPath(eCinematicToPlay cinematic) const {
    switch (cinematic) {
        case eCinematicToPlay::intro:
            return IntroAnimaticPath;
        case eCinematicToPlay::outro:
            return OutroAnimaticPath;
        default:
            return {};
    }
}
