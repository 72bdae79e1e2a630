/*
 * Waits for each start of shift, from the first frame until destruction, and then applies the
 * bonus to the object, both taken from its described fields.
 */
#include "tools/testscene/BonusDebugger.h"
#if GAME_DEVELOPMENT
#include "engine/FieldVisitor.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "stations/Bonus.h"
#include "stations/BuyableObject.h"

void BonusDebugger::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("TestBonus", TestBonus);
    visitor.Field("FakeBuyableObject", FakeBuyableObject);
}

engine::Routine BonusDebugger::OnFirstFrame() {
    auto context = KTN::GameEventSystem::Context(this);
    KTN::GameEventSystem::Events().startOfShift.AddListener(
        KTN::Listener::Of(this, &BonusDebugger::OnStartOfShift));
    co_return;
}

void BonusDebugger::OnDestroyed() {
    // Undoes the registration of OnFirstFrame, so the event keeps no listener bound to a destroyed
    // component.
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void BonusDebugger::OnStartOfShift(LevelComposition* /*composition*/) {
    // Nothing happens unless both fields are set.
    if (TestBonus && FakeBuyableObject) TestBonus->ApplyToUpgradable(FakeBuyableObject);
}

#endif
