/*
 * Enters the trolley minigame's preset, item, balloon, window and animator state classes in the
 * registry it is given, with the shared state base ahead of the victory phase derived from it.
 */
#include "minigames/TrolleyHiddenObject/TrolleyHiddenObjectTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/TrolleyHiddenObject/TrolleyHiddenObjectMiniGameWindow.h"

void RegisterTrolleyHiddenObjectTypes(engine::TypeRegistry& registry) {
    registry.Register<TrolleyHiddenObject::TrolleyHiddenObjectPreset>();
    registry.Register<TrolleyHiddenObject::Merchandise>();
    registry.Register<TrolleyHiddenObject::SpriteBalloon>();
    registry.Register<TrolleyHiddenObject::TrolleyHiddenObjectMiniGameWindow>();
    registry.Register<TrolleyHiddenObject::TrolleyHiddenObjectState>();
    registry.Register<TrolleyHiddenObject::TrolleyHiddenObjectVictory>();
}
