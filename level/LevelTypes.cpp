/*
 * Connects the level code to the engine in one pass. Two hooks go in first, one on the balancing
 * manifest and one for the level host, and then the types are handed to the registry one by one.
 * The list is written out by hand: nothing here discovers types, so a new one needs both its
 * header above and a line of its own below. The function keeps no state itself; its effects lie in
 * the manifest, the host and the registry it is given.
 */
#include "level/LevelTypes.h"

#include "app/data/LevelBalancing.h"
#include "engine/TypeRegistry.h"
#include "level/BaseObjective.h"
#include "level/CarlsNests.h"
#include "level/ChallengeBase.h"
#include "level/ChallengeBrokenStation.h"
#include "level/ChallengeWhackAMole.h"
#include "level/Challenges.h"
#include "level/FindTheMouseGame.h"
#include "level/GameLevelHost.h"
#include "level/LevelCustomerList.h"
#include "level/LevelScheduler.h"
#include "level/LevelTimeTrigger.h"
#include "level/LevelVisibility.h"
#include "level/LevelsManifest.h"
#include "level/Location.h"
#include "level/PhoneObjective.h"
#include "level/ScoreSystem.h"
#include "level/TutorialHintBalloon.h"
#include "level/WorkOnObjectiveState.h"
#include "level/hints/HintManager.h"
#include "level/hints/TextLineLimitFitter.h"
#include "level/hints/TutorialBalloons.h"
#include "level/hints/TutorialGameButton.h"
#include "level/hints/TutorialMood.h"
#include "level/hints/TutorialPopup.h"
#include "level/hints/UITutorialBalloon.h"
#include "level/objectives/BaseObjectiveSettings.h"
#include "level/objectives/CatchPetObjective.h"
#include "level/objectives/CollectingScatteredItemsObjective.h"
#include "level/objectives/ConditionTrackers.h"
#include "level/objectives/ConsoleFriendObjective.h"
#include "level/objectives/CountingObjectiveSettings.h"
#include "level/objectives/CountingObjectives.h"
#include "level/objectives/CountingTrackers.h"
#include "level/objectives/DataObjective.h"
#include "level/objectives/DeliveryMan.h"
#include "level/objectives/DeliveryObjective.h"
#include "level/objectives/DerezivaObjective.h"
#include "level/objectives/EntertainPetObjective.h"
#include "level/objectives/FixCreateObjective.h"
#include "level/objectives/HeroMovingObjective.h"
#include "level/objectives/HiddenObjectObjective.h"
#include "level/objectives/ObjectiveBallon.h"
#include "level/objectives/ObjectiveGauge.h"
#include "level/objectives/ObjectiveGaugeActivator.h"
#include "level/objectives/OverlayDialogObjective.h"
#include "level/objectives/PhoneCallObjective.h"
#include "level/objectives/RequestAttentionObjective.h"
#include "level/objectives/SimpleGameObjective.h"
#include "level/objectives/StayAlertObjective.h"
#include "level/objectives/StockObjectives.h"
#include "level/objectives/TellStoryObjective.h"
#include "level/objectives/VIPCustomerObjective.h"
#include "level/objectives/WhackAMoleObjective.h"
#include "level/objectives/ZozuzerObjectives.h"

