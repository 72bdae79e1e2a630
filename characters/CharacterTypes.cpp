#include "characters/CharacterTypes.h"

#include "characters/Character.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CharacterParameters.h"
#include "characters/Customer.h"
#include "characters/CustomerConstraint.h"
#include "characters/CustomerMood.h"
#include "characters/LuggageConstraint.h"
#include "engine/TypeRegistry.h"

void RegisterCharacterTypes(engine::TypeRegistry& registry) {
    registry.Register<Customer>();
    registry.Register<Character>();
    registry.Register<CharacterBehaviour>();
    registry.Register<CharacterParameters>();
    registry.Register<CustomerConstraint>();
    registry.Register<LuggageConstraint>();
    registry.Register<CustomerMood>();
}
