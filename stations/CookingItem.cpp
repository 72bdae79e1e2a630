/*
 * Execution only raises an event carrying the item itself.
 */
#include "stations/CookingItem.h"

#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"

void CookingItem::Execute() {
    KTN::GameEventSystem::Events().cookingItemReady.Invoke(this);
}
