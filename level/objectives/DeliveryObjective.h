#pragma once
#include <vector>

#include "characters/AnchorReference.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "level/BaseObjective.h"
#include "level/Delivery.h"
#include "level/MultipleAppearanceParameters.h"

class DeliveryMan;
class LevelComposition;

// A delivery man comes several times in a shift, on the objective's schedule, each time with one parcel.
// A tap in time (with the product the delivery asks, if any) sends the hero to take it, and with a stock
// object to put it down; each parcel received is one step, and `deliverAmountToComplete` succeed. A
// delivery not taken in time is lost: the man walks away and the objective goes on.
class DeliveryObjective : public BaseObjective {
public:
    ENGINE_TYPE(DeliveryObjective, BaseObjective)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    // Raises objectiveClicked; the pointable is on only while a delivery man waits for a tap.
    void OnClicked() override;
    int MaxCount() const override { return deliverAmountToComplete; }
    // False without a running delivery; true when it asks nothing; else whether a full slot of the hero's
    // inventory holds one of the asked products.
    bool CanHeroWorkOnButton(Hero* hero) override;
    // The work on the objective, then, for a parcel to stock, the walk to its place and the put-down.
    ParamList CreateStateParams() override;
    // The hero's exchange animation of the latest delivery, waited.
    engine::Routine Work(CharacterBehaviour* character) override;
    // The stock object of the running delivery, else the delivery man's balloon anchor unless custom
    // message points are set, else the custom position.
    glm::vec3 MessagePosition() override;
    // Parcels from 0, deliveries bound, the schedule started over the shift. Without deliveries (or
    // without stock positions for a parcel to stock) an error line names the object and nothing comes.
    void Initialize() override;

    // One appearance of the schedule: the next delivery, whose man comes once the last one has gone.
    void DeliveryManSpawn();
    // The schedule's hide action: a delivery ends by its own wait.
    void CancelDelivery() {}
#if GAME_DEVELOPMENT
    static void Reflect(engine::Reflection<DeliveryObjective>& r);
    // Finds a delivery objective in the scene and makes it spawn a delivery; StopDelivery does nothing.
    static void StartDelivery();
    static void StopDelivery();
#endif
    AnchorPoint* DeliveryPosition() const {
        return deliveryPosition.First();
    }
    AnchorPoint* SpawnPoint() const {
        return deliverySpawn.First();
    }

    void OnDeliverySuccess(Delivery* delivery);
    void OnDeliveryCanceled(Delivery* delivery);

    AnchorReference deliverySpawn{"deliverySpawn"};
    AnchorReference deliveryPosition{"deliveryPosition"};
    AnchorReference stockPositions{"stockPositions"};
    std::vector<Delivery> deliveries;
    int deliverAmountToComplete = 1;
    MultipleAppearanceParameters appearances;
    // The shift's service duration in level ms, read when the level loads.
    int shiftDuration = 0;
    int progressCount = 0;
    int deliveryIndex = -1;
    engine::Ref<DeliveryMan> man;
    // The delivery whose man was spawned last; an entry of deliveries, which is not resized in play.
    Delivery* currentDelivery = nullptr;

private:
    void OnStartOfShift(LevelComposition* composition);
    void OnLevelLoaded(LevelComposition* composition);
    engine::Routine Deliver(Delivery* delivery);
    Delivery* DeliveryAt(int index);
};
