/*
 * Carries out the effects of shop upgrades. Some bonuses write a class-wide modifier or flag that
 * characters and stations share, some reach a singleton or raise an event, and others change the
 * station they are given or the stations found in the loaded scenes. Changes to station parameters
 * start with InstantiateStationParameters, and changes to services go through ChangeOwnServices,
 * which swaps in copies. Bonuses that search the scenes reach only objects loaded at that moment,
 * so they have to be applied after loading.
 */
#include "meta/shop/Bonuses.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "characters/Customer.h"
#include "characters/CustomerOrderStates.h"
#include "characters/Hero.h"
#include "characters/Zozuzer.h"
#include "engine/FieldVisitor.h"
#include "engine/Runtime.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/LevelScheduler.h"
#include "level/PhoneObjective.h"
#include "level/ScoreSystem.h"
#include "meta/likes/SmcManager.h"
#include "stations/Bell.h"
#include "stations/CheckoutStation.h"
#include "stations/CleanTableStation.h"
#include "stations/CoctailController.h"
#include "stations/CookerButton.h"
#include "stations/DeliveryStation.h"
#include "stations/FroggyOffice.h"
#include "stations/LiftStation.h"
#include "stations/Service.h"
#include "stations/Station.h"
#include "stations/StationParameters.h"
#include "stations/bar/BarRestockers.h"

