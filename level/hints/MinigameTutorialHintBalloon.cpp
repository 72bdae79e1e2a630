/*
 * Places the balloon beside its hint point, starts its opening animation a frame later, and delays
 * its destruction on an unforced close.
 */
#include "level/hints/MinigameTutorialHintBalloon.h"

#include "engine/Animator.h"
#include "engine/SceneObject.h"

engine::Routine MinigameTutorialHintBalloon::Init() {
    const TutorialSideInfo* chosen = sideInfo.size() == 1 ? &sideInfo.front() : nullptr;
    if (sideInfo.size() > 1) chosen = ChooseSide();
    if (chosen != nullptr) PlaceBeside(*chosen, HintPoint);
    engine::Animator* animator = BalloonAnimator();
    if (animator != nullptr) animator->SetEnabled(true);
    co_await engine::WaitForNextFrame{};
    // The animator may have gone or changed during the wait, so it is fetched again before use.
    if (animator != nullptr && BalloonAnimator() == animator)
        animator->SetTrigger(wobbles ? "OpenWobble" : "Open");
}

void MinigameTutorialHintBalloon::Close(bool isForced) {
    Balloon::Close(isForced);
    if (!isForced) engine::Destroy(GetSceneObject(), 1.0f);
}
