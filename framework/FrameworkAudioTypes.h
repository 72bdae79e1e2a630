#pragma once

namespace engine {
class TypeRegistry;
}

namespace KTN {

// Registers the audio manager, the effect and music assets and players, and the poolable components
// under their type names, so that scenes, templates and settings assets can name them.
void RegisterFrameworkAudioTypes(engine::TypeRegistry& registry);

}  // namespace KTN