namespace {

// A duration or points times the factor, the fraction dropped; kept inside the int range.
int Truncated(int value, double factor) {
    // The product is cut, not rounded: 1001 at 0.5 gives 500. A float factor can lie just under
    // its decimal, so 1000 at 0.7f gives 699.
    const double product = std::trunc(static_cast<double>(value) * factor);
    // Zero times infinity is NaN, which the clamp cannot handle; the old value is kept.
    if (std::isnan(product)) return value;
    // Converting a double outside the int range is undefined behaviour, hence the clamp before the
    // cast.
    return static_cast<int>(std::clamp(product, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// The stations of the loaded scenes, inactive ones included.
std::vector<Station*> StationsOfScenes() {
    return engine::Runtime::Current().FindObjectsOfType<Station>(true);
}

// In the station's services, from the last to the first, each service of kind S that `keep` accepts is
// replaced by the station's own copy, and `change(copy, replaced)` writes the change to the copy.
template <class S, class Keep, class Change>
void ChangeOwnServices(Station* station, Keep keep, Change change) {
    // The slots are overwritten in place on the station's parameters, so callers run
    // InstantiateStationParameters first.
    std::vector<Service*>& services = station->parameters->services;
    for (size_t i = services.size(); i-- > 0;) {
        // A null entry or a service of another kind fails the cast and stays as it is.
        auto* replaced = dynamic_cast<S*>(services[i]);
        if (replaced == nullptr || !keep(*replaced)) continue;
        auto* copy = dynamic_cast<S*>(station->InstantiateService(replaced));
        // When no copy of the right kind comes back, the original service stays in its slot.
        if (copy == nullptr) continue;
        change(*copy, *replaced);
        services[i] = copy;
    }
}

constexpr auto everyService = [](const auto&) { return true; };

void MultiplyMoodDrop(Station* station, float factor) {
    Bonus::InstantiateStationParameters(station);
    station->parameters->customerMoodDroppingDuration =
        Truncated(station->parameters->customerMoodDroppingDuration, factor);
}

// Endless means the largest int. A later factor above 1 is clamped back to it by Truncated, but
// 0.5 would make it finite again, 1073741823.
void MakeMoodDropEndless(Station* station) {
    Bonus::InstantiateStationParameters(station);
    station->parameters->customerMoodDroppingDuration = INT_MAX;
}

}  // namespace

// The ScoreSystem must already exist when this bonus is applied.
void BonusAdditionalScoreForHearts::ApplyToUpgradable(IUpgradable*) {
    ScoreSystem::Instance()->HeartScoresMultiplier = bonusValue;
}

// The flag belongs to the class and not to one object, so the upgradable is not needed and
// applying the bonus twice changes nothing more.
void BonusBarBlueBottle::ApplyToUpgradable(IUpgradable*) {
    BarCustomCheckoutState::BlueDrinkBonus() = true;
}

void BonusBarCleanTable::ApplyToUpgradable(IUpgradable*) {
    CleanTableStation::IsBarCleanTableBonus() = true;
}

void BonusBarCleaningSpeed::ApplyToUpgradable(IUpgradable*) {
    for (CleanTableStation* table : engine::Runtime::Current().FindObjectsOfType<CleanTableStation>(true))
        table->SetDurationModifyer(1.0f / bonusValue);
}

// The modifier is assigned, not multiplied, so of several such bonuses the last one applied
// counts.
void BonusBarCocktailDecayTime::ApplyToUpgradable(IUpgradable*) {
    CoctailController::BarCocktailDecayTimeMult() = bonusValue;
}

void BonusBarCocktailPreparationTime::ApplyToUpgradable(IUpgradable*) {
    CoctailController::BarCocktailPreparationTimeMult() = bonusValue;
}

void BonusBarCocktailTreatmentSpeed::Describe(engine::FieldVisitor& visitor) {
    BonusWithValue::Describe(visitor);
    visitor.Field("cocktailServices", cocktailServices);
}

// Changes only the checkout services named in cocktailServices, and only when the upgradable is a
// station; anything else is ignored.
void BonusBarCocktailTreatmentSpeed::ApplyToUpgradable(IUpgradable* upgradable) {
    auto* station = dynamic_cast<Station*>(upgradable);
    if (station == nullptr) return;
    InstantiateStationParameters(station);
    // A copy made by an earlier level keeps the listed service's name, so the list is matched by name.
    auto listed = [this](const BarCustomCheckout& service) {
        return std::any_of(cocktailServices.begin(), cocktailServices.end(),
                           [&](const BarCustomCheckout* entry) {
                               return entry != nullptr && entry->GetName() == service.GetName();
                           });
    };
    ChangeOwnServices<BarCustomCheckout>(
        station, listed, [this](BarCustomCheckout& copy, const BarCustomCheckout& old) {
            // Here the value is a speed and divides the duration: 3000 at 2 becomes 1500. The
            // other treatment bonuses multiply the duration by their value directly.
            copy.customerWorkAnimation.duration =
                Truncated(old.customerWorkAnimation.duration, 1.0 / bonusValue);
        });
}

void BonusZozuzerSpeed::ApplyToUpgradable(IUpgradable*) {
    Zozuzer::BonusSpedMultiplyer2() = bonusValue;
}

// Writes a different multiplier from the bonus above, so neither overwrites the other.
void BunusZozuzerSpeed::ApplyToUpgradable(IUpgradable*) {
    Zozuzer::BonusSpedMultiplyer() = bonusValue;
}

void BonusInfiniteMoodDropTime::ApplyToUpgradable(IUpgradable* upgradable) {
    if (auto* station = dynamic_cast<Station*>(upgradable)) MakeMoodDropEndless(station);
}

// Works on the one checkout station whatever upgradable is passed, and does nothing in a scene
// without it.
void BonusCheckoutInfiniteMoodDropTime::ApplyToUpgradable(IUpgradable*) {
    if (CheckoutStation* checkout = CheckoutStation::Instance()) MakeMoodDropEndless(checkout);
}

void BonusMoodDropTime::ApplyToUpgradable(IUpgradable* upgradable) {
    if (auto* station = dynamic_cast<Station*>(upgradable)) MultiplyMoodDrop(station, bonusValue);
}

void BonusCheckoutMoodDropTime::ApplyToUpgradable(IUpgradable*) {
    if (CheckoutStation* checkout = CheckoutStation::Instance()) MultiplyMoodDrop(checkout, bonusValue);
}

// The button's own duration is changed in place, so a second application works on the result of
// the first: 4000 at 0.5 becomes 2000, then 1000.
void BonusCookerSpeed::ApplyToUpgradable(IUpgradable* upgradable) {
    if (auto* cooker = dynamic_cast<CookerButton*>(upgradable))
        cooker->workAnimation.duration = Truncated(cooker->workAnimation.duration, bonusValue);
}

void BonusCustomerSpeed::ApplyToUpgradable(IUpgradable*) {
    Customer::speedBonus() = bonusValue;
}

void BonusDeliveryGuy::ApplyToUpgradable(IUpgradable*) {
    DeliveryStation::UpgradeModificator() = bonusValue;
}

void BonusFroggyDropTime::ApplyToUpgradable(IUpgradable* upgradable) {
    if (auto* frog = dynamic_cast<FroggyOffice*>(upgradable)) frog->SetDropTimeModifyer(bonusValue);
}

void BonusFroggyPoints::ApplyToUpgradable(IUpgradable* upgradable) {
    if (auto* frog = dynamic_cast<FroggyOffice*>(upgradable)) frog->SetPointsModifyer(bonusValue);
}

// Scales the wait before the mood starts to drop, not the drop itself, on stations of the loaded
// scenes. A station that cannot supply parameters ends the loop with an exception.
void BonusGlobalBeforeMoodDropTime::ApplyToUpgradable(IUpgradable*) {
    for (Station* station : StationsOfScenes()) {
        InstantiateStationParameters(station);
        station->parameters->beforeCustomerMoodDroppingDuration =
            Truncated(station->parameters->beforeCustomerMoodDroppingDuration, bonusValue);
    }
}

void BonusGlobalMoodDropTime::ApplyToUpgradable(IUpgradable*) {
    for (Station* station : StationsOfScenes()) MultiplyMoodDrop(station, bonusValue);
}

void BonusLocationMoodDropTime::Describe(engine::FieldVisitor& visitor) {
    BonusGlobalMoodDropTime::Describe(visitor);
    visitor.Field("location", location);
}

void BonusLocationMoodDropTime::ApplyToUpgradable(IUpgradable* upgradable) {
    // Only a known current level at another location stops the bonus; without a scheduler or a
    // current level it applies as the global one does.
    if (LevelScheduler* scheduler = LevelScheduler::Instance())
        if (scheduler->CurrentLevel != nullptr && scheduler->CurrentLevel->locationType != location) return;
    BonusGlobalMoodDropTime::ApplyToUpgradable(upgradable);
}

// Scales the customer's animation in each hero service of the loaded stations. The value is a
// duration factor, so 0.8 makes treatment faster and 1.2 slower.
void BonusGlobalTreatmentSpeed::ApplyToUpgradable(IUpgradable*) {
    for (Station* station : StationsOfScenes()) {
        InstantiateStationParameters(station);
        ChangeOwnServices<HeroService>(station, everyService,
                                       [this](HeroService& copy, const HeroService& old) {
                                           copy.customerWorkAnimation.duration =
                                               Truncated(old.customerWorkAnimation.duration, bonusValue);
                                       });
    }
}

// Unlike the global bonus, this touches one station and the hero's timed animation, leaving the
// customer's animation duration alone.
void BonusTreatmentSpeed::ApplyToUpgradable(IUpgradable* upgradable) {
    auto* station = dynamic_cast<Station*>(upgradable);
    if (station == nullptr) return;
    InstantiateStationParameters(station);
    ChangeOwnServices<HeroService>(station, everyService, [this](HeroService& copy, const HeroService& old) {
        copy.heroTimedAnimation.duration = Truncated(old.heroTimedAnimation.duration, bonusValue);
    });
}

// Covers the services customers use through SelfTreatment; hero services on the same station fail
// the cast in ChangeOwnServices and keep their durations.
void BonusSelfTreatmentSpeed::ApplyToUpgradable(IUpgradable* upgradable) {
    auto* station = dynamic_cast<Station*>(upgradable);
    if (station == nullptr) return;
    InstantiateStationParameters(station);
    ChangeOwnServices<SelfTreatment>(
        station, everyService, [this](SelfTreatment& copy, const SelfTreatment& old) {
            copy.customerWorkAnimation.duration = Truncated(old.customerWorkAnimation.duration, bonusValue);
        });
}

void BonusStationTreatmentSpeed::Describe(engine::FieldVisitor& visitor) {
    BonusWithValue::Describe(visitor);
    visitor.Field("station", station);
}

void BonusStationTreatmentSpeed::ApplyToUpgradable(IUpgradable*) {
    // Here station holds parameters to compare with, not a scene object, so several stations can
    // match. The null check comes first because MultiplyMoodDrop throws for a station without
    // parameters.
    for (Station* each : StationsOfScenes())
        if (each->parameters != nullptr && StationParameters::Equal(each->parameters, station))
            MultiplyMoodDrop(each, bonusValue);
}

void BonusRequestPoints::Describe(engine::FieldVisitor& visitor) {
    BonusWithValue::Describe(visitor);
    visitor.Field("productRequest", productRequest);
}

// Searches services of any kind, as identity or name decides the match. The multiplier is set and
// not scaled, so applying the bonus again gives the same result.
void BonusRequestPoints::ApplyToUpgradable(IUpgradable* upgradable) {
    auto* station = dynamic_cast<Station*>(upgradable);
    if (station == nullptr || productRequest == nullptr) return;
    InstantiateStationParameters(station);
    // The request itself, or a copy an earlier level made of it under the same name.
    auto same = [this](const Service& service) {
        return &service == productRequest || service.GetName() == productRequest->GetName();
    };
    ChangeOwnServices<Service>(
        station, same, [this](Service& copy, const Service&) { copy.heartPointMultiplier = bonusValue; });
}

// The multiplier sits on the station itself and so covers the station as a whole, whereas
// BonusRequestPoints sets it on a single service.
void BonusStationHeartPoints::ApplyToUpgradable(IUpgradable* upgradable) {
    auto* station = dynamic_cast<Station*>(upgradable);
    if (station == nullptr) return;
    InstantiateStationParameters(station);
    station->heartPointMultiplier = bonusValue;
}

void BonusHeroSpeed::ApplyToUpgradable(IUpgradable*) {
    Hero::speedBonus() = bonusValue;
}

void BonusInitialMood::ApplyToUpgradable(IUpgradable*) {}

// ApplyToUpgradable is pure virtual, so even a bonus without effect has to define it.
void BonusNone::ApplyToUpgradable(IUpgradable*) {}

void BonusJuicerRestock::ApplyToUpgradable(IUpgradable*) {
    JuiceRestocker::UpgradeModificator() = bonusValue;
}

void BonusLimeCutMinigame::ApplyToUpgradable(IUpgradable*) {
    LimeCutRestocker::FruitCutBonus() = bonusValue;
}

void BonusOldSchoolCalculator::ApplyToUpgradable(IUpgradable*) {
    VaultRestocker::MoneyRestockBonus() = bonusValue;
}

void BonusLiftSpeed::ApplyToUpgradable(IUpgradable*) {
    LiftStation::TravelDelayModifier() = bonusValue;
}

void BonusSandraSpeed::ApplyToUpgradable(IUpgradable*) {
    Bell::UpgradeModifier(bonusValue);
}

void BonusMinigamePoints::ApplyToUpgradable(IUpgradable*) {
    ScoreSystem::MinigameBonusValue() = bonusValue;
}

// The value goes out as an event, so this code needs no reference to whatever reacts to it.
void BonusMouseShowTime::ApplyToUpgradable(IUpgradable*) {
    KTN::GameEventSystem::Events().mouseUpgrade.Invoke(bonusValue);
}

// Sets two things together: the points modifier and the flag that PhoneObjective holds for the
// bought phone.
void BonusNewPhoneSMCPoints::ApplyToUpgradable(IUpgradable*) {
    SmcManager::BonusValueModifier() = bonusValue;
    PhoneObjective::IsPhoneEv2Buyed() = true;
}

// Uses the per-customer modifier, separate from the one BonusNewPhoneSMCPoints sets, so both
// bonuses can be active together.
void BonusPhotoSmcPoints::ApplyToUpgradable(IUpgradable*) {
    SmcManager::BonusPerCustomerValueModifier() = bonusValue;
}
