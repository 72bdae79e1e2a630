/*
 * Runs minigames played as a sequence of gestures. Starting resets the pictures, each new gesture
 * is placed on its spot, and its progress reports switch images and raise miniGameProgress until
 * the stroke counts as drawn and OnGestureFinish is raised. Ending raises OnGameFinish and drops
 * the listeners. The bottle, lime and frog variants build on LatteArtDrawing and share its
 * ReportProgress and blockParticles, while the pointer variant has its own progress handling. A
 * separate component turns the finish of one window's minigame into frogPlumbingPlayed.
 */
#include "minigames/LatteArt/LatteArtDrawing.h"

#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "minigames/core/MiniGame.h"
#include "minigames/core/MiniGameWindow.h"
#include "minigames/core/MinigameHintInfo.h"
#include "minigames/gestures/BaseGesture.h"

namespace {
constexpr float kParticleInterval = 0.1f;
}  // namespace

namespace LatteArtMiniGame {

void LatteArtDrawing::Describe(engine::FieldVisitor& visitor) {
    GestureDrawing::Describe(visitor);
    // hintInfo is not described here because LatteArtMiniGameWindow assigns it when it picks the
    // drawing.
    visitor.Field("hintArrowYOffcet", hintArrowYOffcet);
}

void LatteArtDrawing::OnStartGame() {
    ListenToProgress();
    SetImagesProgress(drawingPart, false);
    SetImagesProgress(sealPart, false);
    SetImagesProgress(erasingPart, true);
    ShowHint();
}

void LatteArtDrawing::ShowHint() {
    RequestHint(hintInfo, hintArrowYOffcet);
}

void LatteArtDrawing::OnNewGesture(int index, BaseGesture* gesture) {
    // Clearing the flag lets the first report of this stroke raise its event at once, even if the
    // routine from the stroke before is still waiting.
    blockParticles = false;
    // Must run before TakeCurrentImages, which replaces the current images; afterwards the stroke
    // before could no longer be reached to be completed.
    ShowCurrentStroke();
    TakeCurrentImages(index);
    PlaceGesture(index, gesture);
}

void LatteArtDrawing::OnGestureProgress(BaseGesture* gesture) {
    if (gesture == nullptr) return;
    // All three images are worked out afresh from each report, so a total that fell from 0.96 to
    // 0.90 would hide the part and bring the erasing picture back.
    const bool drawn = gesture->TotalProgress() >= kStrokeDone;
    SetImageProgress(currentImage, drawn);
    SetImageProgress(sealImage, drawn);
    SetImageProgress(eraseImage, !drawn);
    ReportProgress(gesture->TotalProgress(), gesture->gestureParameters.sfx);
}

void LatteArtDrawing::ReportProgress(float progress, KTN::SFX* sound) {
    // Started ahead of the threshold test, so unfinished strokes raise the event too.
    StartRoutine(EmitParticle());
    if (progress < kStrokeDone) return;
    // The sound arrives as an argument, so nothing of the gesture is read after the listeners of
    // OnGestureFinish have run.
    OnGestureFinish.Invoke();
    if (sound != nullptr)
        PlaySound(sound);
    else
        PlayCorrectSound();
}

engine::Routine LatteArtDrawing::EmitParticle() {
    // Calls made during the wait return at once and are not queued: reports at 0, 0.04 and 0.08 s
    // raise one event, and a report at 0.12 s raises the next.
    if (blockParticles) co_return;
    blockParticles = true;
    KTN::GameEventSystem::Events().miniGameProgress.Invoke(nullptr);
    co_await engine::WaitForSeconds{kParticleInterval};
    blockParticles = false;
}

void LatteArtDrawing::OnEndGame(int /*quickActionDeadLine*/) {
    // Completes the current stroke before listeners hear of the end, so the picture is whole even
    // when the last gesture stopped early.
    ShowCurrentStroke();
    OnGameFinish.Invoke();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void LatteArtDrawingPointer::Describe(engine::FieldVisitor& visitor) {
    GestureDrawing::Describe(visitor);
    visitor.Field("pointer", pointer);
    visitor.Field("pointerShortAnimationStateName", pointerShortAnimationStateName);
    visitor.Field("pointerLongAnimationStateName", pointerLongAnimationStateName);
}

void LatteArtDrawingPointer::OnStartGame() {
    ListenToProgress();
    SetImagesProgress(drawingPart, false);
    SetImagesProgress(sealPart, false);
    SetImagesProgress(erasingPart, true);
}

void LatteArtDrawingPointer::OnNewGesture(int index, BaseGesture* gesture) {
    ShowCurrentStroke();
    TakeCurrentImages(index);
    PlaceGesture(index, gesture);
}

void LatteArtDrawingPointer::OnGestureProgress(BaseGesture* gesture) {
    if (gesture == nullptr) return;
    const bool drawn = gesture->TotalProgress() >= kStrokeDone;
    SetImageProgress(currentImage, drawn);
    SetImageProgress(sealImage, drawn);
    SetImageProgress(eraseImage, !drawn);
    // Raised on every report, as this class has no blockParticles; the sound and the pen animation
    // below follow the same pace.
    KTN::GameEventSystem::Events().miniGameProgress.Invoke(nullptr);
    PlayCorrectSound();
    // A missing pointer or Animator only skips the animation; the stroke still finishes.
    engine::Animator* pen = pointer ? pointer->GetSceneObject()->GetComponent<engine::Animator>() : nullptr;
    if (pen != nullptr) pen->Play(drawn ? pointerLongAnimationStateName : pointerShortAnimationStateName);
    // Comes last so that this stroke's images, sound and pen are settled before a listener can
    // move on to another gesture.
    if (drawn) OnGestureFinish.Invoke();
}

void LatteArtDrawingPointer::OnEndGame(int /*quickActionDeadLine*/) {
    ShowCurrentStroke();
    OnGameFinish.Invoke();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

}  // namespace LatteArtMiniGame

namespace BottleOpenMiniGame {

void BottleOpenDrawing::Describe(engine::FieldVisitor& visitor) {
    LatteArtDrawing::Describe(visitor);
    visitor.Field("bottleStateSprites", bottleStateSprites);
    visitor.Field("bottleImage", bottleImage);
}

void BottleOpenDrawing::OnStartGame() {
    LatteArtDrawing::OnStartGame();
    // Starts one below the first index because OnNewGesture adds 1 before using it, so the first
    // stroke shows sprite 0.
    state = -1;
}

void BottleOpenDrawing::OnNewGesture(int index, BaseGesture* gesture) {
    // The base version is not called, so no stroke images are taken here and the flag has to be
    // cleared by hand.
    blockParticles = false;
    PlaceGesture(index, gesture);
    state += 1;
    // With three sprites, strokes one to three show indices 0, 1 and 2; a fourth makes state 3,
    // fails the range test and leaves the sprite alone.
    if (bottleImage != nullptr && state >= 0 && state < static_cast<int>(bottleStateSprites.size()))
        bottleImage->sprite = bottleStateSprites[static_cast<size_t>(state)];
}

void BottleOpenDrawing::OnGestureProgress(BaseGesture* gesture) {
    // The null sound makes ReportProgress play the correct sound, so the gesture's own sfx goes
    // unused.
    if (gesture != nullptr) ReportProgress(gesture->TotalProgress(), nullptr);
}

void BottleOpenDrawing::OnEndGame(int /*quickActionDeadLine*/) {
    OnGameFinish.Invoke();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

}  // namespace BottleOpenMiniGame

namespace LimePressMiniGame {

void LimePressDrawing::Describe(engine::FieldVisitor& visitor) {
    LatteArtDrawing::Describe(visitor);
    visitor.Field("imageUnpressed", imageUnpressed);
    visitor.Field("imagePressed", imagePressed);
}

// The two images get opposite values from one flag, so they cannot be asked to show together.
void LimePressDrawing::Press(bool pressed) {
    SetImageProgress(imagePressed, pressed);
    SetImageProgress(imageUnpressed, !pressed);
}

void LimePressDrawing::OnStartGame() {
    LatteArtDrawing::OnStartGame();
    Press(false);
}

void LimePressDrawing::OnNewGesture(int index, BaseGesture* gesture) {
    blockParticles = false;
    PlaceGesture(index, gesture);
    Press(false);
}

void LimePressDrawing::OnGestureProgress(BaseGesture* gesture) {
    if (gesture == nullptr) return;
    // Only ever presses: after 0.70 a report of 0.50 leaves the lime pressed, and the release
    // comes from OnNewGesture. It precedes ReportProgress because that can raise OnGestureFinish,
    // and pressing after a listener had begun the next stroke would undo its release.
    if (gesture->TotalProgress() >= kPressedFrom) Press(true);
    ReportProgress(gesture->TotalProgress(), nullptr);
}

void LimePressDrawing::OnEndGame(int /*quickActionDeadLine*/) {
    OnGameFinish.Invoke();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

}  // namespace LimePressMiniGame

namespace FrogPlumbMinigame {

void FrogPlumbDrawning::SetDrawingObject::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("Enable", Enable);
    visitor.Field("Disable", Disable);
}

void FrogPlumbDrawning::Describe(engine::FieldVisitor& visitor) {
    LatteArtDrawing::Describe(visitor);
    visitor.Field("moveObjects", moveObjects);
    visitor.Field("drawingObjects", drawingObjects);
    visitor.Field("plumb", plumb);
}

void FrogPlumbDrawning::OnNewGesture(int index, BaseGesture* gesture) {
    LatteArtDrawing::OnNewGesture(index, gesture);
    // The switches add up over the strokes, as nothing here reverts those of earlier ones. An
    // index outside the list switches nothing.
    if (index >= 0 && index < static_cast<int>(drawingObjects.size())) {
        const SetDrawingObject& entry = drawingObjects[static_cast<size_t>(index)];
        if (entry.Enable != nullptr) entry.Enable->SetActive(true);
        if (entry.Disable != nullptr) entry.Disable->SetActive(false);
    }
    // Every part is written each time, so the one used before is released: index 1 of three parts
    // gives false, true, false.
    for (size_t i = 0; i < moveObjects.size(); ++i)
        if (moveObjects[i] != nullptr) moveObjects[i]->Using = static_cast<int>(i) == index;
    // The last stroke is judged by the length of drawingObjects, so that list needs one entry per
    // stroke, even an empty one. With four entries the plumbing shows at index 3.
    if (plumb != nullptr && index + 1 == static_cast<int>(drawingObjects.size())) plumb->SetActive(true);
}

void FrogPlumbActivator::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("miniGameWindow", miniGameWindow);
}

void FrogPlumbActivator::OnEnabled() {
    // Passing this as the owner is what lets OnDisabled remove the listener again.
    KTN::GameEventSystem::Events().miniGameFinished.AddListener(
        KTN::Listener::Of(this, &FrogPlumbActivator::OnMinigameFinished), this);
}

void FrogPlumbActivator::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void FrogPlumbActivator::OnMinigameFinished(MiniGame* miniGame) {
    // The event reports whichever minigame finished, so the owner of the window is compared to let
    // through only its own.
    if (miniGameWindow != nullptr && miniGame != nullptr && miniGame == miniGameWindow->GetOwner())
        KTN::GameEventSystem::Events().frogPlumbingPlayed.Invoke();
}

}  // namespace FrogPlumbMinigame
