/*
 * Describes a level's cinematics to a field visitor and turns the choice of intro or outro into a
 * timeline or a video path. The two lookups treat other choices differently: the timeline one
 * warns or throws, the path one quietly gives an empty string.
 */
#include "story/cinematics/CinematicsHolder.h"

#include <stdexcept>

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/TimelineAsset.h"
#include "story/AnimaticInfo.h"

void CinematicsHolder::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("IntroAsset", IntroAsset);
    visitor.Field("OutroAsset", OutroAsset);
    visitor.Field("TutorialAfterStoryAsset", TutorialAfterStoryAsset);
    visitor.Field("IntroAnimaticPath", IntroAnimaticPath);
    visitor.Field("OutroAnimaticPath", OutroAnimaticPath);
    visitor.Field("introTutorial", introTutorial);
    visitor.Field("phoneAppNextUnlock", phoneAppNextUnlock);
    visitor.Field("appType", appType);
    visitor.Field("RurodozChatId", RurodozChatId);
    visitor.Field("cineType", cineType);
    visitor.Field("AnimaticInfo", AnimaticInfo);
    visitor.Field("AnimaticOutroAfterTiemeline", AnimaticOutroAfterTiemeline);
    visitor.Field("IsAdditive", IsAdditive);
}

// Has no default case, so a value outside the enum, such as 3 from a cast, leaves the switch and
// reaches the throw. The caller must be ready for null, both for none and for an unset asset.
engine::TimelineAsset* CinematicsHolder::GetTimelineAssetFor(eCinematicToPlay cinematicToPlay) const {
    switch (cinematicToPlay) {
        case eCinematicToPlay::intro:
            return IntroAsset;
        case eCinematicToPlay::outro:
            return OutroAsset;
        case eCinematicToPlay::none:
            engine::Debug::LogWarning("Trying to load a cinematic that is neither an intro nor an outro");
            return nullptr;
    }
    throw std::out_of_range("cinematicToPlay");
}

std::string CinematicsHolder::GetAnimaticPath(eCinematicToPlay cinematic) const {
    switch (cinematic) {
        case eCinematicToPlay::intro:
            return IntroAnimaticPath;
        case eCinematicToPlay::outro:
            return OutroAnimaticPath;
        // Takes in none as well as values outside the enum.
        default:
            return {};
    }
}
