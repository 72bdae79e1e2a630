/*
 * Ends a visit in a single update: customerExit goes out while the character still exists, then
 * its object is hidden and destroyed.
 */
#include "characters/ExitState.h"

#include "characters/Customer.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"

void ExitState::update(float deltaTime) {
    CharacterState::update(deltaTime);
    CharacterBehaviour* behaviour = _context;
    if (behaviour == nullptr) return;
    // A character that is not a Customer is passed as null.
    KTN::GameEventSystem::Events().customerExit.Invoke(dynamic_cast<Customer*>(behaviour));
    engine::SceneObject* object = behaviour->GetSceneObject();
    object->SetActive(false);
    engine::Destroy(object);
}
