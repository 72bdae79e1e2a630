/*
 * Keeps a set number of moles out by two routes that share `hiddenMoles`: Play checks the count
 * each frame, and a mole that starts hiding calls back for a replacement. Both rebuild the list
 * before drawing from it. `isRunning` controls the loop, while `active` controls the callback.
 */
#include "level/ChallengeWhackAMole.h"

#include "app/ui/PointerManager.h"
#include "engine/FieldVisitor.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "minigames/WhackAMole/Mole.h"

void ChallengeWhackAMole::Describe(engine::FieldVisitor& visitor) {
    ChallengeBase::Describe(visitor);
    visitor.Field("simultaneousMoles", simultaneousMoles);
    visitor.Field("delayBeforeMoleHide", delayBeforeMoleHide);
    visitor.Field("active", active);
}

void ChallengeWhackAMole::OnEnabled() {
    ChallengeBase::OnEnabled();
    moles.clear();
    active = false;
    for (Mole* mole : GetSceneObject()->GetComponentsInChildren<Mole>(true)) moles.emplace_back(mole);
    nbMoles = static_cast<int>(moles.size());
    hiddenMoles.reserve(moles.size());
    for (const engine::Ref<Mole>& mole : moles) {
        // The link comes before the hiding, and `active` is still false here, so a mole that
        // reports its hiding during FastHide brings no other one out.
        mole->parentChallenge = this;
        mole->FastHide();
    }
    active = true;
}

void ChallengeWhackAMole::Initialize() {
    ChallengeBase::Initialize();
    KTN::PointerManager::ClearPointableList();
}

void ChallengeWhackAMole::StartChallenge() {
    // Play tests `isRunning` on entry, so it is set before the routine starts. A previous own
    // routine is stopped first, so two loops never fill the same holes.
    isRunning = true;
    active = true;
    StopRoutine(ownPlay);
    ownPlay = StartRoutine(Play(nullptr));
}

void ChallengeWhackAMole::EndChallenge() {
    isRunning = false;
    HideAll();
}

void ChallengeWhackAMole::HideAll() {
    // Cleared before the loop, or the moles being hidden could call up replacements.
    active = false;
    for (const engine::Ref<Mole>& mole : moles)
        if (mole) mole->FastHide();
}

engine::Routine ChallengeWhackAMole::Play(LevelComposition* /*level*/) {
    while (isRunning) {
        KeepMolesOut();
        co_await engine::WaitForNextFrame{};
    }
    HideAll();
    SendFinishedEvent();
}

void ChallengeWhackAMole::KeepMolesOut() {
    RefreshHiddenMoles();
    // With 5 moles and 2 wanted, 5 hidden gives 0 out and shows one, 4 hidden gives 1 out and
    // shows another, and 3 hidden gives 2 out and shows none.
    if (nbMoles - static_cast<int>(hiddenMoles.size()) < simultaneousMoles) ShowAMole();
}

void ChallengeWhackAMole::RefreshHiddenMoles() {
    hiddenMoles.clear();
    for (auto it = moles.rbegin(); it != moles.rend(); ++it)
        if (Mole* mole = it->Get(); mole && mole->IsHidden()) hiddenMoles.push_back(mole);
}

void ChallengeWhackAMole::ShowAMole() {
    if (hiddenMoles.empty()) return;
    const size_t pick = engine::Random::Current().Index(hiddenMoles.size());
    Mole* mole = hiddenMoles[pick];
    // Taken off the list, so a second call without a refresh cannot draw the same mole.
    hiddenMoles.erase(hiddenMoles.begin() + static_cast<std::ptrdiff_t>(pick));
    mole->Show();
}

void ChallengeWhackAMole::OnMoleStartsHiding(Mole* /*mole*/) {
    if (!active) return;
    RefreshHiddenMoles();
    ShowAMole();
}
