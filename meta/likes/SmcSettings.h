#pragma once
#include <vector>

#include "characters/CustomerParameters.h"
#include "engine/TypeInfo.h"
#include "framework/SettingsAssetSingleton.h"
#include "meta/likes/SmcTier.h"

// The likes a served customer of one type gives.
struct SmcCustomerClass {
    void Describe(engine::FieldVisitor& visitor);

    CustomerParameters::CharacterSmcType CharacterSmcType = CustomerParameters::CharacterSmcType::A;
    int RewardPerCustomer = 0;
};

// The likes settings: the tiers, lowest first, the likes per customer type and the likes of a phone event's
// steps, first step first.
class SmcSettings : public KTN::SettingsAssetSingleton<SmcSettings> {
public:
    ENGINE_TYPE(SmcSettings, KTN::SettingsAssetSingleton<SmcSettings>)
    void Describe(engine::FieldVisitor& visitor) override;
    // Content faults, an error line naming the asset and the field each: no tiers; a tier whose MaxScore
    // does not exceed the previous one's and a second entry for one customer type are left out. False
    // when any.
    bool CheckContent();

    std::vector<SmcTier> SmcTiers;
    std::vector<::SmcCustomerClass> SmcCustomerClass;
    std::vector<int> SmcEventStepPoints;
};
