/*
 * Decides how the frog decoration shows itself whenever shopping finishes or a shift starts. Both
 * events lead to CheckAnimation, which plays the purchase appearance if the upgrade just unlocked
 * belongs to this decoration and otherwise goes to the common state. Both paths can end in the
 * idle loop, which is restarted rather than doubled. The loop's counter is shared by all restarts,
 * so it limits the idles over the component's whole life.
 */
#include "stations/office/FrogAnimController.h"

#include "app/ui/ScalePulse.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/VFXPosition.h"
#include "level/clock/CustomInvoke.h"
#include "stations/BuyableObject.h"
#include "stations/ShopHook.h"

namespace {
constexpr float kIdleInterval = 30.0f;
}

void FrogAnimController::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("animator", animator);
    visitor.Field("buyableObject", buyableObject);
    visitor.Field("spriteRenderer", spriteRenderer);
    visitor.Field("particleAnchor", particleAnchor);
    visitor.Field("pulse", pulse);
    visitor.Field("idleCount", idleCount);
}

void FrogAnimController::OnEnabled() {
    KTNComponent::OnEnabled();
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.shoppingFinished.AddListener(KTN::Listener::Of(this, &FrogAnimController::CheckAnimation));
    events.startOfShift.AddListener(KTN::Listener::Of(this, &FrogAnimController::OnStartOfShift));
}

// Drops the listeners added in OnEnabled, so shop and shift events no longer reach a disabled
// frog.
void FrogAnimController::OnDisabled() {
    KTNComponent::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    KTN::CustomInvoke::StopAllRoutines(this);
}

void FrogAnimController::OnStartOfShift(LevelComposition* /*composition*/) {
    CheckAnimation();
}

void FrogAnimController::CheckAnimation() {
    const ShopHook& shop = ShopHook::Installed();
    const BuyableObject* decoration = buyableObject.Get();
    // Levels count from 1, so the last valid level equals the number of upgrades: with three
    // upgrades, level 3 still passes.
    if (shop.HasJustUnlockedUpgrade() && decoration != nullptr && !decoration->availableUpgrades.empty() &&
        decoration->currentUpgradeLevel <= static_cast<int>(decoration->availableUpgrades.size())) {
        const int level = decoration->currentUpgradeLevel;
        if (level < 1) return;
        // The item just taken is this decoration's, and the level it reached is the one now shown.
        if (shop.IsJustUnlockedUpgrade(decoration->shopUpgradeId, level)) {
            if (pulse.Get() != nullptr) StartRoutine(JustBought());
            // Clearing the unlock keeps the next shift start or shop visit from playing the
            // appearance again. An unlock that belongs to another decoration is left pending.
            shop.ClearJustUnlockedUpgrade();
            return;
        }
    }
    CommonAppear();
}

void FrogAnimController::CommonAppear() {
    const BuyableObject* decoration = buyableObject.Get();
    if (decoration == nullptr || decoration->currentUpgradeLevel <= 0) {
        if (engine::Animator* frog = animator.Get()) frog->SetEnabled(false);
        return;
    }
    RestartIdle();
}

void FrogAnimController::RestartIdle() {
    // Without this stop, two loops would advance the same counter and use up the idles twice as
    // fast.
    StopRoutine(idle);
    idle = StartRoutine(IdleRoutine());
}

engine::Routine FrogAnimController::IdleRoutine() {
    // The counter rises before the test and is never reset. With idleCount 20 the flag is set at
    // counts 1 to 20, and the next test ends the loop. A restart uses up one count at once,
    // without waiting out the interval.
    while (++counter <= idleCount) {
        if (engine::Animator* frog = animator.Get()) frog->SetBool("Idle", true);
        co_await engine::WaitForSeconds{kIdleInterval};
    }
}

engine::Routine FrogAnimController::JustBought() {
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->SetEnabled(false);
    if (engine::Animator* frog = animator.Get()) frog->SetEnabled(false);
    co_await engine::WaitForSeconds{1.0f};
    for (int i = 0; i < 2; ++i)
        KTN::GameEventSystem::Events().vfx.Invoke(
            VFXPosition{particleAnchor.Get(), "minigameSuccessParticlesPool"});
    // The references are fetched again after the wait instead of keeping pointers across it.
    // Sprite and animator come back on before the pulse and the idle loop start.
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->SetEnabled(true);
    if (engine::Animator* frog = animator.Get()) frog->SetEnabled(true);
    if (Pulse* beat = pulse.Get()) beat->StartPulse();
    RestartIdle();
}

void RegisterTypesOfFrogAnimController(engine::TypeRegistry& registry) {
    registry.Register<FrogAnimController>();
}
