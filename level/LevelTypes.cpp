#include "level/LevelTypes.h"

#include "engine/TypeRegistry.h"
#include "level/BaseObjective.h"
#include "level/FindTheMouseGame.h"
#include "level/LevelCustomerList.h"
#include "level/LevelScheduler.h"
#include "level/LevelVisibility.h"
#include "level/LevelsManifest.h"
#include "level/Location.h"
#include "level/PhoneObjective.h"
#include "level/ScoreSystem.h"
#include "level/TellStoryUIFader.h"
#include "level/TutorialHintBalloon.h"
#include "level/WorkOnObjectiveState.h"

void RegisterLevelTypes(engine::TypeRegistry& registry) {
    registry.Register<BaseObjective>();
    registry.Register<DeliveryObjective>();
    registry.Register<RequestAttentionObjective>();
    registry.Register<FindTheMouseGame>();
    registry.Register<LevelCustomerList>();
    registry.Register<LevelScheduler>();
    registry.Register<LevelVisibility>();
    registry.Register<LevelsManifest>();
    registry.Register<Location>();
    registry.Register<PhoneObjective>();
    registry.Register<ScoreSystem>();
    registry.Register<TellStoryUIFader>();
    registry.Register<TutorialHintBalloon>();
}
