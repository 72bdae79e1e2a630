// The class-wide tuning values of the station kinds that shop bonuses set; they last for the rest of the
// run.
#include "engine/RuntimeLocal.h"
#include "stations/CleanTableStation.h"
#include "stations/CoctailController.h"
#include "stations/DeliveryStation.h"
#include "stations/LiftStation.h"
#include "stations/Restockers.h"

namespace {
struct UpgradeTuning {
    bool barCleanTableBonus = false;
    float cocktailPreparationTimeMult = 1.0f;
    float cocktailDecayTimeMult = 1.0f;
    float liftTravelDelayModifier = 0.0f;
    int deliveryUpgradeModificator = 0;
    int juiceUpgradeModificator = 0;
    int vaultMoneyRestockBonus = 0;
    int limeFruitCutBonus = 0;
};
UpgradeTuning& Tuning() {
    return engine::RuntimeLocal<UpgradeTuning>::Get();
}
}  // namespace

bool& CleanTableStation::IsBarCleanTableBonus() {
    return Tuning().barCleanTableBonus;
}
float& CoctailController::BarCocktailPreparationTimeMult() {
    return Tuning().cocktailPreparationTimeMult;
}
float& CoctailController::BarCocktailDecayTimeMult() {
    return Tuning().cocktailDecayTimeMult;
}
float& LiftStation::TravelDelayModifier() {
    return Tuning().liftTravelDelayModifier;
}
int& DeliveryStation::UpgradeModificator() {
    return Tuning().deliveryUpgradeModificator;
}
int& JuiceRestocker::UpgradeModificator() {
    return Tuning().juiceUpgradeModificator;
}
int& VaultRestocker::MoneyRestockBonus() {
    return Tuning().vaultMoneyRestockBonus;
}
int& LimeCutRestocker::FruitCutBonus() {
    return Tuning().limeFruitCutBonus;
}
