/*
 * Shows a set of tappable objects after a delay and counts them as they are tapped. `Initialize`
 * activates each object and adds a click listener whose id is kept in `clickListeners`; `OnClic`
 * hides the object, reports the progress and ends the objective at the full count.
 */
#include "level/objectives/HiddenObjectObjective.h"

#include "app/ui/Pointable.h"
#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/WaitForMilliseconds.h"

void HiddenObjectObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("objectsToFind", objectsToFind);
    visitor.Field("delay", delay);
    visitor.Field("foundCount", foundCount);
}

void HiddenObjectObjective::OnEnabled() {
    // Returning here also skips the registration for the start of the shift, so nothing is ever
    // shown.
    if (objectsToFind.empty()) {
        GetSceneObject()->SetActive(false);
        return;
    }
    BaseObjective::OnEnabled();
    KTN::GameEventSystem::Events().startOfShift.AddListener(
        KTN::Listener::Of(this, &HiddenObjectObjective::OnStartOfShift), this);
}

void HiddenObjectObjective::OnDisabled() {
    BaseObjective::OnDisabled();
    RemoveClickListeners();
}

void HiddenObjectObjective::OnStartOfShift(LevelComposition* /*composition*/) {
    StartRoutine(ShowAfterDelay());
}

engine::Routine HiddenObjectObjective::ShowAfterDelay() {
    co_await KTN::WaitForMilliseconds(delay);
    Initialize();
}

void HiddenObjectObjective::Initialize() {
    BaseObjective::Initialize();
    foundCount = 0;
    // Listeners of an earlier `Initialize` go first, otherwise one tap would call `OnClic` twice.
    RemoveClickListeners();
    for (auto it = objectsToFind.rbegin(); it != objectsToFind.rend(); ++it) {
        KTN::Pointable* pointable = it->Get();
        if (pointable == nullptr) continue;
        pointable->GetSceneObject()->SetActive(true);
        // The listener holds its own copy of the reference, so it does not depend on the vector or
        // the iterator, and an object that is gone is ignored.
        const size_t id = pointable->OnPointerClicked.AddListener([this, found = *it] {
            if (KTN::Pointable* object = found.Get()) OnClic(object);
        });
        clickListeners.push_back({*it, id});
    }
}

void HiddenObjectObjective::RemoveClickListeners() {
    for (const ClickListener& listener : clickListeners)
        if (KTN::Pointable* pointable = listener.pointable.Get())
            pointable->OnPointerClicked.RemoveListener(listener.id);
    clickListeners.clear();
}

glm::vec3 HiddenObjectObjective::MessagePosition() {
    if (engine::SceneObject* found = lastHiddenFound.Get()) return found->GetTransform()->GetPosition();
    return BaseObjective::MessagePosition();
}

void HiddenObjectObjective::OnClic(KTN::Pointable* pointable) {
    // A found object is hidden: a second tap in the same frame does not count it again.
    if (pointable == nullptr || !pointable->GetSceneObject()->ActiveSelf()) return;
    ++foundCount;
    // Stored before the event and the progress step, because `MessagePosition` reads it to place
    // the message at the object just found.
    lastHiddenFound = pointable->GetSceneObject();
    KTN::GameEventSystem::Events().hiddenObjectFound.Invoke(this);
    pointable->GetSceneObject()->SetActive(false);
    const int total = MaxCount();
    // `total` is at least 1 here, as taps come from listeners on entries of `objectsToFind`. The
    // second of 5 objects gives 2 / 5 = 0.4.
    SetProgress(static_cast<float>(foundCount) / static_cast<float>(total));
    if (foundCount >= total) End(true);
}
