#pragma once
#include <vector>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

class Mole;

// The challenge that drives the moles among its children: when enabled it takes them as its own and hides
// them at once; while it runs it keeps `simultaneousMoles` of them up, showing a random hidden one a frame
// while fewer are up; when it ends it is inactive and hides every mole at once.
class ChallengeWhackAMole : public KTN::KTNComponent {
public:
    ENGINE_TYPE(ChallengeWhackAMole, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnEnabled() override;
    void OnFrame() override;

    // The challenge runs from here until EndChallenge.
    void StartChallenge();
    void EndChallenge();
    bool IsActive() const { return active; }
    // A mole starts hiding: while active, one of the hidden moles is shown in its place.
    void OnMoleStartsHiding(Mole* mole);

    // Milliseconds of level time a mole stays up before it hides by itself.
    int delayBeforeMoleHide = 3000;
    int simultaneousMoles = 2;

private:
    void ShowRandomHidden();

    std::vector<engine::Ref<Mole>> moles;
    std::vector<Mole*> hiddenMoles;
    bool active = false;
};
