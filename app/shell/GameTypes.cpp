#include "app/shell/GameTypes.h"

#include "app/shell/AppTypes.h"
#include "app/shell/MainMenuShell.h"
#include "characters/CharacterTypes.h"
#include "engine/TypeRegistry.h"
#include "framework/FrameworkTypes.h"
#include "hud/HudTypes.h"
#include "level/LevelTypes.h"
#include "meta/MetaTypes.h"
#include "minigames/MinigameTypes.h"
#include "services/ServiceTypes.h"
#include "stations/StationTypes.h"
#include "story/StoryTypes.h"
#include "tools/ToolTypes.h"

void RegisterGameTypes(engine::TypeRegistry& registry) {
    engine::RegisterEngineTypes(registry);
    KTN::RegisterFrameworkTypes(registry);
    RegisterAppTypes(registry);
    RegisterCharacterTypes(registry);
    RegisterStationTypes(registry);
    RegisterLevelTypes(registry);
    RegisterHudTypes(registry);
    RegisterMinigameTypes(registry);
    RegisterStoryTypes(registry);
    RegisterMetaTypes(registry);
    RegisterServiceTypes(registry);
    RegisterToolTypes(registry);
    ConnectMainMenuShell();
}
