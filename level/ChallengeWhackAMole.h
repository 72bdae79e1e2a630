#pragma once
#include <vector>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "level/ChallengeBase.h"
#include "minigames/WhackAMole/MoleChallenge.h"

// The challenge of moles among its children: when enabled it takes them as its own and hides them at
// once; while it runs it keeps `simultaneousMoles` of them out, showing a random hidden one a frame while
// fewer are out and one more whenever a mole starts hiding; when it stops it is inactive, hides every mole
// at once and raises `challengeFinished`.
class ChallengeWhackAMole : public ChallengeBase, public MoleChallenge {
public:
    ENGINE_TYPE(ChallengeWhackAMole, ChallengeBase)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnEnabled() override;
    // The base's step, then the pointer manager's list of tappable objects cleared.
    void Initialize() override;
    engine::Routine Play(LevelComposition* level) override;

    // Runs the game at once, outside a shift: the challenge is running and active.
    void StartChallenge();
    // Stops it at once: inactive and every mole hidden; a running Play then raises `challengeFinished`.
    void EndChallenge();
    bool IsActive() const { return active; }
    // The hidden moles, from the last mole to the first.
    void RefreshHiddenMoles();
    // One hidden mole at random is shown; nothing when none is hidden.
    void ShowAMole();
    // A mole starts hiding: while active, one of the hidden moles is shown in its place.
    void OnMoleStartsHiding(Mole* mole) override;
    int DelayBeforeMoleHide() const override { return delayBeforeMoleHide; }
    // One step of the running game: a mole shown while fewer than `simultaneousMoles` are out.
    void KeepMolesOut();

    int simultaneousMoles = 2;
    // Milliseconds of level time a mole stays up before it hides by itself.
    int delayBeforeMoleHide = 3000;
    bool active = false;
    std::vector<engine::Ref<Mole>> moles;
    int nbMoles = 0;
    std::vector<Mole*> hiddenMoles;

private:
    void HideAll();
    engine::RoutineHandle ownPlay;
};
