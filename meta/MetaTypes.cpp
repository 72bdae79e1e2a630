#include "meta/MetaTypes.h"

#include "engine/TypeRegistry.h"
#include "meta/AchievementDefinition.h"
#include "meta/Bonus.h"
#include "meta/NewLocationPopup.h"
#include "meta/Shop.h"
#include "meta/StickerData.h"
#include "meta/StickerGroup.h"
#include "meta/WorldMap_UI.h"

void RegisterMetaTypes(engine::TypeRegistry& registry) {
    registry.Register<Achievements::AchievementDefinition>();
    registry.Register<Bonus>();
    registry.Register<NewLocationPopup>();
    registry.Register<Shop>();
    registry.Register<StickerData>();
    registry.Register<StickerGroup>();
    registry.Register<WorldMap_UI>();
}
