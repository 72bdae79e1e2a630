#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the engine's and every subsystem's serialisable types, and connects the shell's menus to the
// main menu. Called explicitly by the executable and the tests, so registration never depends on static
// initialisers surviving the linker.
void RegisterGameTypes(engine::TypeRegistry& registry);
