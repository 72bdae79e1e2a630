#pragma once
#include <vector>

#include "app/data/LevelBalancing.h"
#include "engine/TypeInfo.h"
#include "stations/Bonus.h"

class BarCustomCheckout;
class ProductRequest;
class StationParameters;

// The kinds of shop bonus. "As station" kinds act only when the upgradable is a station (or the named button
// kind); "own" means on the station's private copy of its parameters or services. Class-wide values keep the
// last value set for the rest of the run; station and button changes last as long as the scene objects.

// The score system's heart-points multiplier := v.
class BonusAdditionalScoreForHearts : public BonusWithValue<float> {
public:
    ENGINE_TYPE(BonusAdditionalScoreForHearts, BonusWithValue<float>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// Switches the bar's blue-bottle bonus on (v plays no part).
class BonusBarBlueBottle : public BonusWithValue<int> {
public:
    ENGINE_TYPE(BonusBarBlueBottle, BonusWithValue<int>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// Switches the bar's clean-table bonus on (v plays no part).
class BonusBarCleanTable : public BonusWithValue<int> {
public:
    ENGINE_TYPE(BonusBarCleanTable, BonusWithValue<int>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// Every clean-table station's cleaning duration x 1/v.
class BonusBarCleaningSpeed : public BonusWithValue<float> {
public:
    ENGINE_TYPE(BonusBarCleaningSpeed, BonusWithValue<float>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// The cocktails' ready-time factor := v.
class BonusBarCocktailDecayTime : public BonusWithValue<float> {
public:
    ENGINE_TYPE(BonusBarCocktailDecayTime, BonusWithValue<float>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// The cocktails' cooking-time factor := v.
class BonusBarCocktailPreparationTime : public BonusWithValue<float> {
public:
    ENGINE_TYPE(BonusBarCocktailPreparationTime, BonusWithValue<float>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// On a station's own services of the listed checkouts: work duration / v, truncated.
class BonusBarCocktailTreatmentSpeed : public BonusWithValue<float> {
public:
    ENGINE_TYPE(BonusBarCocktailTreatmentSpeed, BonusWithValue<float>)
    void Describe(engine::FieldVisitor& visitor) override;
    void ApplyToUpgradable(IUpgradable* upgradable) override;

    std::vector<BarCustomCheckout*> cocktailServices;
};

// Zozuzer's second speed factor := v.
class BonusZozuzerSpeed : public BonusWithValue<float> {
public:
    ENGINE_TYPE(BonusZozuzerSpeed, BonusWithValue<float>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// Zozuzer's first speed factor := v.
class BunusZozuzerSpeed : public BonusWithValue<float> {
public:
    ENGINE_TYPE(BunusZozuzerSpeed, BonusWithValue<float>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// A station's own mood drop duration becomes endless.
class BonusInfiniteMoodDropTime : public Bonus {
public:
    ENGINE_TYPE(BonusInfiniteMoodDropTime, Bonus)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// The same on the checkout station, whatever the upgradable.
class BonusCheckoutInfiniteMoodDropTime : public BonusInfiniteMoodDropTime {
public:
    ENGINE_TYPE(BonusCheckoutInfiniteMoodDropTime, BonusInfiniteMoodDropTime)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// A station's own mood drop duration x v, truncated.
class BonusMoodDropTime : public BonusWithValue<float> {
public:
    ENGINE_TYPE(BonusMoodDropTime, BonusWithValue<float>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// The same on the checkout station, whatever the upgradable.
class BonusCheckoutMoodDropTime : public BonusMoodDropTime {
public:
    ENGINE_TYPE(BonusCheckoutMoodDropTime, BonusMoodDropTime)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// A cooker button's work duration x v, truncated.
class BonusCookerSpeed : public BonusWithValue<float> {
public:
    ENGINE_TYPE(BonusCookerSpeed, BonusWithValue<float>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// Every customer's speed factor := v.
class BonusCustomerSpeed : public BonusWithValue<float> {
public:
    ENGINE_TYPE(BonusCustomerSpeed, BonusWithValue<float>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// v is added to each delivery refill.
class BonusDeliveryGuy : public BonusWithValue<int> {
public:
    ENGINE_TYPE(BonusDeliveryGuy, BonusWithValue<int>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// The frog station's fill duration factor := v.
class BonusFroggyDropTime : public BonusWithValue<float> {
public:
    ENGINE_TYPE(BonusFroggyDropTime, BonusWithValue<float>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// The frog station's points factor := v.
class BonusFroggyPoints : public BonusWithValue<float> {
public:
    ENGINE_TYPE(BonusFroggyPoints, BonusWithValue<float>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// Every station's own before-mood-drop duration x v, truncated.
class BonusGlobalBeforeMoodDropTime : public BonusWithValue<float> {
public:
    ENGINE_TYPE(BonusGlobalBeforeMoodDropTime, BonusWithValue<float>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// Every station's own mood drop duration x v, truncated.
class BonusGlobalMoodDropTime : public BonusWithValue<float> {
public:
    ENGINE_TYPE(BonusGlobalMoodDropTime, BonusWithValue<float>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// As the global kind, but in a level only when the level is of `location`.
class BonusLocationMoodDropTime : public BonusGlobalMoodDropTime {
public:
    ENGINE_TYPE(BonusLocationMoodDropTime, BonusGlobalMoodDropTime)
    void Describe(engine::FieldVisitor& visitor) override;
    void ApplyToUpgradable(IUpgradable* upgradable) override;

    LevelBalancing::LocationType location = LevelBalancing::LocationType::Lobby;
};

// Every station's own hero services: customer work duration x v, truncated.
class BonusGlobalTreatmentSpeed : public BonusWithValue<float> {
public:
    ENGINE_TYPE(BonusGlobalTreatmentSpeed, BonusWithValue<float>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// A station's own hero services: hero work duration x v, truncated.
class BonusTreatmentSpeed : public BonusWithValue<float> {
public:
    ENGINE_TYPE(BonusTreatmentSpeed, BonusWithValue<float>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// A station's own self treatments: customer work duration x v, truncated.
class BonusSelfTreatmentSpeed : public BonusWithValue<float> {
public:
    ENGINE_TYPE(BonusSelfTreatmentSpeed, BonusWithValue<float>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// Every station of kind `station` (by name): own mood drop duration x v, truncated.
class BonusStationTreatmentSpeed : public BonusWithValue<float> {
public:
    ENGINE_TYPE(BonusStationTreatmentSpeed, BonusWithValue<float>)
    void Describe(engine::FieldVisitor& visitor) override;
    void ApplyToUpgradable(IUpgradable* upgradable) override;

    StationParameters* station = nullptr;
};

// A station's own copies of `productRequest`: heart-point multiplier := v.
class BonusRequestPoints : public BonusWithValue<float> {
public:
    ENGINE_TYPE(BonusRequestPoints, BonusWithValue<float>)
    void Describe(engine::FieldVisitor& visitor) override;
    void ApplyToUpgradable(IUpgradable* upgradable) override;

    ProductRequest* productRequest = nullptr;
};

// A station's heart-point multiplier := v.
class BonusStationHeartPoints : public BonusWithValue<float> {
public:
    ENGINE_TYPE(BonusStationHeartPoints, BonusWithValue<float>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// The hero's speed factor := v.
class BonusHeroSpeed : public BonusWithValue<float> {
public:
    ENGINE_TYPE(BonusHeroSpeed, BonusWithValue<float>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// Nothing.
class BonusInitialMood : public BonusWithValue<int> {
public:
    ENGINE_TYPE(BonusInitialMood, BonusWithValue<int>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// Nothing.
class BonusNone : public Bonus {
public:
    ENGINE_TYPE(BonusNone, Bonus)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// The juice restock's upgrade value := v.
class BonusJuicerRestock : public BonusWithValue<int> {
public:
    ENGINE_TYPE(BonusJuicerRestock, BonusWithValue<int>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// The lime restock's fruit-cut bonus := v.
class BonusLimeCutMinigame : public BonusWithValue<int> {
public:
    ENGINE_TYPE(BonusLimeCutMinigame, BonusWithValue<int>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// The vault restock's money bonus := v.
class BonusOldSchoolCalculator : public BonusWithValue<int> {
public:
    ENGINE_TYPE(BonusOldSchoolCalculator, BonusWithValue<int>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// The lift's travel delay modifier := v.
class BonusLiftSpeed : public BonusWithValue<float> {
public:
    ENGINE_TYPE(BonusLiftSpeed, BonusWithValue<float>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// The bell's upgrade modifier := v.
class BonusSandraSpeed : public BonusWithValue<float> {
public:
    ENGINE_TYPE(BonusSandraSpeed, BonusWithValue<float>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// The factor on a minigame's final score := v.
class BonusMinigamePoints : public BonusWithValue<float> {
public:
    ENGINE_TYPE(BonusMinigamePoints, BonusWithValue<float>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// Raises mouseUpgrade with v.
class BonusMouseShowTime : public BonusWithValue<float> {
public:
    ENGINE_TYPE(BonusMouseShowTime, BonusWithValue<float>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// The phone objective's second sprite set; the likes value factor := v.
class BonusNewPhoneSMCPoints : public BonusWithValue<float> {
public:
    ENGINE_TYPE(BonusNewPhoneSMCPoints, BonusWithValue<float>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};

// The likes factor per customer := v.
class BonusPhotoSmcPoints : public BonusWithValue<float> {
public:
    ENGINE_TYPE(BonusPhotoSmcPoints, BonusWithValue<float>)
    void ApplyToUpgradable(IUpgradable* upgradable) override;
};
