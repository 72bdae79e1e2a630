#include "tools/ToolTypes.h"

#include "engine/TypeRegistry.h"
#include "tools/CheatManager.h"
#include "tools/MorvaneCallBuilder.h"

void RegisterToolTypes(engine::TypeRegistry& registry) {
    (void)registry;
#if GAME_DEVELOPMENT
    registry.Register<KTN::BaseCheatManager>();
    registry.Register<CheatManager>();
    registry.Register<KTN::CheatSettings>();
    registry.Register<MiniGameCheatList>();
#endif
}
