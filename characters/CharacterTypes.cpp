#include "characters/CharacterTypes.h"

#include "characters/Customer.h"
#include "characters/PersistentCustomer.h"
#include "engine/TypeRegistry.h"

void RegisterCharacterTypes(engine::TypeRegistry& registry) {
    registry.Register<Customer>();
    registry.Register<PersistentCustomer>();
}
