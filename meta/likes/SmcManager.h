#pragma once
#include <glm/vec3.hpp>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"
#include "hud/SmcToken.h"

namespace engine {
template <class T>
struct Reflection;
}
class BaseObjective;
class Customer;
class PhoneObjective;
class SMCMeter;
class SmcSettings;
class SmcTier;

// The likes score and its tiers. Customers, phone-event steps, objectives and scripted sources send likes
// that fly as a particle to the bound meter and are added on arrival; each change moves up at most one
// tier, unlocking the next story post and raising OnTierLevelReached. Stored per profile: "SmcValue_key"
// (the likes) and "SmcTier_key" (the tier index). `Instance` is set while the manager is enabled, and it
// listens only then.
class SmcManager : public KTN::Singleton<SmcManager> {
public:
    ENGINE_TYPE(SmcManager, KTN::Singleton<SmcManager>)
    void Describe(engine::FieldVisitor& visitor) override;
#if GAME_DEVELOPMENT
    static void Reflect(engine::Reflection<SmcManager>& r);
#endif

    static constexpr const char* SMC_VALUE_PREFS_KEY = "SmcValue_key";
    static constexpr const char* SMC_TIER_INDEX_PREFS_KEY = "SmcTier_key";
    // Factors set by shop bonuses for the rest of the run: on phone-event and objective likes, and on
    // customer likes. 1 at the start of a run.
    static float& BonusValueModifier();
    static float& BonusPerCustomerValueModifier();
    // The enabled manager; none while it is disabled (no scene search).
    static SmcManager* Instance() {
        return instance.Get();
    }

    void OnEnabled() override;
    void OnDisabled() override;

    // The one operation that changes the likes: at most one tier up, capped at the last tier's MaxScore.
    void ChangeSmcValue(int changeValue);
    // Flies `score` likes from `pos` to the meter and adds them on arrival.
    void AnySMCScore(glm::vec3 pos, int score);
    // One gain's flight: nothing without a bound meter; the change once the particle's travel time passed.
    void SpawnSmcParticle(int changeValue, glm::vec3 particleSpawnPoint);
    // Binds the meter and shows the current token on it.
    void InitSmcMeter(SMCMeter* smcMeter);
    // Stores 0 likes and tier 0 and shows them on the bound meter.
    void ResetSmc();

    int SmcScore() const {
        return smcScoreValue;
    }
    void SmcScore(int value);
    int CurrentSmcTierIndex() const {
        return currentSmcTierIndexValue;
    }
    void CurrentSmcTierIndex(int value);
    SmcSettings* GetSmcSettings() const {
        return smcSettings;
    }
    bool IsMaxTier() const;
    SmcToken GetCurrentSmcToken() const;
    SmcTier* GetCurrentTier() const {
        return GetTierByIndex(currentSmcTierIndexValue);
    }
    // None when `index` is negative or past the last tier.
    SmcTier* GetTierByIndex(int index) const;
    // None at tier 0.
    SmcTier* GetPreviousTier() const;
    // 0 when there is no previous tier.
    int GetPreviousTierMaxScore() const;
    // The tier's index in the list; 0 when it is not in it.
    int NumberOfTier(const SmcTier* tier) const;
    SMCMeter* Meter() const {
        return smcMeterInstance.Get();
    }

    // The likes change by what the current tier still needs; nothing while a cinematic plays. The world map
    // calls it once for a first tier (and it is a cheat of development builds).
    static void GetNextReward();
#if GAME_DEVELOPMENT
    // Cheats; none acts while a cinematic plays.
    static void CheatAdd50SMC();
    static void SetSMCTo(int smc);
#endif

    int currentSmcTierIndexValue = 0;
    int smcScoreValue = 0;
    SmcSettings* smcSettings = nullptr;

private:
    void OnCustomerSmcScore(Customer* customer);
    void OnEventSmcScore(PhoneObjective* objective);
    void OnSmcScoreObjectiveCompletion(BaseObjective* objective);
    int TierCount() const;
    engine::Routine SmcParticleRoutine(int changeValue);

    engine::Ref<SMCMeter> smcMeterInstance;
};
