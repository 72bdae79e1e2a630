/*
 * Keeps the likes score and works out the tier from it. AnySMCScore sends a particle towards the
 * meter and starts AddWhenLanded, which waits out the flight before AddScore changes the score and
 * raises the events. The tier is not stored but computed from the score each time, so the two
 * cannot drift apart.
 */
#include "meta/SmcManager.h"

#include "app/data/GameParameters.h"
#include "engine/FieldVisitor.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "hud/SMCMeter.h"
#include "meta/SmcParticleDestination.h"
#include "meta/SmcSettings.h"
#include "meta/SmcTier.h"

void SmcManager::Describe(engine::FieldVisitor& v) {
    Singleton::Describe(v);
    v.Field("smcScoreValue", smcScoreValue);
    v.Field("smcSettings", smcSettings);
}

void SmcManager::OnCreated() {
    Singleton::OnCreated();
    if (!smcSettings) return;
    // The list points into the settings' own tiers, so that container must not grow or shrink
    // afterwards. Without settings it is left as it was.
    tiers.clear();
    for (SmcTier& tier : smcSettings->SmcTiers) tiers.push_back(&tier);
}

// The first tier whose MaxScore lies above the score, so the tiers must be in rising order. With
// maxima 100 and 250, a score of 99 gives 0, 100 gives 1, and 300 stays at the last, 1.
int SmcManager::GetCurrentTierIndex() const {
    for (size_t i = 0; i < tiers.size(); ++i)
        if (tiers[i] && smcScoreValue < tiers[i]->MaxScore) return static_cast<int>(i);
    return tiers.empty() ? 0 : static_cast<int>(tiers.size()) - 1;
}

SmcTier* SmcManager::GetCurrentTier() const {
    return tiers.empty() ? nullptr : tiers[GetCurrentTierIndex()];
}

int SmcManager::GetPreviousTierMaxScore() const {
    const int index = GetCurrentTierIndex();
    const SmcTier* previous = index > 0 ? tiers[index - 1] : nullptr;
    return previous ? previous->MaxScore : 0;
}

SmcToken SmcManager::CurrentToken(int change) const {
    SmcToken token;
    token.SmcTotalValue = smcScoreValue;
    token.SmcChangedValue = change;
    const SmcTier* tier = GetCurrentTier();
    token.MaxTierValue = tier ? tier->MaxScore : 0;
    token.CurrentTierIndex = GetCurrentTierIndex();
    return token;
}

void SmcManager::InitSmcMeter(SMCMeter* smcMeter) {
    meter = smcMeter;
    if (!smcMeter) return;
    SmcToken token = CurrentToken(0);
    smcMeter->SetSMC(token);
}

void SmcManager::AnySMCScore(glm::vec3 from, int score) {
    SMCMeter* target = meter.Get();
    // With no meter there is no target to fly to, and the score is not added either.
    if (!target) return;
    const glm::vec3 to = target->GetTransform()->GetPosition();
    KTN::GameEventSystem::Events().SmcParticleSpawn.Invoke(
        SmcParticleDestination{{from.x, from.y}, {to.x, to.y}});
    const GameParameters* parameters = GameParameters::Instance();
    // The delay is in milliseconds; without parameters 500 makes half a second.
    StartRoutine(AddWhenLanded(score, parameters ? parameters->heartFXTravelDuration : 500));
}

engine::Routine SmcManager::AddWhenLanded(int score, int delayMs) {
    co_await engine::WaitForSeconds{static_cast<float>(delayMs) / 1000.0f};
    AddScore(score);
}

void SmcManager::AddScore(int score) {
    // Taken before the score changes, for the comparison below. A jump over several tiers raises
    // one event, with the final tier.
    const int tierBefore = GetCurrentTierIndex();
    smcScoreValue += score;
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.SmcParticleReachedScore.Invoke();
    if (GetCurrentTierIndex() != tierBefore) events.OnTierLevelReached.Invoke(GetCurrentTier());
    SmcToken token = CurrentToken(score);
    // The token is a local, so listeners may use the pointer only during the call.
    events.SmcValueUpdateEvent.Invoke(&token);
}
