#include "level/LevelTypes.h"

#include "engine/TypeRegistry.h"
#include "level/BaseObjective.h"
#include "level/ChallengeWhackAMole.h"
#include "level/FindTheMouseGame.h"
#include "level/LevelCustomerList.h"
#include "level/LevelScheduler.h"
#include "level/LevelTimeTrigger.h"
#include "level/LevelVisibility.h"
#include "level/LevelsManifest.h"
#include "level/Location.h"
#include "level/PhoneObjective.h"
#include "level/ScoreSystem.h"
#include "level/TellStoryUIFader.h"
#include "level/TutorialHintBalloon.h"
#include "level/WorkOnObjectiveState.h"
#include "level/hints/HintManager.h"
#include "level/hints/UITutorialBalloon.h"
#include "level/objectives/BaseObjectiveSettings.h"
#include "level/objectives/ConditionTrackers.h"
#include "level/objectives/ConsoleFriendObjective.h"
#include "level/objectives/CountingObjectiveSettings.h"
#include "level/objectives/CountingObjectives.h"
#include "level/objectives/CountingTrackers.h"
#include "level/objectives/DataObjective.h"
#include "level/objectives/ObjectiveBallon.h"
#include "level/objectives/ObjectiveGauge.h"
#include "level/objectives/ObjectiveGaugeActivator.h"
#include "level/objectives/SimpleGameObjective.h"
#include "level/objectives/TellStoryObjective.h"
#include "level/objectives/VIPCustomerObjective.h"

void RegisterLevelTypes(engine::TypeRegistry& registry) {
    registry.Register<HintManager>();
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
    registry.Register<TellStoryObjective>();
    registry.Register<ConsoleFriendObjective>();
    registry.Register<SimpleGameObjective>();
    registry.Register<VIPCustomerObjective>();
    registry.Register<VIPCustomerObjectiveSettings>();
    registry.Register<TutorialHintBalloon>();
    registry.Register<LevelTimeTrigger>();
    // Objectives, their settings, gauge, balloon and trackers.
    registry.Register<BaseObjectiveSettings>();
    registry.Register<ServeObjectiveSettings>();
    registry.Register<ServeInARowObjectiveSettings>();
    registry.Register<CreateCocktailsObjectiveSettings>();
    registry.Register<ServeProductsObjective>();
    registry.Register<ServeInARowObjective>();
    registry.Register<QuickServeObjective>();
    registry.Register<RestockObjective>();
    registry.Register<CoffeeMachineObjective>();
    registry.Register<CreateCocktailsObjective>();
    registry.Register<LiftObjective>();
    registry.Register<DataObjective>();
    registry.Register<PrepareAProductTracker>();
    registry.Register<LotOfServices>();
    registry.Register<MinigameHeartsTracker>();
    registry.Register<QuickServiceTracker>();
    registry.Register<ReachXStarsTracker>();
    registry.Register<RefillTracker>();
    registry.Register<GoldHeartsTracker>();
    registry.Register<DestroyItemTracker>();
    registry.Register<DistanceTracker>();
    registry.Register<DontMoveTracker>();
    registry.Register<ItemsLimitTracker>();
    registry.Register<KeepCoolTracker>();
    registry.Register<KeepStockedTracker>();
    registry.Register<MiniGameDelayTracker>();
    registry.Register<ObjectiveGauge>();
    registry.Register<ObjectiveBallon>();
    registry.Register<ObjectiveGaugeActivator>();
    registry.Register<ObjectiveGaugeTutorialActivator>();
    registry.Register<ObjectiveGaugeWorkActivator>();
    registry.Register<UITutorialBalloon>();
    registry.Register<UITutorialMultiTextBalloon>();
    registry.Register<ChallengeWhackAMole>();
}
