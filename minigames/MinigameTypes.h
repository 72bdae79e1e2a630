#pragma once

namespace engine {
class TypeRegistry;
}

// Installs the game as the minigames' host and registers the serialisable types of this folder's own files
// (the tutorials), one line per type; the minigame base, the gestures and each game register their own.
void RegisterMinigameTypes(engine::TypeRegistry& registry);
