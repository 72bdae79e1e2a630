#pragma once
#include <glm/vec3.hpp>
#include <string>

namespace engine {
class Sprite;
}
class SMCMeter;
class SmcTier;

// The likes score and its tiers (SmcManager, meta/likes) as the shift's interface, the stations and the
// phone reach them: the meta game fills the slots when it registers its types. Each slot answers for the
// enabled manager and does nothing, or answers none or 0, without one; an empty slot answers the same. They
// hold plain functions and no state of a run, so they are process-wide, as the type registry is.
struct LikesHook {
    // An enabled manager exists.
    bool (*enabled)() = nullptr;
    // SmcManager.AnySMCScore: flies `score` likes from `pos` to the meter.
    void (*anySmcScore)(glm::vec3 pos, int score) = nullptr;
    // SmcManager.InitSmcMeter: binds the meter and shows the current token on it.
    void (*initSmcMeter)(SMCMeter* meter) = nullptr;
    int (*smcScore)() = nullptr;
    int (*previousTierMaxScore)() = nullptr;
    const SmcTier* (*currentTier)() = nullptr;
    // None when `index` is negative or past the last tier.
    const SmcTier* (*tierByIndex)(int index) = nullptr;
    // The tiers of the manager's settings; 0 without settings.
    int (*tierCount)() = nullptr;
    // Pops the tier popup of the popup list and initialises it.
    void (*openTierPopup)() = nullptr;
    // A tier's own values.
    int (*maxScore)(const SmcTier& tier) = nullptr;
    engine::Sprite* (*tierSprite)(const SmcTier& tier) = nullptr;
    engine::Sprite* (*rewardSprite)(const SmcTier& tier) = nullptr;
    std::string (*nameLocal)(const SmcTier& tier) = nullptr;
    std::string (*descriptionLocal)(const SmcTier& tier) = nullptr;

    // The slots in use.
    static LikesHook& Installed();

    bool Enabled() const { return enabled && enabled(); }
    void AnySMCScore(glm::vec3 pos, int score) const {
        if (anySmcScore) anySmcScore(pos, score);
    }
    void InitSmcMeter(SMCMeter* meter) const {
        if (initSmcMeter) initSmcMeter(meter);
    }
    int SmcScore() const { return smcScore ? smcScore() : 0; }
    int PreviousTierMaxScore() const { return previousTierMaxScore ? previousTierMaxScore() : 0; }
    const SmcTier* CurrentTier() const { return currentTier ? currentTier() : nullptr; }
    const SmcTier* TierByIndex(int index) const { return tierByIndex ? tierByIndex(index) : nullptr; }
    int TierCount() const { return tierCount ? tierCount() : 0; }
    void OpenTierPopup() const {
        if (openTierPopup) openTierPopup();
    }
    // Of a tier, or 0, none or empty for none.
    int MaxScore(const SmcTier* tier) const { return tier && maxScore ? maxScore(*tier) : 0; }
    engine::Sprite* TierSprite(const SmcTier* tier) const {
        return tier && tierSprite ? tierSprite(*tier) : nullptr;
    }
    engine::Sprite* RewardSprite(const SmcTier* tier) const {
        return tier && rewardSprite ? rewardSprite(*tier) : nullptr;
    }
    std::string NameLocal(const SmcTier* tier) const {
        return tier && nameLocal ? nameLocal(*tier) : std::string();
    }
    std::string DescriptionLocal(const SmcTier* tier) const {
        return tier && descriptionLocal ? descriptionLocal(*tier) : std::string();
    }
};
