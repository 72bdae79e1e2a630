/*
 * Opens a tutorial balloon beside a named button and later closes it. Init runs Announce, then
 * TakeSide, and only then the base opening, so listeners hear of the balloon before it has been
 * moved. TakeSide asks ChooseSide for the entry matching Side, looks up the button and passes its
 * hint point to PlaceBeside, so hintButtonName, sideInfo and Side have to be set before Init runs.
 * Close fires the animation trigger and leaves the events and the removal to CloseReported.
 */
#include "level/TutorialHintBalloon.h"

#include <fmt/format.h>

#include <cmath>

#include "app/data/GameParameters.h"
#include "characters/AnchorPoint.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFXSingletonPlayer.h"
#include "level/hints/TextLineLimitFitter.h"
#include "level/hints/TutorialGameButton.h"
#include "level/hints/TutorialMood.h"

namespace {
constexpr float kSideFadeDelay = 0.5f;
constexpr float kSideFadeDuration = 0.5f;
constexpr float kRemoveDelay = 1.0f;
}  // namespace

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
    // Reached only by a value outside the four enumerators, for example 7 cast to the enum.
    return "?";
}

void TutorialHintBalloon::TutorialSideInfo::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("Side", Side);
    visitor.Field("AnchorRect", AnchorRect);
    visitor.Field("Go", Go);
    visitor.Field("Multiplier", Multiplier);
}

void TutorialHintBalloon::Describe(engine::FieldVisitor& visitor) {
    DialogBalloon::Describe(visitor);
    visitor.Field("hintButtonName", hintButtonName);
    visitor.Field("sideInfo", sideInfo);
    visitor.Field("textLineLimitFitter", textLineLimitFitter);
    visitor.Field("Side", Side);
}

engine::Routine TutorialHintBalloon::Init() {
    Announce();
    TakeSide();
    co_await DialogBalloon::Init();
}

void TutorialHintBalloon::Announce() {
    // Each call adds one more to the parent canvas, so announcing twice would raise it by two.
    if (engine::Canvas* canvas = parentCanvas.Get()) canvas->sortingOrder += 1;
    if (const GameParameters* parameters = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(parameters->simpleGamePopsSFX, parameters->stationAMG);
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.tutorialBalloonOpened.Invoke();
    events.tutorialHintBalloonOpened.Invoke(hintButtonName);
}

void TutorialHintBalloon::TakeSide() {
    // With fewer than two entries the balloon keeps its position and only the animator is enabled.
    if (sideInfo.size() >= 2) {
        if (const TutorialSideInfo* side = ChooseSide()) {
            engine::SceneObject* target = engine::Runtime::Current().FindObject(hintButtonName);
            if (target == nullptr) {
                // The balloon opens where it stands, its animator left as it is.
                engine::Debug::LogError(fmt::format("Can't find button name = {0}", hintButtonName));
                // Leaves before the animator is enabled at the end, whereas a missing hint point
                // is logged and still gets there. ChooseSide has already switched the other
                // pointers off by now.
                return;
            }
            const TutorialGameButton* button = target->GetComponent<TutorialGameButton>();
            AnchorPoint* point = button != nullptr ? button->hintPoint.First() : nullptr;
            if (point == nullptr) {
                engine::Debug::LogError(fmt::format(
                    "TutorialHintBalloon on '{}': '{}' has no TutorialGameButton with a point in hintPoint",
                    GetSceneObject()->GetName(), hintButtonName));
            } else {
                const glm::vec3 anchor = point->WorldPosition();
                PlaceBeside(*side, {anchor.x, anchor.y});
            }
        }
    }
    if (engine::Animator* animator = BalloonAnimator()) animator->SetEnabled(true);
}

const TutorialHintBalloon::TutorialSideInfo* TutorialHintBalloon::ChooseSide() {
    const TutorialSideInfo* chosen = nullptr;
    for (const TutorialSideInfo& info : sideInfo) {
        // The first match wins: a later entry with the same Side falls to the else branch and has
        // its object switched off too.
        if (info.Side == Side && chosen == nullptr)
            chosen = &info;
        else if (info.Go != nullptr)
            info.Go->SetActive(false);
    }
    if (chosen == nullptr)
        engine::Debug::LogError(fmt::format("Can't find this side {0}", TutorialBalloonSideName(Side)));
    return chosen;
}

void TutorialHintBalloon::PlaceBeside(const TutorialSideInfo& side, glm::vec2 anchor) {
    if (side.AnchorRect != nullptr) {
        engine::Transform* self = GetTransform();
        const glm::vec3 balloon = self->GetPosition();
        const glm::vec3 tip = side.AnchorRect->GetTransform()->GetPosition();
        // The distance loses its sign in fabs, so Multiplier has to supply the direction from tip
        // to balloon. With the anchor at x 100, the balloon at 50, its tip at 20 and a multiplier
        // of 1, the balloon moves to 130 and the tip, carried along by 80, lands on 100. A tip to
        // the right of the balloon needs -1. The balloon keeps its own z.
        self->SetPosition({anchor.x + side.Multiplier.x * std::fabs(balloon.x - tip.x),
                           anchor.y + side.Multiplier.y * std::fabs(balloon.y - tip.y), balloon.z});
    }
    if (side.Go != nullptr)
        if (engine::Graphic* pointer = side.Go->GetComponent<engine::Graphic>())
            engine::Tweens::FadeTo(pointer, 1.0f, kSideFadeDuration)->SetDelay(kSideFadeDelay);
}

void TutorialHintBalloon::Close(bool isForced) {
    if (engine::Animator* animator = BalloonAnimator()) animator->SetTrigger("Close");
    CloseReported(isForced);
}

void TutorialHintBalloon::CloseReported(bool isForced) {
    DialogBalloon::Close(isForced);
    // A forced close ends here, with no closing events and no removal by this class.
    if (isForced) return;
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.tutorialBalloonClosed.Invoke();
    events.overlayDialog.Invoke(true);
    // The delay keeps the object alive while the animation triggered in Close can play.
    engine::Destroy(GetSceneObject(), kRemoveDelay);
}

void TutorialHintBalloon::SetText(const std::string& text) {
    if (TextLineLimitFitter* fitter = textLineLimitFitter.Get())
        fitter->SetText(text);
    else
        DialogBalloon::SetText(text);
}

engine::Routine TutorialHintBalloon::ScoreHearts() {
    // This is relative to the parent, unlike the world position PlaceBeside sets.
    const glm::vec3 local = GetTransform()->localPosition;
    return GiveScoreTutorial::ScoreHearts({local.x, local.y});
}
