/*
 * Tells the engine's type registry about the character classes. Everything happens in one function
 * that is handed the registry and keeps nothing itself. The list is written by hand, so a class
 * left out of it is not registered here. Development builds add one more entry at the end.
 */
#include "characters/CharacterTypes.h"

#include "app/data/CharacterBodyType.h"
#include "characters/Anchor.h"
#include "characters/Archetype.h"
#include "characters/ChangingSizeState.h"
#include "characters/Character.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CharacterGenerator.h"
#include "characters/CharacterGroup.h"
#include "characters/CharacterParameters.h"
#include "characters/CharacterShadow.h"
#include "characters/CharacterVoicePack.h"
#include "characters/Customer.h"
#include "characters/CustomerConstraint.h"
#include "characters/CustomerInitPoint.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerMoodExpression.h"
#include "characters/CustomerSkinSetter.h"
#include "characters/CustomerSpawner.h"
#include "characters/EyesColoursPalette.h"
#include "characters/FacialExpression.h"
#include "characters/FacialExpressionOverride.h"
#include "characters/HeadGroup.h"
#include "characters/Hero.h"
#include "characters/LuggageConstraint.h"
#include "characters/MoveToState.h"
#include "characters/NavmeshGround.h"
#include "characters/PersistentCustomer.h"
#include "characters/PersistentCustomerManager.h"
#include "characters/PersistentCustomerSpawnStation.h"
#include "characters/PlaneAnchor.h"
#include "characters/PlaneProj.h"
#include "characters/ProjectedNavmesh.h"
#include "characters/TellStoryUIFader.h"
#include "characters/WaitingQueue.h"
#include "characters/WaitingRoom.h"
#include "characters/WaitingStation.h"
#include "characters/Zozuzer.h"
#include "engine/TypeRegistry.h"

// Customer comes before CharacterBehaviour, the base its Describe calls, so the list does not put
// bases ahead of the classes built on them. Each class appears once.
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
    // There is no include under this class's own name; its declaration arrives through one of the
    // other headers, so trimming the includes can break this line.
    registry.Register<ProjectablePosition>();
    registry.Register<PlaneAnchor>();
    registry.Register<Anchor>();
    registry.Register<ProjectedNavmesh>();
    registry.Register<NavmeshGround>();
    registry.Register<PersistentCustomer>();
    registry.Register<PersistentCustomerSpawnStation>();
    registry.Register<PersistentCustomerManager>();
    registry.Register<Hero>();
    registry.Register<Zozuzer>();
    registry.Register<FacialExpression>();
    registry.Register<FacialExpressionOverride>();
    registry.Register<CustomerMoodExpression>();
    registry.Register<EyesColoursPalette>();
    // Like ProjectablePosition, Outfit is declared by way of another header. CustomerOutfit, a
    // separate record, is not in this list.
    registry.Register<Outfit>();
    registry.Register<Archetype>();
    registry.Register<CharacterGenerator>();
    registry.Register<CharacterGroup>();
    registry.Register<HeadGroup>();
    registry.Register<CharacterShadow>();
    registry.Register<CustomerSkinSetter>();
    // Of the state classes, this is the one registered in all builds; MoveToState joins it in
    // development builds through RegisterValue, which takes the name as text.
    registry.Register<ChangingSizeState>();
    registry.Register<CustomerSpawner>();
    registry.Register<CustomerInitPoint>();
    registry.Register<WaitingQueue>();
    registry.Register<WaitingRoom>();
    registry.Register<WaitingStation>();
    registry.Register<TellStoryUIFader>();
#if GAME_DEVELOPMENT
    // A class-wide holder of cheats.
    registry.RegisterValue<MoveToState>("MoveToState");
#endif
}
