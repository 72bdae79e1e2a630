#pragma once

namespace engine {
class TypeRegistry;
}

namespace KTN {

// Registers the framework's serialisable types (base component, poolable components, the audio manager,
// the effect and music assets and players) under their type names, so scenes, templates and settings
// assets can name them.
void RegisterFrameworkTypes(engine::TypeRegistry& registry);

}  // namespace KTN
