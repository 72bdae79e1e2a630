/*
 * Fills a type registry with the engine's types and then the framework's, so that data can refer
 * to them by name. Classes go through Register, while a few plain values go through RegisterValue
 * with their name spelled out. PlayerData is entered only where GAME_DEVELOPMENT is non-zero, so
 * other builds do not get that name from here.
 */
#include "framework/FrameworkTypes.h"

#include "engine/TypeRegistry.h"
#include "framework/AudioManager.h"
#include "framework/AutoDespawnPool.h"
#include "framework/EventEmitter.h"
#include "framework/EventReceiver.h"
#include "framework/EventReferenceAttribute.h"
#include "framework/GameEvent.h"
#include "framework/MaterialParameter.h"
#include "framework/Music.h"
#include "framework/MusicManager.h"
#include "framework/NonDrawingGraphic.h"
#include "framework/PlayerData.h"
#include "framework/PoolableComponent.h"
#include "framework/SFX.h"
#include "framework/SFXAbstractPlayer.h"
#include "framework/SFXSingletonPlayer.h"
#include "framework/debug/DebugTools.h"
#include "framework/debug/FPSCount.h"
#include "framework/debug/GameLog.h"

namespace KTN {

// Works on the registry it is handed, not on the global one, so lookups through
// TypeRegistry::Global() see these entries only if that registry was passed.
void RegisterFrameworkTypes(engine::TypeRegistry& registry) {
    engine::RegisterEngineTypes(registry);
    registry.Register<KTNComponent>();
    registry.Register<DebugTools::DebugHistory>();
    registry.Register<DebugTools::DebugText>();
    registry.Register<FPSCount>();
    registry.Register<GameLog>();
    registry.Register<NonDrawingGraphic>();
    registry.Register<PoolableComponent>();
    registry.Register<AutoDespawnPoolableComponent>();
    registry.Register<AudioManager>();
    registry.Register<SFX>();
    registry.Register<SFXAbstractPlayer>();
    registry.Register<SFXPlayer>();
    registry.Register<SFXSingletonPlayer>();
    registry.Register<Music>();
    registry.Register<MusicManager>();
    // Void has no ENGINE_TYPE line, so the literal supplies its name; data that names the type
    // must use the same spelling.
    registry.RegisterValue<Void>("Void");
    registry.Register<EventEmitter>();
    registry.Register<EventReceiver>();
    registry.Register<EventTester>();
    registry.RegisterValue<MaterialParameter>("MaterialParameter");
#if GAME_DEVELOPMENT
    // A class-wide holder of a cheat.
    registry.RegisterValue<PlayerData>("PlayerData");
#endif
}

}  // namespace KTN
