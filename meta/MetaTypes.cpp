#include "meta/MetaTypes.h"

#include "engine/TypeRegistry.h"
#include "meta/AchievementDefinition.h"
#include "meta/StickerData.h"
#include "meta/StickerGroup.h"

void RegisterMetaTypes(engine::TypeRegistry& registry) {
    registry.Register<Achievements::AchievementDefinition>();
    registry.Register<StickerData>();
    registry.Register<StickerGroup>();
}
