/*
 * Keeps the player's like score and tier, and raises both as customers, phone events and
 * objectives earn likes. Each handler works out an amount and starts a particle towards the meter;
 * the score changes when the travel time is over, not when the event arrives. That change may move
 * the tier, is saved to the player data and is announced with a token holding the new state. The
 * score is cumulative: it carries on across tiers, and each tier's MaxScore is the total at which
 * that tier ends.
 */
#include "meta/likes/SmcManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/data/GameParameters.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerParameters.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/RuntimeLocal.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/PlayerData.h"
#include "framework/Saturating.h"
#include "framework/SmcParticleDestination.h"
#include "framework/debug/CheatFunction.h"
#include "hud/SMCMeter.h"
#include "level/BaseObjective.h"
#include "level/PhoneObjective.h"
#include "meta/likes/SmcSettings.h"
#include "meta/likes/SmcTier.h"
#include "story/cinematics/CineDirectorController.h"

namespace {
// The two values apply differently. The customer one multiplies the reward, so at 1 a reward of 10
// stays 10; the other is an extra share on top of the base, so at 1 a base of 10 becomes 20.
struct Modifiers {
    float bonusValue = 1.0f;
    float bonusPerCustomerValue = 1.0f;
};
}  // namespace

// Returned by reference, so callers also set the modifier through this call.
float& SmcManager::BonusValueModifier() {
    return engine::RuntimeLocal<Modifiers>::Get().bonusValue;
}

float& SmcManager::BonusPerCustomerValueModifier() {
    return engine::RuntimeLocal<Modifiers>::Get().bonusPerCustomerValue;
}

void SmcManager::Describe(engine::FieldVisitor& v) {
    Singleton::Describe(v);
    v.Field("currentSmcTierIndexValue", currentSmcTierIndexValue);
    v.Field("smcScoreValue", smcScoreValue);
    v.Field("smcSettings", smcSettings);
}

#if GAME_DEVELOPMENT
void SmcManager::Reflect(engine::Reflection<SmcManager>& r) {
    r.Add(KTN::Cheat(engine::StaticMethod("GetNextReward", &SmcManager::GetNextReward),
                     KTN::CheatCategory::Debug));
    r.Add(KTN::Cheat(engine::StaticMethod("CheatAdd50SMC", &SmcManager::CheatAdd50SMC),
                     KTN::CheatCategory::Global));
    r.Add(KTN::Cheat(engine::StaticMethod("SetSMCTo", &SmcManager::SetSMCTo, {"smc"}),
                     KTN::CheatCategory::Global));
}
#endif

void SmcManager::OnEnabled() {
    Singleton::OnEnabled();
    instance = this;
    if (!smcSettings)
        engine::Debug::LogError("SmcManager: smc settings are not assigned.");
    else
        smcSettings->CheckContent();
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.OnCustomerSmcScore.AddListener(KTN::Listener::Of(this, &SmcManager::OnCustomerSmcScore));
        events.OnEventSmcScore.AddListener(KTN::Listener::Of(this, &SmcManager::OnEventSmcScore));
        events.OnSmcScoreObjectiveCompletion.AddListener(
            KTN::Listener::Of(this, &SmcManager::OnSmcScoreObjectiveCompletion));
    }
    // The described field values serve as the defaults for a profile with nothing stored, and the
    // setter writes the result straight back.
    SmcScore(KTN::PlayerData::LoadInt(SMC_VALUE_PREFS_KEY, smcScoreValue));
    int tier = KTN::PlayerData::LoadInt(SMC_TIER_INDEX_PREFS_KEY, currentSmcTierIndexValue);
    // A stored index outside the tiers (settings that shrank, a damaged profile) would leave no current
    // tier; it is brought back into the list.
    const int last = std::max(0, TierCount() - 1);
    if (tier < 0 || tier > last) {
        engine::Debug::LogError(
            fmt::format("SmcManager: stored tier index {} is outside the {} tiers; {} is used", tier,
                        TierCount(), std::clamp(tier, 0, last)));
        // With 3 tiers a stored 5 becomes 2 and a stored -1 becomes 0. With no tiers, last is held
        // at 0, which keeps the clamp's bounds in order.
        tier = std::clamp(tier, 0, last);
    }
    CurrentSmcTierIndex(tier);
}

// The listeners go with the manager: a disabled or destroyed manager is never called, and enabling it
// again adds them once.
void SmcManager::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    instance.Reset();
    Singleton::OnDisabled();
}

// Saves on each change but raises no event; the caller must announce the new score or update the
// meter.
void SmcManager::SmcScore(int value) {
    smcScoreValue = value;
    KTN::PlayerData::SaveInt(SMC_VALUE_PREFS_KEY, value);
}

