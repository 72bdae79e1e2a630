#pragma once
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace engine {
class Sprite;
}
class Service;

// The asset of a station kind: the services offered, balloon pictures, mood timings and flags. Two kinds
// are the same when their asset names are (a station's upgraded private copy keeps the name).
class StationParameters : public engine::Asset {
public:
    ENGINE_TYPE(StationParameters, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    // Both none, or neither none and the same asset name.
    static bool Equal(const StationParameters* a, const StationParameters* b);
    int Count() const { return static_cast<int>(services.size()); }
    // The service with that asset name, searched from the last entry to the first; an empty entry logs
    // an error; none when no entry matches.
    Service* GetServiceByName(std::string_view serviceName) const;
    // Any of the given services is offered here.
    bool ContainsAny(const std::vector<Service*>& otherServices) const;

    std::vector<Service*> services;
    engine::Sprite* balloonSprite = nullptr;
    engine::Sprite* upgradeBalloonSprite = nullptr;
    bool animateThinkingDots = false;
    bool textRequest = false;
    bool IsHidingCustomersMood = false;
    bool customersImmidiateWalk = false;
    bool blockCustomerClick = false;
    // Mood countdown of a customer waiting at such a station, level ms.
    int beforeCustomerMoodDroppingDuration = 0;
    int customerMoodDroppingDuration = 0;
    bool customerIsPersistant = false;
};
