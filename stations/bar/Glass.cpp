/*
 * Discards a bar glass on a double tap: the mark and sound come at once, the removal after the
 * bar's delay. OnClicked finds the glass's slot, and Destroy empties it.
 */
#include "stations/bar/Glass.h"

#include "app/data/GameParameters.h"
#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "framework/SFXSingletonPlayer.h"
#include "level/clock/CustomInvoke.h"

void Glass::Describe(engine::FieldVisitor& visitor) {
    GameButton::Describe(visitor);
    visitor.Field("closeMark", closeMark);
    visitor.Field("interval", interval);
}

void Glass::OnClicked() {
    const auto now = static_cast<float>(engine::Time::TimeSinceStart());
    if (!(lastClick > 0.0f && now < lastClick + interval)) {
        lastClick = now;
        return;
    }
    lastClick = 0.0f;
    if (engine::SceneObject* mark = closeMark.Get()) mark->SetActive(true);
    if (const GameParameters* parameters = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(parameters->BarDiscardGlassSFX, parameters->stationAMG);
    CoctailController* bar = CoctailController::Instance();
    if (bar == nullptr) return;
    const int index = bar->IndexOf(bar->GetSlotByGlass(GetSceneObject()));
    // A glass that is in no slot shows the mark and plays the sound but is not removed.
    if (index < 0) return;
    engine::Ref<CoctailController> owner(bar);
    KTN::CustomInvoke::Invoke(
        this,
        [this, owner, index] {
            // The slot is looked up again by index after the delay, through a reference that
            // yields nothing once the controller is gone.
            if (CoctailController* controller = owner.Get()) Destroy(controller->SlotAt(index));
        },
        bar->CoctailsDestroyDelay);
}

void Glass::Destroy(CoctailController::CoctailSlot* slot) {
    if (slot == nullptr) return;
    slot->Available = false;
    slot->ObjectSpawned.Reset();
    slot->HaveGlass = false;
    // The slot is emptied first, so it no longer refers to the glass. The qualifier is needed
    // because plain Destroy would find this method.
    engine::Destroy(GetSceneObject());
}

void RegisterTypesOfGlass(engine::TypeRegistry& registry) {
    registry.Register<Glass>();
}