void SmcManager::CurrentSmcTierIndex(int value) {
    currentSmcTierIndexValue = value;
    KTN::PlayerData::SaveInt(SMC_TIER_INDEX_PREFS_KEY, value);
}

int SmcManager::TierCount() const {
    return smcSettings ? static_cast<int>(smcSettings->SmcTiers.size()) : 0;
}

bool SmcManager::IsMaxTier() const {
    // Also true when there are no tiers, since index 0 is not below -1.
    return currentSmcTierIndexValue >= TierCount() - 1;
}

SmcTier* SmcManager::GetTierByIndex(int index) const {
    if (index < 0 || index >= TierCount()) return nullptr;
    // Points into the settings' own list: the caller does not own the tier, and changing the
    // list's size can invalidate the pointer.
    return &smcSettings->SmcTiers[static_cast<size_t>(index)];
}

SmcTier* SmcManager::GetPreviousTier() const {
    return currentSmcTierIndexValue <= 0 ? nullptr : GetTierByIndex(currentSmcTierIndexValue - 1);
}

int SmcManager::GetPreviousTierMaxScore() const {
    const SmcTier* previous = GetPreviousTier();
    // The score at which the current tier begins, 0 for the first one.
    return previous ? previous->MaxScore : 0;
}

int SmcManager::NumberOfTier(const SmcTier* tier) const {
    // Compares addresses, so the argument must come from this list; a copy of a tier, or null,
    // gives 0, the same answer as the first tier.
    for (int i = 0; i < TierCount(); ++i)
        if (&smcSettings->SmcTiers[static_cast<size_t>(i)] == tier) return i;
    return 0;
}

SmcToken SmcManager::GetCurrentSmcToken() const {
    const SmcTier* tier = GetCurrentTier();
    // The change is 0 because this token describes a state, not a gain.
    return SmcToken(smcScoreValue, tier ? tier->MaxScore : 0, 0, currentSmcTierIndexValue);
}

void SmcManager::InitSmcMeter(SMCMeter* smcMeter) {
    // Kept for later: its position is the particles' target, and without a meter SpawnSmcParticle
    // does nothing.
    smcMeterInstance = smcMeter;
    if (smcMeter) smcMeter->SetSMC(GetCurrentSmcToken());
}

void SmcManager::ResetSmc() {
    SmcScore(0);
    CurrentSmcTierIndex(0);
    // The meter is set directly, without raising SmcValueUpdateEvent.
    if (SMCMeter* meter = smcMeterInstance.Get()) meter->SetSMC(GetCurrentSmcToken());
}

void SmcManager::ChangeSmcValue(int changeValue) {
    const SmcTier* tier = GetCurrentTier();
    if (!tier) {
        // Without tiers the likes still count; no tier moves.
        SmcScore(KTN::Core::Saturating::Add(smcScoreValue, changeValue));
        SmcToken token(smcScoreValue, 0, changeValue, currentSmcTierIndexValue);
        KTN::GameEventSystem::Events().SmcValueUpdateEvent.Invoke(&token);
        return;
    }
    // At the very top nothing moves and no event is raised, even for a negative change.
    if (IsMaxTier() && smcScoreValue == tier->MaxScore) return;
    int total = KTN::Core::Saturating::Add(smcScoreValue, changeValue);
    // With tiers ending at 100 and 250, 90 + 20 gives 110: the tier becomes 1 and the token
    // carries 110 of 250. One call moves up by one tier at most, and a falling score does not
    // lower the tier.
    if (total >= tier->MaxScore) {
        if (IsMaxTier()) {
            total = tier->MaxScore;
            // The reported change is cut to what really fits: at 240 of a final 250, a gain of 20
            // is announced as 10.
            changeValue = KTN::Core::Saturating::Sub(tier->MaxScore, smcScoreValue);
        } else {
            KTN::EventHolder& events = KTN::GameEventSystem::Events();
            events.OnStorybookPostUnlocked.Invoke(std::string());
            CurrentSmcTierIndex(currentSmcTierIndexValue + 1);
            // Raised after the index has moved, so the tier passed is the one just completed. The
            // score is saved further down, so listeners here still read the old one.
            events.OnTierLevelReached.Invoke(GetTierByIndex(currentSmcTierIndexValue - 1));
            // Fetched again so that the token shows the new tier's maximum.
            tier = GetCurrentTier();
        }
    }
    SmcScore(total);
    // The token lives on the stack, so listeners must not keep its address after the call.
    SmcToken token(smcScoreValue, tier ? tier->MaxScore : 0, changeValue, currentSmcTierIndexValue);
    KTN::GameEventSystem::Events().SmcValueUpdateEvent.Invoke(&token);
}

