/*
 * Hands the presets, windows, animator states and particle component of both photo minigames to
 * the registry passed in, one Register call per type.
 */
#include "minigames/Photo/PhotoTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/Photo/PhotoMinigameWindow.h"

void RegisterPhotoTypes(engine::TypeRegistry& registry) {
    registry.Register<PhotoMinigamePreset>();
    registry.Register<PhotoMinigamePetsPreset>();
    registry.Register<PhotoMinigameWindow>();
    registry.Register<PhotoMinigamePetsWindow>();
    registry.Register<PhotoMinigameState>();
    registry.Register<PhotoMinigamePetsState>();
    registry.Register<PhotoParticle>();
}
