#include "characters/CharacterTypes.h"

#include "characters/Customer.h"
#include "engine/TypeRegistry.h"

void RegisterCharacterTypes(engine::TypeRegistry& registry) {
    registry.Register<Customer>();
}
