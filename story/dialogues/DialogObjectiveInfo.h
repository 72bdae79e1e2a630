#pragma once
#include <vector>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "level/objectives/BaseObjectiveSettings.h"

class Customer;
class FacialExpression;
class LevelBalancing;

// One visitor of the in-level dialogue objective: the customer brought in and its delays.
struct DialogCharacter {
    engine::Ref<Customer> Behaviour;
    int AppearDelay = 0;
    int ExitDelay = 0;
    void Describe(engine::FieldVisitor& visitor);
};

// The settings of the in-level dialogue objective: the dialogue's own balancing, whether every visitor
// sits, the face blended into each visitor, and the visitors in order (one step each).
class DialogObjectiveInfo : public BaseObjectiveSettings {
public:
    ENGINE_TYPE(DialogObjectiveInfo, BaseObjectiveSettings)
    void Describe(engine::FieldVisitor& visitor) override;
    int GetObjectiveSteps() const override { return static_cast<int>(DialogCharacters.size()); }

    engine::Ref<LevelBalancing> Balance;
    bool Seated = false;
    engine::Ref<::FacialExpression> FacialExpression;
    std::vector<DialogCharacter> DialogCharacters;
};
