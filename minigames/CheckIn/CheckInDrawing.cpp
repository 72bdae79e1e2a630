/*
 * Shows a form's progress as its marks are traced, by switching four sets of pictures: marks,
 * seals, hints and erasing pictures. OnStartGame sets the starting look, OnNewGesture closes the
 * mark before and takes the next one, and OnGestureProgress updates the current one. OnEndGame
 * closes the last mark. These methods share the current pictures, so a mark must be closed before
 * they are replaced.
 */
#include "minigames/CheckIn/CheckInDrawing.h"

#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFX.h"
#include "minigames/core/MinigameHintInfo.h"
#include "minigames/gestures/BaseGesture.h"

namespace CheckInMiniGame {

// hintInfo is not described, because the window sets it when it picks the drawing.
void CheckInDrawing::Describe(engine::FieldVisitor& visitor) {
    GestureDrawing::Describe(visitor);
    visitor.Field("tutorialText", tutorialText);
    visitor.Field("hintArrowYOffcet", hintArrowYOffcet);
    visitor.Field("hintPart", hintPart);
    visitor.Field("pointer", pointer);
    visitor.Field("gestureSFX", gestureSFX);
    visitor.Field("pointerShortAnimationStateName", pointerShortAnimationStateName);
    visitor.Field("pointerLongAnimationStateName", pointerLongAnimationStateName);
}

void CheckInDrawing::OnStartGame() {
    ListenToProgress();
    SetImagesProgress(sealPart, false);
    SetImagesProgress(hintPart, false);
    SetImagesProgress(erasingPart, true);
    hintImage = EntryAt(hintPart, 0);
    // Must follow the line that turns the whole hint set off, or the first hint would be hidden
    // too.
    SetImageProgress(hintImage, true);
    ShowHint();
}

void CheckInDrawing::ShowHint() {
    RequestHint(hintInfo, hintArrowYOffcet);
}

void CheckInDrawing::FinishCurrentMark(const std::string& penState) {
    // With no mark taken yet there is nothing to close, and the pen is not moved.
    if (currentImage == nullptr) return;
    ShowCurrentStroke();
    SetImageProgress(hintImage, false);
    ShowPointer(currentImage->GetTransform()->GetPosition(), penState);
}

void CheckInDrawing::OnNewGesture(int index, BaseGesture* gesture) {
    // Runs while the current picture and hint still belong to the mark before; the lines below
    // replace them.
    FinishCurrentMark(pointerShortAnimationStateName);
    TakeCurrentImages(index);
    hintImage = EntryAt(hintPart, index);
    PlaceGesture(index, gesture);
    SetImageProgress(hintImage, true);
}

void CheckInDrawing::OnGestureProgress(BaseGesture* gesture) {
    if (gesture == nullptr) return;
    if (gestureSFX != nullptr) PlaySound(gestureSFX);
    // The header gives the threshold as 0.95: at 0.90 the hint and erasing picture show, at 0.96
    // the mark and its seal do.
    const bool drawn = gesture->TotalProgress() >= kStrokeDone;
    SetImageProgress(currentImage, drawn);
    SetImageProgress(sealImage, drawn);
    SetImageProgress(hintImage, !drawn);
    SetImageProgress(eraseImage, !drawn);
    KTN::GameEventSystem::Events().miniGameProgress.Invoke(nullptr);
    PlayCorrectSound();
    if (drawn) OnGestureFinish.Invoke();
}

void CheckInDrawing::OnEndGame(int /*quickActionDeadLine*/) {
    // No further gesture follows the last mark, so it is closed here instead of in OnNewGesture.
    FinishCurrentMark(pointerLongAnimationStateName);
    OnGameFinish.Invoke();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void CheckInDrawing::ShowPointer(glm::vec3 position, const std::string& animationState) {
    if (pointer == nullptr) return;
    pointer->SetPosition(position);
    // A pointer without an animator is still moved, just without a stroke.
    if (engine::Animator* pen = pointer->GetSceneObject()->GetComponent<engine::Animator>())
        pen->Play(animationState);
}

}  // namespace CheckInMiniGame
