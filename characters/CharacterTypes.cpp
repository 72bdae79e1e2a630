#include "characters/CharacterTypes.h"

#include "characters/Customer.h"
#include "characters/NavmeshGround.h"
#include "characters/PersistentCustomer.h"
#include "characters/ProjectedNavmesh.h"
#include "engine/TypeRegistry.h"

void RegisterCharacterTypes(engine::TypeRegistry& registry) {
    registry.Register<Customer>();
    registry.Register<ProjectedNavmesh>();
    registry.Register<NavmeshGround>();
    registry.Register<PersistentCustomer>();
}
