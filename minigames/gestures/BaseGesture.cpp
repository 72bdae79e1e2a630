/*
 * Runs one gesture popup from opening to completion. InitWithParams sets up the text, trail and
 * gauge, then has the subclass create an action, whose BaseInit resets progress, sprite and stroke
 * count. Pointer events go to that action, which turns drags near the handle into changes of the
 * owner's progress and count. OnFrame polls the total and completes the popup once the tolerance
 * is met. The action works on the popup's state through its owner pointer, so BaseInit has to run
 * before drags can count.
 */
#include "minigames/gestures/BaseGesture.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/localization/Localization.h"
#include "app/localization/LocalizedFontOverrider.h"
#include "app/ui/PointerManager.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "minigames/gestures/SimpleGameGauge.h"

void BaseGesture::Describe(engine::FieldVisitor& visitor) {
    PopupBaseWindow::Describe(visitor);
    visitor.Field("cursor", cursor);
    visitor.Field("cursorImage", cursorImage);
    visitor.Field("ringCursorImage", ringCursorImage);
    visitor.Field("baseCursorSprite", baseCursorSprite);
    visitor.Field("dragCursorSprite", dragCursorSprite);
    visitor.Field("countText", countText);
    visitor.Field("ant", ant);
    visitor.Field("simpleGameGauge", simpleGameGauge);
    visitor.Field("antCount", antCount);
    visitor.Field("antSpeed", antSpeed);
    visitor.Field("rubText", rubText);
    visitor.Field("toleranceCursorDistance", toleranceCursorDistance);
    visitor.Field("heroAnimation", heroAnimation);
    visitor.Field("animationProgressType", animationProgressType);
    visitor.Field("cursorText", cursorText);
}

void BaseGesture::OnOpening() {
    // Written directly instead of through TotalProgress, so opening raises no onGestureProgress.
    totalProgress = 0.0f;
    PopupBaseWindow::OnOpening();
    auto& events = KTN::GameEventSystem::Events();
    // Both listeners are registered under this, the same key OnClosed uses to remove them.
    events.onClearLevel.AddListener(KTN::Listener::Of(this, &BaseGesture::OnClearLevel), this);
    events.pauseChanged.AddListener(KTN::Listener::Of(this, &BaseGesture::OnPauseChanged), this);
}

