#pragma once
#include <string>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "level/PhoneObjective.h"

namespace engine {
class Animator;
}
class ServeObjectiveSettings;

// A pet of the scene asks for attention now and then, in place of a ringing phone: it pops up with the
// warning balloon and goes back when unanswered. The hero plays with it for the work animation's duration
// (game time), one step each; after the last one it succeeds. No likes are earned.
class EntertainPetObjective : public PhoneObjective {
public:
    ENGINE_TYPE(EntertainPetObjective, PhoneObjective)
    void Describe(engine::FieldVisitor& visitor) override;

    int MaxCount() const override { return Steps; }
    // The level's ServesCount when its settings are the serve objectives', else defaultAppearancesCount.
    bool CountSteps(const LevelBalancing* level) override;
    // The pet hidden at once, then the delayed start; the phone pictures are left alone.
    void StartOfShift(LevelComposition* composition) override;
    // The balloon, then the pet out or back.
    void SetWarningBubble(bool show, int fillTime) override;
    engine::Routine Work(CharacterBehaviour* worker) override;
    // Sends the pet out or back when it is not there already.
    void SetPet(bool show);

    int defaultAppearancesCount = 4;
    engine::Ref<engine::Animator> petAnimator;
    std::string petEntertainingAnimationStateName = "Froggy_Happy";
    std::string petHiddenAnimationStateName = "Froggy_hidden";
    std::string petAnimationShowTrigger = "Show";
    std::string petAnimationHideTrigger = "Hide";
    ServeObjectiveSettings* objectiveSettings = nullptr;
    bool petShown = false;
};
