#pragma once
#include <vector>

#include "characters/CustomerParameters.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

// The customers of a level, held by a component of the level's scenes.
class LevelCustomerList : public KTN::KTNComponent {
public:
    ENGINE_TYPE(LevelCustomerList, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    // The outfit an office customer wears, one value per office customer model.
    enum class OfficeCustomerModel : int {
        Customer1A = 0,
        Customer1B = 1,
        Zozuzer = 2,
        Customer2A = 3,
        Customer2B = 4,
        Customer2C = 5,
        Customer9A = 6,
        Customer9B = 7,
        Customer10A = 8,
        Customer10B = 9,
    };

    // The level's customers in spawn order.
    std::vector<CustomerParameters> customerList;
};
