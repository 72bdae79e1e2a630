/*
 * Sets up one round of the armchair game and drives it from an animator state. The window picks
 * the chair that fits the customer's station, seats a clone of the customer in it and keeps both;
 * the state then ticks that chair through its context and sets the success trigger when the chair
 * reports that it is done.
 */
#include "minigames/Armchair/ArmchairMinigameWindow.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "characters/Customer.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "minigames/Armchair/Armchair.h"
#include "minigames/core/MiniGameHost.h"

namespace ArmchairMiniGame {

void ArmchairPreset::ArmchairPart::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("editable", editable);
    visitor.Field("startValue", startValue);
    visitor.Field("wantedValue", wantedValue);
}

void ArmchairPreset::Describe(engine::FieldVisitor& visitor) {
    MiniGamePreset::Describe(visitor);
    visitor.Field("back", back);
    visitor.Field("height", height);
    visitor.Field("legs", legs);
}

void ArmchairMinigameWindow::Describe(engine::FieldVisitor& visitor) {
    MiniGameWindow::Describe(visitor);
    visitor.Field("cam", cam);
}

void ArmchairMinigameWindow::InitMiniGameWindow(MiniGame* minigame, Customer* customer) {
    currentPreset = BaseInit<ArmchairPreset, ArmchairState, ArmchairMinigameWindow>(minigame, customer);
    cam = GetSceneObject()->GetComponentInChildren<engine::Camera>(true);
    if (engine::Camera* camera = cam.Get()) camera->SetEnabled(true);
    // The chair is chosen by the original customer, while the clone is the one seated. Choosing
    // first also means that a window without chairs throws before any clone exists.
    Armchair* selected = SelectChairForCustomer(customer);
    customerClone = CloneCustomer(customer);
    chair = selected;
    selected->GetSceneObject()->SetActive(true);
    selected->Init(currentPreset, customerClone.Get());
}

Armchair* ArmchairMinigameWindow::SelectChairForCustomer(Customer* customer) {
    // Inactive chairs are searched as well, which is why the chosen one is activated afterwards.
    const std::vector<Armchair*> chairs = GetSceneObject()->GetComponentsInChildren<Armchair>(true);
    if (chairs.empty()) throw std::runtime_error("No armchair found for minigame");
    const std::optional<int> stationLevel = MiniGameHost::Installed().CustomerStationLevel(customer);
    // Without a station level the first chair is used silently; a level that matches no chair
    // gives the same chair but logs an error.
    if (!stationLevel) return chairs.front();
    const int level = *stationLevel;
    for (Armchair* candidate : chairs)
        if (candidate->upgradeLevel == level) return candidate;
    engine::Debug::LogError(
        fmt::format("Could not find any chair with upgrade level {0} using the first one found", level));
    return chairs.front();
}

void ArmchairMinigameWindow::OnClosed() {
    MiniGameWindow::OnClosed();
    // The clone was made for this window, so it is destroyed with its whole scene object.
    if (Customer* copy = customerClone.Get()) engine::Destroy(copy->GetSceneObject());
}

void SetArmchairPositionState::OnPhaseMove(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                           int) {
    if (_context == nullptr) return;
    // Tick does the input handling as well as the test, so the player can move the parts only
    // while this state is running.
    if (Armchair* chair = _context->chair.Get(); chair != nullptr && chair->Tick())
        animator.SetTrigger("success");
}

}  // namespace ArmchairMiniGame
