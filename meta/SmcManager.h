#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"
#include "meta/SmcToken.h"

class SMCMeter;
class SmcSettings;
class SmcTier;

// The likes score and its tiers, as the in-level interface uses them: it binds the likes meter as the
// destination of the likes particles, flies a particle for each gain and adds the score when it lands,
// raising OnTierLevelReached before the SmcValueUpdateEvent of the gain that completes a tier.
class SmcManager : public KTN::Singleton<SmcManager> {
public:
    ENGINE_TYPE(SmcManager, KTN::Singleton<SmcManager>)
    void Describe(engine::FieldVisitor& visitor) override;

    // The tier the score is in: the first whose MaxScore it has not reached, else the last; none without
    // tiers.
    SmcTier* GetCurrentTier() const;
    int GetCurrentTierIndex() const;
    // The MaxScore of the tier before the current one; 0 at the first tier.
    int GetPreviousTierMaxScore() const;
    // Binds the meter (its position is where the particles fly) and shows the current score on it.
    void InitSmcMeter(SMCMeter* meter);
    // Flies a particle from `from` to the bound meter and adds the score when it lands; nothing without a
    // bound meter.
    void AnySMCScore(glm::vec3 from, int score);
    SmcToken CurrentToken(int change) const;

    void OnCreated() override;

    int smcScoreValue = 0;
    SmcSettings* smcSettings = nullptr;
    // The tiers, lowest first: the settings' tiers when the manager is created.
    std::vector<SmcTier*> tiers;

private:
    engine::Routine AddWhenLanded(int score, int delayMs);
    void AddScore(int score);
    engine::Ref<SMCMeter> meter;
};
