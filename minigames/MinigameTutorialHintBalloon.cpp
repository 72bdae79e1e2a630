/*
 * Places a tutorial balloon next to its hint point and opens it. Init picks one entry of sideInfo,
 * hides the pointers of the others, shifts the balloon by its distance to the chosen anchor and
 * triggers the opening animation one frame later. Close leaves the closing to Balloon and, unless
 * forced, destroys the object after one second.
 */
#include "minigames/MinigameTutorialHintBalloon.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/Animator.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

const char* TutorialBalloonSideName(TutorialBalloonSide side) {
    switch (side) {
        case TutorialBalloonSide::TopRight:
            return "TopRight";
        case TutorialBalloonSide::TopLeft:
            return "TopLeft";
        case TutorialBalloonSide::BottomRight:
            return "BottomRight";
        case TutorialBalloonSide::BottomLeft:
            return "BottomLeft";
    }
    return "?";
}

engine::Routine MinigameTutorialHintBalloon::Init() {
    // A lone entry is taken whatever its Side is. With several, the last match wins; with no match
    // the error is logged and the balloon opens where it stands.
    const TutorialSideInfo* chosen = sideInfo.size() == 1 ? &sideInfo.front() : nullptr;
    if (sideInfo.size() > 1) {
        for (const TutorialSideInfo& info : sideInfo)
            if (info.Side == Side) chosen = &info;
        if (chosen == nullptr) {
            engine::Debug::LogError(fmt::format("Can't find this side {0}", TutorialBalloonSideName(Side)));
        } else {
            for (const TutorialSideInfo& info : sideInfo)
                if (&info != chosen && info.Go != nullptr) info.Go->SetActive(false);
        }
    }
    if (chosen != nullptr && chosen->AnchorRect != nullptr) {
        engine::Transform* self = GetTransform();
        const glm::vec3 balloon = self->GetPosition();
        const glm::vec3 anchor = chosen->AnchorRect->GetTransform()->GetPosition();
        // The distance is unsigned and Multiplier gives it direction: hint x 2, balloon x 5,
        // anchor x 4 and Multiplier.x -1 give 2 + 1 * -1 = 1. The balloon's z is kept.
        self->SetPosition({HintPoint.x + std::fabs(balloon.x - anchor.x) * chosen->Multiplier.x,
                           HintPoint.y + std::fabs(balloon.y - anchor.y) * chosen->Multiplier.y, balloon.z});
    }
    if (chosen != nullptr && chosen->Go != nullptr)
        if (engine::Graphic* pointerGraphic = chosen->Go->GetComponent<engine::Graphic>())
            engine::Tweens::FadeTo(pointerGraphic, 1.0f, 0.5f)->SetDelay(0.5f);
    engine::Animator* animator = BalloonAnimator();
    if (animator != nullptr) animator->SetEnabled(true);
    co_await engine::WaitForNextFrame{};
    // The animator is looked up again because it may have changed or gone during the frame's wait.
    if (animator != nullptr && BalloonAnimator() == animator)
        animator->SetTrigger(wobbles ? "OpenWobble" : "Open");
}

void MinigameTutorialHintBalloon::Close(bool isForced) {
    Balloon::Close(isForced);
    if (!isForced) engine::Destroy(GetSceneObject(), 1.0f);
}
