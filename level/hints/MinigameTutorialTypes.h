#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the minigames' tutorial types
// (the tutorial and its hint balloon), one line per type; the minigame base, the gestures and each game
// register their own.
void RegisterMinigameTutorialTypes(engine::TypeRegistry& registry);
