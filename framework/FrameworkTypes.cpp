#include "framework/FrameworkTypes.h"

#include "engine/TypeRegistry.h"
#include "framework/AudioManager.h"
#include "framework/AutoDespawnPool.h"
#include "framework/Music.h"
#include "framework/MusicManager.h"
#include "framework/PoolableComponent.h"
#include "framework/SFX.h"
#include "framework/SFXAbstractPlayer.h"
#include "framework/SFXSingletonPlayer.h"

namespace KTN {

void RegisterFrameworkTypes(engine::TypeRegistry& registry) {
    engine::RegisterEngineTypes(registry);
    registry.Register<KTNComponent>("KTNComponent", "Component");
    registry.Register<PoolableComponent>("PoolableComponent", "KTNComponent");
    registry.Register<AutoDespawnPoolableComponent>("AutoDespawnPoolableComponent", "PoolableComponent");
    registry.Register<AudioManager>("AudioManager", "Component");
    registry.Register<SFX>("SFX", "Asset");
    registry.Register<SFXAbstractPlayer>("SFXAbstractPlayer", "KTNComponent");
    registry.Register<SFXPlayer>("SFXPlayer", "SFXAbstractPlayer");
    registry.Register<SFXSingletonPlayer>("SFXSingletonPlayer", "SFXAbstractPlayer");
    registry.Register<Music>("Music", "Asset");
    registry.Register<MusicManager>("MusicManager", "KTNComponent");
}

}  // namespace KTN
