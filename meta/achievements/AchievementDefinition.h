#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/TypeInfo.h"
#include "framework/AssetReferenceByName.h"

namespace engine {
class Sprite;
template <class T>
struct Reflection;
}  // namespace engine
namespace KTN {
class EventHolder;
}
class IUpgradable;
struct ItemButtonRestock;
class ICharacterDestination;

namespace Achievements {

// One achievement: the catalogue event that counts, by its field name, and the occurrences it needs. Each
// occurrence (optionally only for given payload values) adds its share of 100 per cent to `Completion`,
// and each change is reported to the tracker's platforms. The asset's name is its id in the local store.
class AchievementDefinition : public engine::Asset {
public:
    ENGINE_TYPE(AchievementDefinition, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<AchievementDefinition>& r);

    // Starts counting from a platform record's percentage (none: 0).
    void StartTracking(const double* recordPercentage);
    virtual void StopTracking();
    // True for a definition bound through `eventName`; the kinds with listeners of their own say false.
    virtual bool UsesNonSpecificEvent() const { return true; }
    // Binds the handler that the event's payload names. Throws std::runtime_error ("Cant Find method ...")
    // when there is none, or when the catalogue has no such event.
    virtual void RegisterToEvent(KTN::EventHolder& events);
    virtual std::string ToString() const;

    void Progress(double count);
    void Report();
    void AlmostUnlock();
    void CheatUnlock();
    bool Completed() const { return Completion >= 100.0; }

    // The handlers found by name.
    void OnVoidEvent();
    void OnIUpgradableEvent(IUpgradable* dontCare);
    void OnSingleEvent(float value);
    void OnStringEvent(std::string value);
    void OnInt32Event(int value);
    void OnScriptableEvent(engine::Asset* asset);

    std::string eventName;
    int occurenceCount = 1;
    std::string platformAchievementID;
    std::string secondPlatformAchievementID;  // for a second game-services platform; not read
    std::vector<KTN::AssetReferenceByName> scriptableNames;
    std::vector<int> ints;
    std::vector<float> floats;
    std::vector<std::string> strings;
    std::string trackingId;
    std::string titleLocaId;
    engine::Sprite* image = nullptr;
    std::string achievedDescription;
    std::string unachievedDescription;

    double Completion = 0.0;  // per cent, not stored with the asset
};

// Counts the items gained by restocks.
class RestockAchievement : public AchievementDefinition {
public:
    ENGINE_TYPE(RestockAchievement, AchievementDefinition)
    static void Reflect(engine::Reflection<RestockAchievement>& r);

    bool UsesNonSpecificEvent() const override { return false; }
    void RegisterToEvent(KTN::EventHolder& events) override;
    void CountRestock(ItemButtonRestock restock);
};

// Counts the distance the hero walks, reported at each level clear in whole units.
class WalkAchievement : public AchievementDefinition {
public:
    ENGINE_TYPE(WalkAchievement, AchievementDefinition)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<WalkAchievement>& r);

    bool UsesNonSpecificEvent() const override { return false; }
    void RegisterToEvent(KTN::EventHolder& events) override;
    void OnStartMoving(ICharacterDestination* destination);
    void OnStopMoving(ICharacterDestination* destination);
    void OnClearLevel();

    glm::vec3 startPosition{0.0f};
    float distanceFactor = 1.0f;
    double sessionProgress = 0.0;
};

}  // namespace Achievements
