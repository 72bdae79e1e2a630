/*
 * Registers the abstract item button, whose subclasses supply result(), with the type registry.
 */
#include "stations/ItemButtonWithResult.h"

#include "engine/TypeRegistry.h"

void RegisterTypesOfItemButtonWithResult(engine::TypeRegistry& registry) {
    registry.Register<ItemButtonWithResult>();
}
