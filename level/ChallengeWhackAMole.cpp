#include "level/ChallengeWhackAMole.h"

#include "engine/FieldVisitor.h"
#include "engine/Random.h"
#include "minigames/WhackAMole/Mole.h"

void ChallengeWhackAMole::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("delayBeforeMoleHide", delayBeforeMoleHide);
    visitor.Field("simultaneousMoles", simultaneousMoles);
}

void ChallengeWhackAMole::OnEnabled() {
    KTNComponent::OnEnabled();
    moles.clear();
    for (Mole* mole : GetSceneObject()->GetComponentsInChildren<Mole>(true)) {
        mole->parentChallenge = this;
        mole->FastHide();
        moles.emplace_back(mole);
    }
}

void ChallengeWhackAMole::StartChallenge() {
    active = true;
}

void ChallengeWhackAMole::EndChallenge() {
    active = false;
    for (const engine::Ref<Mole>& mole : moles)
        if (mole) mole->FastHide();
}

void ChallengeWhackAMole::OnFrame() {
    if (!active) return;
    int up = 0;
    for (const engine::Ref<Mole>& mole : moles)
        if (mole && !mole->IsHidden()) ++up;
    if (up < simultaneousMoles) ShowRandomHidden();
}

void ChallengeWhackAMole::OnMoleStartsHiding(Mole* /*mole*/) {
    if (!active) return;
    ShowRandomHidden();
}

void ChallengeWhackAMole::ShowRandomHidden() {
    hiddenMoles.clear();
    for (const engine::Ref<Mole>& mole : moles)
        if (mole && mole->IsHidden()) hiddenMoles.push_back(mole.Get());
    if (hiddenMoles.empty()) return;
    const size_t pick = engine::Random::Current().Index(hiddenMoles.size());
    hiddenMoles[pick]->Show();
}
