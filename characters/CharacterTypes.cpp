#include "characters/CharacterTypes.h"

#include "characters/Anchor.h"
#include "characters/Character.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CharacterBodyType.h"
#include "characters/CharacterParameters.h"
#include "characters/CharacterVoicePack.h"
#include "characters/Customer.h"
#include "characters/CustomerConstraint.h"
#include "characters/CustomerMood.h"
#include "characters/Hero.h"
#include "characters/LuggageConstraint.h"
#include "characters/NavmeshGround.h"
#include "characters/PersistentCustomer.h"
#include "characters/PlaneAnchor.h"
#include "characters/PlaneProj.h"
#include "characters/ProjectedNavmesh.h"
#include "characters/Zozuzer.h"
#include "engine/TypeRegistry.h"

void RegisterCharacterTypes(engine::TypeRegistry& registry) {
    registry.Register<Customer>();
    registry.Register<Character>();
    registry.Register<CharacterBehaviour>();
    registry.Register<CharacterParameters>();
    registry.Register<CharacterBodyType>();
    registry.Register<CharacterVoicePack>();
    registry.Register<CustomerConstraint>();
    registry.Register<LuggageConstraint>();
    registry.Register<CustomerMood>();
    registry.Register<PlaneProj>();
    registry.Register<ProjectablePosition>();
    registry.Register<PlaneAnchor>();
    registry.Register<Anchor>();
    registry.Register<ProjectedNavmesh>();
    registry.Register<NavmeshGround>();
    registry.Register<PersistentCustomer>();
    registry.Register<Hero>();
    registry.Register<Zozuzer>();
}
