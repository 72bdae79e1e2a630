#pragma once
#include "characters/CharacterBehaviour.h"
#include "characters/CustomerParameters.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

class Luggage;
namespace engine {
class Transform;
}

// One customer of a shift: its parameters, current order, mood and balloons.
class Customer : public CharacterBehaviour {
public:
    ENGINE_TYPE(Customer, CharacterBehaviour)
    void Describe(engine::FieldVisitor& visitor) override;

    // Advances the state machine by the level's frame time.
    void Tick() override;
    void OnActionFinished() override {}

    // The scheduled record.
    CustomerParameters* Parameters() const { return parameters; }

    // A luggage has been handed to it (none counts too).
    bool LuggageHasBeenSet() const { return _luggageSet; }
    Luggage* GetLuggage() const { return _luggage; }
    // Hands it a luggage (or none), carried in the character's right hand; a second one throws.
    void SetLuggage(Luggage* value);

    // The order at currentOrderIndex of the parameters' order list; none without parameters or orders.
    const CustomerParameters::Order* currentOrder() const;

    // The hero is needed here: always with the test flag (the request states set it too).
    bool RequiresHero() const { return TestRequireHeroFlag; }
    // Shows the mistake on the customer's service balloon (its error blink is not built yet).
    void DisplayMistake();

    // Makes RequiresHero answer true (set by scene data for tests, and by the request states).
    bool TestRequireHeroFlag = false;
    // A group companion or a story extra: the end of the shift does not wait for it.
    bool IsDummy = false;
    CustomerParameters* parameters = nullptr;
    int currentOrderIndex = 0;
    Luggage* _luggage = nullptr;
    bool _luggageSet = false;
    // The luggage object carried in the right hand.
    engine::Ref<engine::Transform> luggageTransform;
};
