/*
 * Registers Mole with the type registry that the caller hands in.
 */
#include "minigames/WhackAMole/WhackAMoleTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/WhackAMole/Mole.h"

void RegisterWhackAMoleTypes(engine::TypeRegistry& registry) {
    registry.Register<Mole>();
}
