#pragma once
#include <glm/vec2.hpp>

#include "characters/CustomerMood.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

// The mood of a scripted tutorial customer: it starts with `startHearts` of `tutorialMaxHearts`, gains a
// heart when the tutorial says so, and at its checkout flies its hearts to the score bar without scoring.
class TutorialMood : public CustomerMood {
public:
    ENGINE_TYPE(TutorialMood, CustomerMood)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnEnabled() override;
    using CustomerMood::IncreaseMood;
    // One more full heart.
    void IncreaseMood();
    // Starts the checkout routine: one heart a beat from the mood display to the score bar.
    void Checkout();

    int tutorialMaxHearts = 3;
    int startHearts = 1;

private:
    engine::Routine CheckingOut();
};

// Flies `GameParameters.HeartsForTutorialPopup` hearts to the score bar when enabled, adding
// `ScorePerCleanStation` for each.
class GiveScoreTutorial : public KTN::KTNComponent {
public:
    ENGINE_TYPE(GiveScoreTutorial, KTN::KTNComponent)
    void OnEnabled() override;

    // The score routine, flying the hearts from `from` (a local position's x and y); the tutorial hint
    // balloon runs it too.
    static engine::Routine ScoreHearts(glm::vec2 from);
};
