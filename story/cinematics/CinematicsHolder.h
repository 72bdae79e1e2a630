#pragma once
#include <string>

#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "story/cinematics/CinematicToPlay.h"
#include "story/phone/PhonePopup.h"

namespace engine {
class TimelineAsset;
}
class AnimaticInfo;

// The cinematics of one level scene: its intro, outro and after-story tutorial timelines, its intro and
// outro video animatics, and the phone content its cinematic of `cineType` unlocks.
class CinematicsHolder : public KTN::KTNComponent {
public:
    ENGINE_TYPE(CinematicsHolder, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    // The intro or outro timeline; `none` warns "Trying to load a cinematic that is neither an intro nor
    // an outro" and gives none; another value throws std::out_of_range naming "cinematicToPlay".
    engine::TimelineAsset* GetTimelineAssetFor(eCinematicToPlay cinematicToPlay) const;
    // The intro or outro video path; empty for the others.
    std::string GetAnimaticPath(eCinematicToPlay cinematic) const;
    // The intro is a tutorial, or a tutorial timeline follows it.
    bool IsTutorial() const { return introTutorial || TutorialAfterStoryAsset != nullptr; }

    engine::TimelineAsset* IntroAsset = nullptr;
    engine::TimelineAsset* OutroAsset = nullptr;
    engine::TimelineAsset* TutorialAfterStoryAsset = nullptr;
    std::string IntroAnimaticPath;
    std::string OutroAnimaticPath;
    // The level's intro carries a tutorial.
    bool introTutorial = false;
    bool phoneAppNextUnlock = false;
    ZEVPhone::PhonePopup::PhoneApp appType = ZEVPhone::PhonePopup::PhoneApp::Rurodoz;
    std::string RurodozChatId;
    eCinematicToPlay cineType = eCinematicToPlay::intro;
    ::AnimaticInfo* AnimaticInfo = nullptr;
    // A video played after a skipped outro timeline.
    std::string AnimaticOutroAfterTiemeline;
    // This holder belongs to an in-level cinematic level loaded over the running one.
    bool IsAdditive = false;
    // Run time only: the tutorial timeline was started once.
    bool tutorialPlayed = false;
};
