/*
 * Lists the likes settings' fields for the engine's field visitor and tests the loaded values
 * against each other. CheckContent reports through one local helper that logs a line and turns the
 * result false, and it edits the lists in place, so later readers meet only the entries that
 * passed. Code that keeps pointers or indices into these lists must take them after the check, as
 * erasing shifts the entries behind.
 */
#include "meta/likes/SmcSettings.h"

#include <fmt/format.h>

#include "app/data/ContentBounds.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"

void SmcCustomerClass::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("CharacterSmcType", CharacterSmcType);
    visitor.Field("RewardPerCustomer", RewardPerCustomer, 0, ContentBounds::kMaxPrice);
}

void SmcSettings::Describe(engine::FieldVisitor& visitor) {
    SettingsAssetSingleton::Describe(visitor);
    visitor.Field("SmcTiers", SmcTiers);
    visitor.Field("SmcCustomerClass", SmcCustomerClass);
    visitor.Field("SmcEventStepPoints", SmcEventStepPoints);
}

bool SmcSettings::CheckContent() {
    bool sound = true;
    auto fault = [&](const std::string& message) {
        engine::Debug::LogError(fmt::format("SmcSettings {}: {}", GetName(), message));
        sound = false;
    };
    if (SmcTiers.empty()) fault("'SmcTiers' holds no tiers");
    // Each tier's MaxScore is the total that completes it, so the list must grow; a tier that does not
    // is left out, as the meter and the tier moves divide by the step between two tiers.
    int previous = 0;
    for (size_t i = 0; i < SmcTiers.size();) {
        // The first tier is compared with 0, so it needs a MaxScore of at least 1. With 100, 80,
        // 200 the 80 is erased and `previous` stays 100, so 200 is then compared with 100 and
        // kept. The index stays put after an erase because the next tier has moved into that slot.
        if (SmcTiers[i].MaxScore <= previous) {
            fault(fmt::format("'SmcTiers' {}: MaxScore {} does not exceed the previous tier's {}, left out",
                              i, SmcTiers[i].MaxScore, previous));
            SmcTiers.erase(SmcTiers.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        previous = SmcTiers[i].MaxScore;
        ++i;
    }
    for (size_t i = 0; i < SmcCustomerClass.size();) {
        bool duplicate = false;
        // Only earlier entries are searched, so the first entry for a customer type wins and a
        // later one is erased.
        for (size_t j = 0; j < i; ++j)
            duplicate =
                duplicate || SmcCustomerClass[j].CharacterSmcType == SmcCustomerClass[i].CharacterSmcType;
        if (duplicate) {
            fault(fmt::format("'SmcCustomerClass' {}: a second entry for customer type {}, left out", i,
                              static_cast<int>(SmcCustomerClass[i].CharacterSmcType)));
            SmcCustomerClass.erase(SmcCustomerClass.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
    return sound;
}