void BaseGesture::OnClosed() {
    PopupBaseWindow::OnClosed();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void BaseGesture::OnDisabled() {
    PopupBaseWindow::OnDisabled();
    // A popup disabled in mid-drag may get no end-drag or exit event, so the blocker bit is
    // released here as well.
    if (KTN::PointerManager* pointers = KTN::PointerManager::Instance())
        pointers->UnblockFor(KTN::PointerManager::BaseGesture);
}

void BaseGesture::OnClearLevel() {
    Close();
}

void BaseGesture::OnPauseChanged(bool paused) {
    // Only the canvas is switched, so progress, count and trail phase survive a pause.
    if (engine::Canvas* own = canvas()) own->SetEnabled(!paused);
}

void BaseGesture::InitWithParams(const GestureParameters& parameters) {
    heroAnimation.clip = parameters.heroAnimation;
    animationProgressType = parameters.animationProgress;
    // A text that is already set is kept; otherwise one is looked up under the cursor and
    // remembered.
    if (cursorText == nullptr && cursor != nullptr)
        cursorText = cursor->GetComponentInChildren<engine::TextGraphic>(true);
    if (cursorText != nullptr) {
        // Order matters: touch is tested first, and a gauge gets rubText only if it is also a
        // swipe. A gauge of another kind falls through to the drag text.
        if (parameters.IsTouch())
            cursorText->text = KTN::Localization::Localize("ui_touch");
        else if (parameters.IsGauge() && parameters.IsSwipe())
            cursorText->text = rubText;
        else
            cursorText->text = KTN::Localization::Localize("ui_drag");
        // The check keeps a repeated InitWithParams from stacking a second overrider on the text.
        if (cursorText->GetComponent<LocalizedFontOverrider>() == nullptr)
            cursorText->GetSceneObject()->AddComponent<LocalizedFontOverrider>();
    }
    // Squared once here so that the drag test can compare squared lengths without a root; the
    // default 0.25 gives 0.0625.
    toleranceDistance2 = toleranceCursorDistance * toleranceCursorDistance;
    SetUpAnts(parameters);
    if (simpleGameGauge != nullptr) simpleGameGauge->InitWithParams(parameters, this);
    // The gestureParameters field is assigned only after this call, so an action being created
    // must read its argument; the field still holds the earlier values.
    CreateGestureAction(parameters);
    gestureParameters = parameters;
}

float BaseGesture::AnimProgess() const {
    return gestureAction != nullptr ? gestureAction->AnimProgress() : totalProgress;
}

void BaseGesture::CountToGo(int value) {
    countToGo = value;
    // BaseInit enables the text only for loops, so a single gesture keeps its count without
    // showing it.
    if (countText != nullptr && countText->IsEnabled()) {
        countText->text = fmt::format("x{}", value);
        countText->GetSceneObject()->SetActive(value > 0);
    }
    // A count stepped down by one, as in TurnRule, reaches exactly 0 on the last turn and fills
    // the progress here.
    if (value == 0) TotalProgress(1.0f);
}

void BaseGesture::TotalProgress(float value) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    const float previous = totalProgress;
    // Stored before the event goes out, so listeners that read TotalProgress() see the new value.
    // Pushing a full gauge to 1.3 clamps to 1 again and raises nothing.
    totalProgress = clamped;
    if (clamped != previous) KTN::GameEventSystem::Events().onGestureProgress.Invoke(this);
    // Runs even when the value did not change: BaseInit sets 0 over the 0 left by OnOpening and
    // still needs the handle shown.
    CursorEnabled(totalProgress < 1.0f);
}

void BaseGesture::CursorEnabled(bool enabled) {
    if (cursorImage != nullptr) cursorImage->SetEnabled(enabled);
    if (cursorText != nullptr) cursorText->SetEnabled(enabled);
}

void BaseGesture::Complete() {
    if (completed) return;
    // Set before Close and the listeners, so a nested Complete from either of them returns at
    // once.
    completed = true;
    Close();
    onGestureComplete.Invoke();
}

void BaseGesture::CheatFinish() {
    TotalProgress(1.0f);
    Complete();
}

void BaseGesture::OnFrame() {
    if (gestureAction == nullptr || completed) return;
    const bool lifted = !engine::Runtime::Current().GetInput().PointerHeld();
    // With a tolerance of 0.8, a total of 0.85 waits while the finger is down and completes when
    // it lifts; a total of 1 completes even with the finger still held.
    if (totalProgress >= gestureAction->GameTolerance() && (totalProgress >= 1.0f || lifted)) {
        // A finger still dragging is ignored until it lifts.
        gestureAction->TransitionState(gestureAction->CursorDraged());
        Complete();
        return;
    }
    if (shouldUpdateAnts) UpdateAnts();
}

void BaseGesture::SetUpAnts(const GestureParameters& parameters) {
    antProgress = 0.0f;
    if (ant == nullptr || antCount <= 0) return;
    // A touch has no path to follow, so its trail is hidden and OnFrame skips UpdateAnts.
    shouldUpdateAnts = !parameters.IsTouch();
    engine::Transform* parent = ant->GetTransform()->GetParent();
    if (parent == nullptr) return;
    parent->GetSceneObject()->SetActive(shouldUpdateAnts);
    // Ants collected by an earlier call are reused, so initialising again adds no more copies.
    if (!shouldUpdateAnts || !ants.empty()) return;
    // Children already under the parent, the ant itself among them, are taken first and copies
    // fill the rest: with antCount 5 and 2 children, 3 are instantiated.
    for (int i = 0; i < parent->ChildCount() && static_cast<int>(ants.size()) < antCount; ++i)
        ants.push_back(parent->GetChild(i)->GetSceneObject());
    while (static_cast<int>(ants.size()) < antCount) ants.push_back(engine::Instantiate(ant, parent));
    // More children than antCount ends here too: with 7 children and antCount 5, five are moved,
    // the other two are left alone and the mismatch is logged.
    if (parent->ChildCount() != antCount) engine::Debug::LogError("What ? wrong ants count");
}

