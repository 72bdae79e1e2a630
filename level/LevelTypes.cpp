#include "level/LevelTypes.h"

#include "engine/TypeRegistry.h"
#include "level/BaseObjective.h"
#include "level/FindTheMouseGame.h"
#include "level/LevelCustomerList.h"
#include "level/LevelScheduler.h"
#include "level/LevelsManifest.h"
#include "level/Location.h"
#include "level/PhoneObjective.h"
#include "level/TellStoryUIFader.h"

void RegisterLevelTypes(engine::TypeRegistry& registry) {
    registry.Register<BaseObjective>();
    registry.Register<FindTheMouseGame>();
    registry.Register<LevelScheduler>();
    registry.Register<Location>();
    registry.Register<PhoneObjective>();
    registry.Register<LevelCustomerList>();
    registry.Register<LevelsManifest>();
    registry.Register<TellStoryUIFader>();
}
