/*
 * Measures how long a button is held and reports it to its owner. Init arms it with a duration and
 * two callbacks, the pointer handlers only switch the pressed flag and the ring, and OnFrame adds
 * up the time and decides when it is done. Finished then plays the feedback and hands control back
 * through the finish callback.
 */
#include "minigames/CocktailFill/HoldButton.h"

#include "app/data/GameParameters.h"
#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "minigames/core/MinigameFinish.h"

void HoldButton::Reflect(engine::Reflection<HoldButton>& r) {
    // The casts choose the overloads without arguments, since each name also has one taking
    // pointer data.
    r.Add(
        engine::Method("OnPointerDown", static_cast<void (HoldButton::*)()>(&HoldButton::OnPointerDown), {}));
    r.Add(engine::Method("OnPointerUp", static_cast<void (HoldButton::*)()>(&HoldButton::OnPointerUp), {}));
}

void HoldButton::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("cursorObject", cursorObject);
    visitor.Field("ringObject", ringObject);
    visitor.Field("pressTime", pressTime);
}

void HoldButton::Init(float playerPressTime, std::function<void()> finish,
                      std::function<void(HoldButton*)> onPressUpdateAction) {
    pressTime = playerPressTime;
    finishAction = std::move(finish);
    pressAction = std::move(onPressUpdateAction);
    offered = true;
    if (engine::SceneObject* cursor = cursorObject.Get()) cursor->SetActive(true);
}

void HoldButton::OnPointerDown() {
    pressed = true;
    if (engine::SceneObject* ring = ringObject.Get()) ring->SetActive(false);
}

void HoldButton::OnPointerUp() {
    // The timer is left alone, so the next press carries on from the time already held.
    pressed = false;
    if (engine::SceneObject* ring = ringObject.Get()) ring->SetActive(true);
}

void HoldButton::OnPointerDown(engine::PointerEventData&) {
    OnPointerDown();
}

void HoldButton::OnPointerUp(engine::PointerEventData&) {
    OnPointerUp();
}

void HoldButton::OnFrame() {
    // Not offered yet: the time held does not count and it cannot finish.
    if (finished || !offered) return;
    // Tested before the pressed flag, so lifting after the time has passed still finishes. The
    // comparison is strict: with 1 s and frames of 0.25 s, four held frames reach 1.0, the fifth
    // 1.25, and the sixth finishes.
    if (timer > pressTime) {
        Finished();
        return;
    }
    if (!pressed) return;
    timer += engine::Time::DeltaTime();
    if (pressAction) pressAction(this);
}

void HoldButton::Finished() {
    if (finished) return;
    KTN::GameEventSystem::Events().miniGameButtonClick.Invoke(GetTransform()->GetPosition());
    if (engine::SceneObject* cursor = cursorObject.Get()) cursor->SetActive(false);
    finished = true;
    MinigameFinish::PlaySound(&GameParameters::miniGameCorrectSFX);
    // Forgotten before the call: the finish may offer the next button or close the window.
    std::function<void()> finish = std::move(finishAction);
    finishAction = nullptr;
    pressAction = nullptr;
    if (finish) finish();
}