// Expects a non-null gestureAction, which OnFrame has checked before calling.
void BaseGesture::UpdateAnts() {
    if (ants.empty()) return;
    if (totalProgress >= 1.0f) {
        if (engine::Transform* parent = ant ? ant->GetTransform()->GetParent() : nullptr)
            parent->GetSceneObject()->SetActive(false);
        return;
    }
    antProgress += antSpeed * engine::Time::DeltaTime();
    // At phase 1 each ant has reached the place its neighbour held at phase 0, and the leader is
    // at the end of the path, so restarting from 0 keeps the spacing.
    if (antProgress > 1.0f) antProgress = 0.0f;
    const int n = static_cast<int>(ants.size());
    // Ants are spread evenly, with the first in the list leading. With 4 ants and phase 0.5,
    // ants[3] is at 0.125 of the path and ants[0] at 0.875.
    for (int k = 0; k < n; ++k)
        ants[n - 1 - k]->GetTransform()->SetPosition(
            gestureAction->GetAntPos(antProgress / n + static_cast<float>(k) / n));
}

// The gesture action.

void BaseGesture::GestureAction::SetBlocker(bool value) {
    if (KTN::PointerManager* pointers = KTN::PointerManager::Instance())
        pointers->SetBlockTo(KTN::PointerManager::BaseGesture, value);
}

void BaseGesture::GestureAction::OnPointerEnter(engine::PointerEventData&) {
    SetBlocker(true);
    pointerOnCursor = true;
}

void BaseGesture::GestureAction::OnPointerExit(engine::PointerEventData&) {
    pointerOnCursor = false;
    // A drag can carry the finger off the handle, so the block stays until the drag ends.
    SetBlocker(CursorDraged());
}

void BaseGesture::GestureAction::OnBeginDrag(engine::PointerEventData&) {
    // A new drag counts again even if OnFrame had muted the previous one.
    transitionState = false;
    CursorDraged(true);
}

void BaseGesture::GestureAction::OnDrag(engine::PointerEventData& data) {
    if (transitionState || owner == nullptr || owner->TotalProgress() >= 1.0f) return;
    // Must come before the position test, which reads the fingerPosition stored here.
    ComputeFingerPosition(data.position, data.pressEventCamera);
    if (IsFingerInPositionToDrag()) OnDrag();
}

void BaseGesture::GestureAction::OnEndDrag(engine::PointerEventData&) {
    CursorDraged(false);
    transitionState = false;
    SetBlocker(pointerOnCursor);
}

float BaseGesture::GestureAction::AnimProgress() const {
    return owner != nullptr ? owner->TotalProgress() : 0.0f;
}

bool BaseGesture::GestureAction::IsFingerInPositionToDrag() const {
    if (owner == nullptr) return false;
    const glm::vec2 handle(HandlePosition());
    const glm::vec2 offset = handle - fingerPosition;
    // Measured from where the handle is now, ignoring depth. With the default tolerance an offset
    // of (0.1, 0.2) gives 0.05 and passes, while (0.2, 0.2) gives 0.08 and fails.
    return glm::dot(offset, offset) < owner->ToleranceDistance2();
}

void BaseGesture::GestureAction::CursorDraged(bool value) {
    cursorDragged = value;
    if (owner != nullptr && owner->cursorImage != nullptr)
        owner->cursorImage->sprite = value ? owner->dragCursorSprite : owner->baseCursorSprite;
    // Either reason alone keeps the block: a running drag or a pointer resting on the handle.
    SetBlocker(cursorDragged || pointerOnCursor);
}