void SmcManager::AnySMCScore(glm::vec3 pos, int score) {
    SpawnSmcParticle(score, pos);
}

void SmcManager::SpawnSmcParticle(int changeValue, glm::vec3 particleSpawnPoint) {
    SMCMeter* meter = smcMeterInstance.Get();
    // Without a meter the routine is not started either, so the amount is not added to the score.
    if (!meter) return;
    const glm::vec3 to = meter->GetTransform()->GetPosition();
    KTN::GameEventSystem::Events().SmcParticleSpawn.Invoke(
        SmcParticleDestination{{particleSpawnPoint.x, particleSpawnPoint.y}, {to.x, to.y}});
    StartRoutine(SmcParticleRoutine(changeValue));
}

engine::Routine SmcManager::SmcParticleRoutine(int changeValue) {
    const GameParameters* parameters = GameParameters::Instance();
    const int travelMs = parameters ? parameters->heartFXTravelDuration : 500;
    // The parameter is in milliseconds: the fallback of 500 waits half a second.
    co_await engine::WaitForSeconds{static_cast<float>(travelMs) / 1000.0f};
    KTN::GameEventSystem::Events().SmcParticleReachedScore.Invoke();
    // The tier is judged on arrival, so with several particles in flight each adds to the score
    // left by the one before.
    ChangeSmcValue(changeValue);
}

void SmcManager::OnCustomerSmcScore(Customer* customer) {
    if (!customer) return;
    const CustomerParameters* parameters = customer->Parameters();
    // A customer without parameters is treated as type A; type C leaves before any particle is
    // made.
    const auto type = parameters ? parameters->SmcType : CustomerParameters::CharacterSmcType::A;
    if (type == CustomerParameters::CharacterSmcType::C) return;
    int reward = 0;
    if (smcSettings)
        for (const SmcCustomerClass& entry : smcSettings->SmcCustomerClass)
            if (entry.CharacterSmcType == type) {
                reward = entry.RewardPerCustomer;
                // The first entry for the type wins. With no entry the reward stays 0, yet the
                // particle still flies.
                break;
            }
    const int likes = KTN::Core::Saturating::Truncated(static_cast<double>(BonusPerCustomerValueModifier()) *
                                                       static_cast<double>(reward));
    const Character* character = customer->GetCharacter();
    SpawnSmcParticle(
        likes, character ? character->GetBalloonAnchorPosition() : customer->GetTransform()->GetPosition());
}

void SmcManager::OnEventSmcScore(PhoneObjective* objective) {
    if (!objective) return;
    // Steps count from 1: step 1 reads entry 0. Step 0, a step past the list or missing settings
    // ends in the error below, with no likes given.
    const int i = objective->CurrentStep - 1;
    const int count = smcSettings ? static_cast<int>(smcSettings->SmcEventStepPoints.size()) : 0;
    if (i < 0 || i >= count) {
        engine::Debug::LogError("You must add more Events steps to SmcSettings.");
        return;
    }
    const int p = smcSettings->SmcEventStepPoints[static_cast<size_t>(i)];
    // The share is cut to a whole number before it is added: a modifier of 0.25 on 10 points gives
    // 10 + 2 = 12.
    SpawnSmcParticle(p + static_cast<int>(BonusValueModifier() * static_cast<float>(p)),
                     objective->gaugePoint.WorldPosition());
}

void SmcManager::OnSmcScoreObjectiveCompletion(BaseObjective* objective) {
    if (!objective || objective->smcScoreForObjective <= 0) return;
    const int p = objective->smcScoreForObjective;
    SpawnSmcParticle(p + static_cast<int>(BonusValueModifier() * static_cast<float>(p)),
                     objective->GetTransform()->GetPosition());
}

void SmcManager::GetNextReward() {
    SmcManager* manager = Instance();
    if (!manager || CineDirectorController::CinePlaying()) return;
    const SmcTier* tier = manager->GetCurrentTier();
    // Adds just what is missing, such as 10 at 90 of 100, so the normal path completes the tier
    // with its events.
    manager->ChangeSmcValue(tier ? tier->MaxScore - manager->smcScoreValue : 0);
}

#if GAME_DEVELOPMENT

void SmcManager::CheatAdd50SMC() {
    SmcManager* manager = Instance();
    if (!manager || CineDirectorController::CinePlaying()) return;
    manager->ChangeSmcValue(50);
}

void SmcManager::SetSMCTo(int smc) {
    SmcManager* manager = Instance();
    if (!manager || CineDirectorController::CinePlaying()) return;
    // Goes through the difference, so tier and event rules still apply: from 90, a target of 40 is
    // a change of -50 and the tier stays.
    manager->ChangeSmcValue(smc - manager->smcScoreValue);
}
#endif
