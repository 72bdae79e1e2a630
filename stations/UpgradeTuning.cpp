// The class-wide tuning values of the station kinds that shop bonuses set; they last for the rest of the
// run.
#include "engine/RuntimeLocal.h"
#include "stations/CleanTableStation.h"
#include "stations/DeliveryStation.h"
#include "stations/LiftStation.h"

namespace {
struct UpgradeTuning {
    bool barCleanTableBonus = false;
    float liftTravelDelayModifier = 0.0f;
    int deliveryUpgradeModificator = 0;
};
UpgradeTuning& Tuning() {
    return engine::RuntimeLocal<UpgradeTuning>::Get();
}
}  // namespace

bool& CleanTableStation::IsBarCleanTableBonus() {
    return Tuning().barCleanTableBonus;
}
float& LiftStation::TravelDelayModifier() {
    return Tuning().liftTravelDelayModifier;
}
int& DeliveryStation::UpgradeModificator() {
    return Tuning().deliveryUpgradeModificator;
}
