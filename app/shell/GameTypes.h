#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the engine's and every subsystem's serialisable types. Called explicitly by the executable and
// the tests, so registration never depends on static initialisers surviving the linker.
void RegisterGameTypes(engine::TypeRegistry& registry);
