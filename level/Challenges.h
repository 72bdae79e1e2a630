#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "level/ChallengeBase.h"
#include "level/MultipleAppearanceParameters.h"

namespace engine {
class SpriteRenderer;
}
class MiniGame;

// Launches its minigames one after the other, at random, for the whole shift: after each game ends it
// waits `delayBetweenGames` level ms; with two or more games the same one never comes twice in a row.
// Without games it logs an error and only waits for the end of the shift.
class ChallengeMinigames : public ChallengeBase {
public:
    ENGINE_TYPE(ChallengeMinigames, ChallengeBase)
    void Describe(engine::FieldVisitor& visitor) override;
    // The base's step, the challenge background shown, the list of tappable objects cleared.
    void Initialize() override;
    engine::Routine Play(LevelComposition* level) override;

    std::vector<MiniGame*> gamesToLaunch;
    int delayBetweenGames = 2000;
    engine::Ref<engine::SpriteRenderer> challengeBackground;
};

// Something that recurs `appearances` times over the shift, each occurrence a step of the gauge; it ends
// with the appearances, which may be before the end of the shift.
class RecuringChallenge : public ChallengeBase {
public:
    ENGINE_TYPE(RecuringChallenge, ChallengeBase)
    void Describe(engine::FieldVisitor& visitor) override;
    engine::Routine Play(LevelComposition* level) override;
    virtual void Occur();
    // A debugger's stop; nothing in play.
    void Break() {}

    MultipleAppearanceParameters appearances;
    std::string debugState;
    int count = 0;
};

// Turns the success of a level's objective into `glassSlipperAchievement`.
class GlassSlipperEventActivator : public KTN::KTNComponent {
public:
    ENGINE_TYPE(GlassSlipperEventActivator, KTN::KTNComponent)
    void OnEnabled() override;
    void OnDisabled() override;
    void OnObjectiveEnded(BaseObjective* objective);
};
