#pragma once
#include <vector>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

class DeliveryGuy;
class DeliveryStation;

// Pairs each delivery guy with his delivery station; the stations are set in the scene, the guys join at
// the start of the shift.
class DeliveryManager : public KTN::AutoSingleton<DeliveryManager> {
public:
    ENGINE_TYPE(DeliveryManager, KTN::AutoSingleton<DeliveryManager>)
    struct DeliveryEntity {
        void Describe(engine::FieldVisitor& visitor);
        engine::Ref<DeliveryGuy> Guy;
        engine::Ref<DeliveryStation> Station;
    };
    void Describe(engine::FieldVisitor& visitor) override;

    // Pairs the guy with the first entry without a guy; none (with an error line) when every entry has one.
    DeliveryStation* SetupDeliveryGuy(DeliveryGuy* guy);
    DeliveryGuy* GetGuyByStation(const DeliveryStation* station) const;
    DeliveryStation* GetStationByGuy(const DeliveryGuy* guy) const;
    void DeliveryGuyAskForServe(const DeliveryStation* station);
    void DeliveryGuyGoToDeliveryStation(const DeliveryStation* station);
    bool IsDeliveryGuy() const { return !delivery.empty(); }
    // The guy of the first entry; an error line when that entry has none.
    DeliveryGuy* GetDefaultGuy() const;

    std::vector<DeliveryEntity> delivery;

private:
    // The station's guy; an error line naming the station when it has none.
    DeliveryGuy* GuyOrError(const DeliveryStation* station) const;
};