void BaseGesture::GestureAction::BaseInit(BaseGesture* gesture, const GestureParameters& parameters) {
    rectTransform = GetComponent<engine::RectTransform>();
    owner = gesture;
    SetEnabled(true);
    // Without a cursor object the action moves its own transform.
    moveThisTransform = gesture->cursor != nullptr ? gesture->cursor->GetTransform() : GetTransform();
    gesture->TotalProgress(0.0f);
    if (gesture->cursorImage != nullptr) gesture->cursorImage->sprite = gesture->baseCursorSprite;
    // Zero means not set. Left at zero, OnFrame would complete the gesture at once, since a
    // progress of 0 would already meet it with no finger down.
    gameTolerance = parameters.gameTolerance == 0.0f ? 0.8f : parameters.gameTolerance;
    int count = 1;
    if (parameters.IsLoop()) {
        // Enabled before CountToGo is called below, because that writes only to an enabled text.
        if (gesture->countText != nullptr) gesture->countText->SetEnabled(true);
        // At least one stroke is kept, since a count of 0 would fill the progress immediately.
        count = std::max(1, parameters.repeatCount);
    } else if (gesture->countText != nullptr) {
        gesture->countText->SetEnabled(false);
    }
    gesture->CountToGo(count);
    // Keeps the starting count while CountToGo falls, so each stroke's share of the total can be
    // worked out.
    gesture->WantedCount(gesture->CountToGo());
    increaseCurve = parameters.increaseCurve;
    if (gesture->ringCursorImage != nullptr)
        if (auto* ring = gesture->ringCursorImage->GetComponent<engine::Animator>()) ring->SetEnabled(true);
}

void BaseGesture::GestureAction::ComputeFingerPosition(glm::vec2 screenPoint, const engine::Camera* camera) {
    glm::vec3 world(screenPoint, 0.0f);
    // Without a rect transform, or when the projection fails, the screen coordinates are used
    // unchanged.
    if (rectTransform != nullptr && rectTransform->ScreenPointToWorldPoint(screenPoint, camera, world))
        fingerPosition = glm::vec2(world);
    else
        fingerPosition = screenPoint;
}

float BaseGesture::GestureAction::Progress() const {
    return owner != nullptr ? owner->TotalProgress() : 0.0f;
}

void BaseGesture::GestureAction::Progress(float value) {
    if (owner != nullptr) owner->TotalProgress(value);
}

glm::vec3 BaseGesture::GestureAction::HandlePosition() const {
    return moveThisTransform != nullptr ? moveThisTransform->GetPosition() : glm::vec3(0.0f);
}

void BaseGesture::GestureAction::HandlePosition(glm::vec3 world) {
    if (moveThisTransform != nullptr) moveThisTransform->SetPosition(world);
}

void BaseGesture::GestureAction::UpdateGauge(float decreaseSpeed, float deltaTime) {
    const float progress = Progress();
    // A full gauge is not drained, so it cannot slip below 1 before OnFrame sees it. At 0.5, a
    // speed of 0.2 over 0.02 seconds leaves 0.496.
    if (progress > 0.0f && progress < 1.0f) Progress(std::max(0.0f, progress - deltaTime * decreaseSpeed));
}

bool BaseGesture::GestureAction::IsComplete(float f) const {
    // The rule OnFrame applies to the total, here for a fraction chosen by the caller.
    return f >= gameTolerance && (f >= 1.0f || !engine::Runtime::Current().GetInput().PointerHeld());
}

// Move objects.

void DrawningMoveObject::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("Rect", Rect);
    visitor.Field("Using", Using);
}

void DrawningMoveObject::OnEnabled() {
    KTN::GameEventSystem::Events().minigameCircleSpin.AddListener(
        KTN::Listener::Of(this, &DrawningMoveObject::OnSpin), this);
}

void DrawningMoveObject::OnDestroyed() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void DrawningMoveObject::OnSpin(float value) {
    // Using is read at each event, so switching it takes effect from the next spin without
    // registering again.
    if (Using) Progress(value);
}

// The base ignores progress; subclasses override this to move their rect.
void DrawningMoveObject::Progress(float) {}