// The registry comes by reference and belongs to the caller. Each call below passes the type only
// as a template argument, with no name or value beside it, so whatever the registry learns must
// come from the type itself, as with the ENGINE_TYPE line in LevelScheduler, LevelTimeTrigger and
// LevelVisibility.
void RegisterLevelTypes(engine::TypeRegistry& registry) {
    // Stores the function's address without calling it, so no listing is made at this point. Code
    // on the balancing side can then reach LevelsManifest through the stored value instead of
    // naming the class.
    LevelBalancing::Manifest().lastLocationListing = &LevelsManifest::LastLocationListing;
    // Runs without the registry and ahead of the registrations, so it cannot count on this
    // function having registered any level type yet.
    InstallGameLevelHost();
    registry.Register<HintManager>();
    registry.Register<TutorialGameButton>();
    registry.Register<TextLineLimitFitter>();
    registry.Register<CarlsNests>();
    // No include above carries this type's name; it arrives through a header named after something
    // else. The same goes for DiveTutorialScript, TutorialManager and GiveScoreTutorial, so check
    // what a header declares before dropping its include.
    registry.Register<DiveAnimatorActivator>();
    registry.Register<DiveTutorialScript>();
    registry.Register<TutorialManager>();
    registry.Register<TutorialMood>();
    registry.Register<GiveScoreTutorial>();
    registry.Register<BaseObjective>();
    registry.Register<DeliveryObjective>();
    registry.Register<DeliveryMan>();
    registry.Register<RequestAttentionObjective>();
    registry.Register<FindTheMouseGame>();
    registry.Register<LevelCustomerList>();
    // Registered whatever the build, while the scheduler's cheat operations exist only when
    // GAME_DEVELOPMENT is defined.
    registry.Register<LevelScheduler>();
    registry.Register<LevelVisibility>();
    registry.Register<LevelsManifest>();
    registry.Register<Location>();
    registry.Register<PhoneObjective>();
    // Settings types get their own call, separate from the objective they are named after. This
    // one comes well before BaseObjectiveSettings, so the list as a whole is not sorted with base
    // names first.
    registry.Register<PhoneObjectiveSettings>();
    registry.Register<PhoneCallObjective>();
    registry.Register<PhoneCallObjectiveSettings>();
    registry.Register<DerezivaObjective>();
    registry.Register<EntertainPetObjective>();
    registry.Register<ScoreSystem>();
    registry.Register<TellStoryObjective>();
    registry.Register<ConsoleFriendObjective>();
    registry.Register<SimpleGameObjective>();
    registry.Register<VIPCustomerObjective>();
    registry.Register<VIPCustomerObjectiveSettings>();
    registry.Register<OverlayDialogObjective>();
    registry.Register<OverlayDialogObjectiveSettings>();
    registry.Register<TutorialHintBalloon>();
    registry.Register<TutorialMultiTextBalloon>();
    registry.Register<TutorialTapBalloon>();
    registry.Register<TutorialBalloon>();
    registry.Register<TutorialServiceBalloon>();
    registry.Register<TutorialPopup>();
    // Only the component is registered. Its nested FixedTimeTrigger and RandomTimeTrigger have no
    // line here; they are described as elements of the component's two vectors, through their own
    // Describe methods.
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
    // The trackers from here to MiniGameDelayTracker have no includes of their own names; the
    // headers that declare them are named for groups or for other types.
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
    // The gauge activators are three separate types, and registering this one does not name the
    // tutorial and work variants, hence their own lines.
    registry.Register<ObjectiveGaugeActivator>();
    registry.Register<ObjectiveGaugeTutorialActivator>();
    registry.Register<ObjectiveGaugeWorkActivator>();
    registry.Register<UITutorialBalloon>();
    registry.Register<UITutorialMultiTextBalloon>();
    registry.Register<ChallengeBase>();
    registry.Register<ChallengeBrokenStation>();
    registry.Register<ChallengeMinigames>();
    registry.Register<ChallengeWhackAMole>();
    registry.Register<RecuringChallenge>();
    registry.Register<GlassSlipperEventActivator>();
    registry.Register<KeepInStockObjectiveSettings>();
    registry.Register<KeepInStockObjective>();
    registry.Register<BarIngridientsStockObjective>();
    registry.Register<HiddenObjectObjective>();
    registry.Register<HeroMovingObjective>();
    // Here the settings precede their objective, while PhoneObjective precedes its settings; the
    // pairs follow no fixed order, so do not read a dependency into it.
    registry.Register<PlayMinigameObjectiveSettings>();
    registry.Register<PlayMinigameObjective>();
    registry.Register<ZozuzerObjective>();
    registry.Register<ZozuzerRestingObjective>();
    registry.Register<CollectingScatteredItemsObjectiveSettings>();
    registry.Register<CollectingScatteredItemsObjective>();
    registry.Register<WhackAMoleObjectiveSettings>();
    registry.Register<WhackAMoleObjective>();
    registry.Register<CatchPetObjectiveSettings>();
    registry.Register<CatchPetObjective>();
    registry.Register<FixCreateObjective>();
    registry.Register<StayAlertObjective>();
}
