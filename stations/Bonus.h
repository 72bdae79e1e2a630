#pragma once
#include <optional>
#include <string>
#include <type_traits>

#include "engine/Asset.h"
#include "engine/TypeInfo.h"

class IUpgradable;
class Station;
namespace engine {
class Sprite;
}

// One effect of a shop level, a strategy asset: applying a bought level calls ApplyToUpgradable on each
// of its bonuses, which changes a station or button on an instance of its own parameters, or sets a
// class-wide tuning value of another subsystem for the rest of the run. From and To are the values shown
// to the player before and after the upgrade (decimal numbers, optionally followed by "%").
class Bonus : public engine::Asset {
public:
    ENGINE_TYPE(Bonus, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    virtual void ApplyToUpgradable(IUpgradable* upgradable) = 0;

    std::string LocalizedName() const;
    // The bonus's own value as shown to the player; 0 for a bonus without one.
    virtual float ShownValue() const { return 0.0f; }
    // From / To, To / From and To, each side read without its "%" signs. A side that is not a number
    // writes an error line naming the asset and the field and counts as 0.
    float CurrentVal() const;
    float IncreaseVal() const;
    float MaxVal() const;
    // Replaces the station's parameters by a private copy under the same name, so that changes affect
    // this station only; throws "Station '<station>' has no StationParameters to instantiate!" without
    // parameters.
    static void InstantiateStationParameters(Station* station);
    // Content faults (a From or To that is not a number): an error line naming the asset and the field each.
    // False when any.
    bool CheckContent() const;

    engine::Sprite* bonusIconSmall = nullptr;
    engine::Sprite* bonusIconBig = nullptr;
    std::string Name;
    std::string nameLocalKey;
    std::string From;
    std::string To;

private:
    // The text as a number, its "%" signs removed; none when it is not one.
    static std::optional<float> Parse(const std::string& text);
    float Number(const std::string& text, const char* field) const;
};

// A bonus with a value of type T (a factor, a duration or a quantity).
template <class T>
class BonusWithValue : public Bonus {
public:
    void Describe(engine::FieldVisitor& visitor) override;
    float ShownValue() const override {
        if constexpr (std::is_arithmetic_v<T>)
            return static_cast<float>(bonusValue);
        else
            return 0.0f;
    }

    T bonusValue{};
};
