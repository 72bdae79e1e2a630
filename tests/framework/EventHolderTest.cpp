#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "framework/CustomerAndAnimation.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "hud/FeedbackSimpleText.h"
#include "hud/VFXPosition.h"
#include "meta/SmcParticleDestination.h"
#include "stations/ItemButtonRestock.h"
#include "stations/LootAndInventorySlot.h"

using KTN::EventHolder;
using KTN::GameEvent;
using KTN::GameEventSystem;
using KTN::Listener;

namespace {

// The catalogue as listed, written out on its own: each line checks the field's type at compile time and
// records its name, so a misspelt or missing field shows up against the catalogue's own list.
std::vector<std::string> ListedFieldNames() {
    std::vector<std::string> names;
#define FIELD(Type, name)                                                                            \
    static_assert(std::is_same_v<decltype(EventHolder::name), Type>, "type of " #name); \
    names.push_back(#name)
    // Visual effects, screen and quality
    FIELD(KTN::ShakeEvent, cameraShake);
    FIELD(KTN::GameEvent<>, cameraStopShake);
    FIELD(KTN::GameEvent<>, ConfettiParticleSpawn);
    FIELD(KTN::GameEvent<>, ratioChanged);
    FIELD(KTN::GameEvent<glm::vec3>, ConfettiRainParticleSpawn);
    FIELD(KTN::GameEvent<glm::vec3>, trashCleanBonus);
    FIELD(FeedbackMessageEvent, showFeedbackMessage);
    FIELD(VFXEvent, vfx);
    FIELD(KTN::SceneObjectEvent, onServiceBalloonCreated);
    FIELD(QualityEvent, OnQualitySet);
    // Likes meter and scores
    FIELD(KTN::GameEvent<SmcToken*>, SmcValueUpdateEvent);
    FIELD(KTN::GameEvent<Customer*>, OnCustomerSmcScore);
    FIELD(KTN::GameEvent<PhoneObjective*>, OnEventSmcScore);
    FIELD(KTN::GameEvent<BaseObjective*>, OnSmcScoreObjectiveCompletion);
    FIELD(KTN::GameEvent<SmcParticleDestination>, SmcParticleSpawn);
    FIELD(KTN::GameEvent<>, SmcParticleReachedScore);
    FIELD(KTN::GameEvent<>, tutorialCheckoutHeartPop);
    FIELD(KTN::GameEvent<SmcTier*>, OnTierLevelReached);
    FIELD(KTN::IntEvent, checkoutComboEvent);
    FIELD(KTN::IntEvent, serviceChainCombo);
    FIELD(KTN::IntEvent, scoreChanged);
    FIELD(KTN::GameEvent<float>, checkoutHeartReachedScore);
    FIELD(KTN::GameEvent<float>, quickAssignHeartReachedScore);
    // Customers
    FIELD(KTN::GameEvent<Station*>, CustomerLeaveStation);
    FIELD(KTN::GameEvent<Station*>, UnblockStation);
    FIELD(KTN::GameEvent<Station*>, CustomerLeaveWaitingStaion);
    FIELD(KTN::GameEvent<Customer*>, OnCustomerRageQuit);
    FIELD(KTN::GameEvent<Customer*>, customerItemRequest);
    FIELD(CustomerEvent, stationBalloonClicked);
    FIELD(CustomerEvent, serviceBalloonClicked);
    FIELD(CustomerEvent, customerSpawned);
    FIELD(CustomerEvent, customerExit);
    FIELD(CustomerEvent, heroStartedCustomerInteraction);
    FIELD(CustomerEvent, customerFinishedWork);
    FIELD(CustomerEvent, quickAction);
    FIELD(CustomerEvent, quickService);
    FIELD(CustomerEvent, quickAssign);
    FIELD(CustomerEvent, customerSelected);
    FIELD(CustomerEvent, customerDeselected);
    FIELD(CustomerEvent, customerCheckout);
    FIELD(CustomerEvent, customerLeavesCheckout);
    FIELD(CustomerEvent, moodIncreased);
    FIELD(CustomerEvent, moodDecreased);
    FIELD(CustomerEvent, customerBecomesGolden);
    FIELD(CustomerEvent, customerHeartCheckedout);
    FIELD(CustomerEvent, customerStartedMoving);
    FIELD(CustomerEvent, customerLuggageWeighted);
    FIELD(CustomerSpawnEvent, spawnCustomer);
    FIELD(CustomerSpawnEvent, findPersistentCustomer);
    FIELD(CustomerTimedEvent, customerStartedWork);
    FIELD(KTN::GameEvent<>, checkedOutGoldenMood);
    FIELD(KTN::GameEvent<>, checkedOutGoldenMoodCustomer);
    FIELD(KTN::GameEvent<>, customerCheckedIn);
    // Hero
    FIELD(GameButtonEvent, heroMistake);
    FIELD(CharacterDestinationEvent, heroStartsMoving);
    FIELD(CharacterDestinationEvent, heroArrivedAtDestination);
    FIELD(CharacterDestinationEvent, heroStoppedMoving);
    FIELD(KTN::GameEvent<MoveToParam*>, heroArrivdAtPoint);
    FIELD(KTN::GameEvent<bool>, zozuzerAfkState);
    // Stations, products and inventory
    FIELD(KTN::GameEvent<GameButton*>, OnAnyGamebuttonClick);
    FIELD(StationEvent, stationClicked);
    FIELD(KTN::GameEvent<int>, barStockObjectiveEvent);
    FIELD(KTN::GameEvent<int>, liftTravelObjective);
    FIELD(KTN::GameEvent<CoctailController::CoctailType>, cocktailCreated);
    FIELD(KTN::GameEvent<DecorGameButton::DecoButtonType>, decoApplied);
    FIELD(ProductClicked, productClicked);
    FIELD(KTN::GameEvent<ProductButton*>, productButtonConsumed);
    FIELD(KTN::GameEvent<CompoundAssembler*>, compoundConsumed);
    FIELD(IngredientClicked, ingredientClicked);
    FIELD(CookerClicked, cookerClicked);
    FIELD(SelfCookingItemButtonEvent, selfCookingItemButtonPressed);
    FIELD(SelfCookingItemButtonEvent, selfCookingStarted);
    FIELD(RestockClicked, restockClicked);
    FIELD(RestockEvent, restock);
    FIELD(ItemButtonEvent, restockItemButton);
    FIELD(ItemButtonEvent, consumeItem);
    FIELD(ItemButtonRestockEvent, restockCount);
    FIELD(GameButtonEvent, workStarting);
    FIELD(GameButtonEvent, workFinished);
    FIELD(GameButtonEvent, gameButtonClicked);
    FIELD(CompoundStepEvent, compoundStepFinished);
    FIELD(CompoundStepEvent, compoundStep);
    FIELD(CompoundStepEvent, compoundFirstStep);
    FIELD(CompoundAsemblerEvent, compoundStarting);
    FIELD(CompoundAsemblerEvent, compoundCancelled);
    FIELD(KTN::GameEvent<>, allCompoundsCancelled);
    FIELD(KTN::GameEvent<>, vaultNeedsRestock);
    FIELD(KTN::GameEvent<>, stationBreak);
    FIELD(KTN::GameEvent<>, stationFixed);
    FIELD(LootEvent, loot);
    FIELD(LootEvent, decay);
    FIELD(LootEvent, cookingItemReady);
    FIELD(LootToInventoryEvent, lootToInventory);
    FIELD(InventoryEvent, inventoryCreated);
    FIELD(InventorySlotEvent, productAddedToInventory);
    FIELD(InventorySlotEvent, slotReservedInInventory);
    FIELD(InventorySlotEvent, productRemovedFromInventory);
    FIELD(InventorySlotEvent, productDestroyedInInventory);
    FIELD(InventorySlotEvent, slotPreviewChanged);
    FIELD(KTN::GameEvent<TrayItem*>, removeTrayItemClick);
    FIELD(KTN::GameEvent<Inventory::Slot*>, productComsumed);
    FIELD(ProductEvent, inventoryFull);
    FIELD(ProductEvent, inventoryProductConsumed);
    // Level flow
    FIELD(KTN::GameEvent<>, restartLevel);
    FIELD(KTN::GameEvent<>, endOfShift);
    FIELD(KTN::GameEvent<>, cleanBonusCheck);
    FIELD(KTN::GameEvent<>, levelFinished);
    FIELD(KTN::GameEvent<>, levelLeft);
    FIELD(KTN::GameEvent<>, mapQuitSkipEnable);
    FIELD(KTN::GameEvent<>, endOfShiftContinuePressed);
    FIELD(KTN::GameEvent<>, onClearLevel);
    FIELD(KTN::GameEvent<>, locationLayoutModified);
    FIELD(LevelCompositionEvent, startOfShift);
    FIELD(LevelCompositionEvent, levelLoaded);
    FIELD(LevelCompositionEvent, levelReady);
    FIELD(LevelBalancingEvent, onResultScreen);
    FIELD(LevelBalancingEvent, levelCompletedForTheFirstTime);
    FIELD(LevelBalancingEvent, levelCompletedWithThreeStarsForTheFirstTime);
    FIELD(LevelBalancingEvent, firstResultUnlocking);
    FIELD(LevelBalancingEvent, firstResultPlayed);
    FIELD(LocationEvent, startingLocationLoad);
    FIELD(KTN::GameEvent<LevelBalancing*>, enableSceneObjects);
    // Objectives, tutorials and challenges
    FIELD(KTN::GameEvent<>, photoShootCompleted);
    FIELD(KTN::GameEvent<>, tutorialHintCloseRequest);
    FIELD(KTN::GameEvent<>, tutorialBalloonOpened);
    FIELD(KTN::GameEvent<>, tutorialNotStarted);
    FIELD(KTN::GameEvent<>, tutorialStarted);
    FIELD(KTN::GameEvent<>, tutorialFinished);
    FIELD(KTN::GameEvent<>, tutorialSkipped);
    FIELD(KTN::GameEvent<>, tutorialAfterTimelineStarted);
    FIELD(KTN::GameEvent<>, tutorialBalloonClosed);
    FIELD(KTN::GameEvent<>, stayAlertRunAway);
    FIELD(KTN::GameEvent<>, challengeFinished);
    FIELD(KTN::GameEvent<>, objectveGaugeClicked);
    FIELD(GameButtonEvent, tutorialHintRequested);
    FIELD(KTN::StringEvent, tutorialHintBalloonOpened);
    FIELD(LevelBalancingEvent, tutorialFinishedForBalancing);
    FIELD(FindTheMouseGameEvent, mouseFound);
    FIELD(KTN::GameEvent<float>, mouseUpgrade);
    FIELD(ObjectiveEvent, objectiveClicked);
    FIELD(ObjectiveEvent, objectiveEnded);
    FIELD(ObjectiveEvent, objectiveProgress);
    FIELD(ObjectiveEvent, hiddenObjectFound);
    FIELD(DeliveryEvent, deliveryCanceled);
    FIELD(DeliveryEvent, deliverySuccess);
    FIELD(KTN::TransformEvent, moleFound);
    // Minigames
    FIELD(KTN::GameEvent<float>, minigameCircleSpin);
    FIELD(MiniGameEvent, aboutToOpenMinigame);
    FIELD(MiniGameEvent, miniGameStarted);
    FIELD(MiniGameEvent, miniGameFinished);
    FIELD(MiniGameEvent, miniGameFailed);
    FIELD(MiniGameEvent, miniGameProgress);
    FIELD(MiniGameWindowEvent, miniGameAboutToClose);
    FIELD(KTN::GameEvent<int>, miniGameSuccess);
    FIELD(KTN::GameEvent<int>, miniGameHeartDepleted);
    FIELD(KTN::GameEvent<glm::vec3>, miniGameButtonClick);
    FIELD(KTN::GameEvent<>, phoneMiniGameSuccess);
    FIELD(KTN::GameEvent<>, closeMinigameHint);
    FIELD(SimpleGameEvent, simpleGameStarted);
    FIELD(SimpleGameEvent, simpleGameFinished);
    FIELD(GestureEvent, onGestureProgress);
    FIELD(KTN::GameEvent<MinigameHintInfo*>, requestMinigameHint);
    // Story: intros, outros, animatics, dialogues and story telling
    FIELD(KTN::StringEvent, gameIntroStarted);
    FIELD(KTN::GameEvent<>, gameIntroFinished);
    FIELD(KTN::GameEvent<>, animaticEnd);
    FIELD(KTN::GameEvent<>, animaticStart);
    FIELD(KTN::GameEvent<>, pauseAnimatic);
    FIELD(KTN::GameEvent<>, resumeAnimatic);
    FIELD(KTN::GameEvent<>, dialogShown);
    FIELD(KTN::GameEvent<>, destroyTimelineProps);
    FIELD(KTN::GameEvent<>, dialogSkipped);
    FIELD(KTN::GameEvent<>, cinematicSkipped);
    FIELD(KTN::GameEvent<>, cinematicRequested);
    FIELD(KTN::GameEvent<>, inGameCinematicFinished);
    FIELD(KTN::GameEvent<>, introFinished);
    FIELD(KTN::GameEvent<>, timelineMusicPlay);
    FIELD(KTN::GameEvent<>, outroFinished);
    FIELD(KTN::GameEvent<>, tellStoryStarted);
    FIELD(KTN::GameEvent<>, startUiFade);
    FIELD(KTN::GameEvent<>, tellStoryFinished);
    FIELD(KTN::GameEvent<>, tellStoryAsked);
    FIELD(KTN::GameEvent<bool>, cinematicPause);
    FIELD(KTN::GameEvent<bool>, introStarted);
    FIELD(KTN::GameEvent<bool>, outroStarted);
    FIELD(KTN::GameEvent<bool>, overlayDialog);
    FIELD(KTN::GameEvent<bool>, hideSkipDialogPanel);
    FIELD(KTN::GameEvent<bool>, timelineSkipDisable);
    FIELD(KTN::GameEvent<bool>, freezeSceneOnOverlayDialog);
    FIELD(LevelBalancingEvent, introFinishedForBalancing);
    FIELD(LevelBalancingEvent, outroFinishedForBalancing);
    FIELD(KTN::GameEvent<TestAnimaticPlayer::AnimaticEventData*>, animaticFinished);
    // Phone apps
    FIELD(KTN::GameEvent<LevelBalancing*>, OnDerezivaPostUnlocked);
    FIELD(KTN::StringEvent, OnRurodozChatUnlocked);
    FIELD(KTN::StringEvent, OnStorybookPostUnlocked);
    FIELD(KTN::GameEvent<std::string>, derezivaAnalytics);
    FIELD(KTN::GameEvent<std::string>, storybookAnalytics);
    FIELD(KTN::GameEvent<std::string>, rurodozAnalytics);
    FIELD(KTN::GameEvent<>, phoneOpened);
    FIELD(KTN::GameEvent<>, phoneClosed);
    FIELD(KTN::GameEvent<>, phoneAppMinigameFinished);
    // Meta game: shop, stickers and achievements
    FIELD(KTN::GameEvent<>, openShop);
    FIELD(KTN::GameEvent<>, shopTutorialPassed);
    FIELD(KTN::GameEvent<>, shopBuyPopupClosed);
    FIELD(KTN::GameEvent<>, startOfShop);
    FIELD(KTN::GameEvent<>, closeOfShop);
    FIELD(KTN::GameEvent<>, shoppingFinished);
    FIELD(KTN::GameEvent<>, stickerWindowShop);
    FIELD(KTN::GameEvent<>, diamondsCountChanged);
    FIELD(KTN::GameEvent<>, mouseFoundAchievement);
    FIELD(KTN::GameEvent<>, cocktailCreatedAchievement);
    FIELD(KTN::GameEvent<>, roomCleanedAchievement);
    FIELD(KTN::GameEvent<>, officePhoneAchievement);
    FIELD(KTN::GameEvent<>, objectiveSucceededForFirstTime);
    FIELD(KTN::GameEvent<>, locationUnlocked);
    FIELD(KTN::GameEvent<>, frogPlumbingPlayed);
    FIELD(KTN::GameEvent<>, glassSlipperAchievement);
    FIELD(KTN::GameEvent<>, cocktailTypeCreatedForFirstTime);
    FIELD(KTN::GameEvent<>, derezivaEditedAchievement);
    FIELD(StickerGroupEvent, stickerGroupButtonPressed);
    FIELD(StickerDataEvent, stickerDataChanged);
    FIELD(StickerDataEvent, stickerBought);
    FIELD(StickerDataEvent, stickerWindowEdit);
    FIELD(StickerDataEvent, stickerPlaced);
    FIELD(StickerDataEvent, stickerRemoved);
    FIELD(KTN::ColorEvent, bookColorChanged);
    FIELD(KTN::IntEvent, achievementBookPageChange);
    FIELD(KTN::IntEvent, achievementDescriptionOpened);
    FIELD(KTN::IntEvent, achievementBookButtonPressed);
    FIELD(AchievementEvent, onAchievement);
    FIELD(AchievementEvent, achievementPageUnlocked);
    FIELD(KTN::StringEvent, upgradeBought);
    FIELD(KTN::StringEvent, diaryPartBought);
    FIELD(KTN::StringEvent, upgradePurchasedForLocation);
    FIELD(LevelBalancingEvent, mouseFoundOnLevel);
    // Application and interface
    FIELD(KTN::GameEvent<>, localizationLoaded);
    FIELD(KTN::GameEvent<>, localizationChanged);
    FIELD(KTN::GameEvent<>, requestOpenLoadingScreen);
    FIELD(KTN::GameEvent<>, loadingScreenOpened);
    FIELD(KTN::GameEvent<>, requestCloseLoadingScreen);
    FIELD(KTN::GameEvent<>, howToPlayPressed);
    FIELD(KTN::GameEvent<>, moreGamesPressed);
    FIELD(KTN::GameEvent<>, shareButtonPressed);
    FIELD(KTN::GameEvent<>, pauseClicked);
    FIELD(KTN::IntEvent, onProfileSelected);
    FIELD(KTN::IntEvent, onProfileDeleted);
    FIELD(KTN::IntEvent, onProfileCreated);
    FIELD(KTN::IntEvent, onProfileRenamed);
    FIELD(KTN::StringArrayEvent, onLocalizationChange);
    FIELD(KTN::BoolEvent, pauseChanged);
    FIELD(KTN::FloatEvent, pauseMenuChangeSize);
#undef FIELD
    return names;
}

std::vector<std::string> CatalogueFieldNames() {
    std::vector<std::string> names;
#define NAME(Type, name) names.push_back(#name);
    KTN_EVENT_HOLDER_FIELDS(NAME)
#undef NAME
    return names;
}

// Named event types and their payloads; none has members of its own.
#define NAMED(Type, Payload)                                                         \
    static_assert(std::is_base_of_v<GameEvent<Payload>, Type>, "payload of " #Type); \
    static_assert(sizeof(Type) == sizeof(GameEvent<Payload>), #Type " adds members")
NAMED(KTN::BoolEvent, bool);
NAMED(KTN::IntEvent, int);
NAMED(KTN::FloatEvent, float);
NAMED(KTN::StringEvent, std::string);
NAMED(KTN::StringArrayEvent, std::vector<std::string>);
NAMED(KTN::ColorEvent, engine::Color);
NAMED(KTN::TransformEvent, engine::Transform*);
NAMED(KTN::SceneObjectEvent, engine::SceneObject*);
NAMED(AchievementEvent, Achievements::AchievementDefinition*);
NAMED(CharacterDestinationEvent, ICharacterDestination*);
NAMED(CompoundAsemblerEvent, CompoundAssembler*);
NAMED(CompoundStepEvent, CompoundRecipe::Step*);
NAMED(CookerClicked, CookerButton*);
NAMED(CustomerEvent, Customer*);
NAMED(CustomerSpawnEvent, CustomerParameters*);
NAMED(CustomerTimedEvent, CustomerAndAnimation);
NAMED(DeliveryEvent, Delivery*);
NAMED(FeedbackMessageEvent, FeedbackSimpleText);
NAMED(FindTheMouseGameEvent, FindTheMouseGame*);
NAMED(GameButtonEvent, GameButton*);
NAMED(GestureEvent, BaseGesture*);
NAMED(IngredientClicked, IngredientButton*);
NAMED(InventoryEvent, Inventory*);
NAMED(InventorySlotEvent, Inventory::Slot*);
NAMED(ItemButtonEvent, ItemButton*);
NAMED(ItemButtonRestockEvent, ItemButtonRestock);
NAMED(LevelBalancingEvent, LevelBalancing*);
NAMED(LevelCompositionEvent, LevelComposition*);
NAMED(LocationEvent, Location*);
NAMED(LootEvent, LootObject*);
NAMED(LootToInventoryEvent, LootAndInventorySlot);
NAMED(MiniGameEvent, MiniGame*);
NAMED(MiniGameWindowEvent, MiniGameWindow*);
NAMED(ObjectiveEvent, BaseObjective*);
NAMED(ProductClicked, ProductButton*);
NAMED(ProductEvent, Product*);
NAMED(QualityEvent, PerformanceManager::Quality);
NAMED(RestockClicked, RestockButton*);
NAMED(RestockEvent, Restock*);
NAMED(SelfCookingItemButtonEvent, SelfCookingItemButton*);
NAMED(KTN::ShakeEvent, KTN::ShakeParameters*);
NAMED(SimpleGameEvent, SimpleGame*);
NAMED(StationEvent, Station*);
NAMED(StickerDataEvent, StickerData*);
NAMED(StickerGroupEvent, StickerGroup*);
NAMED(VFXEvent, VFXPosition);
#undef NAMED

// Adds a listener that counts its calls, whatever the payload.
template <class T>
void Count(GameEvent<T>& event, int& calls) {
    event.AddListener(Listener::Of([&calls](const T&) { ++calls; }));
}
void Count(GameEvent<>& event, int& calls) {
    event.AddListener(Listener::Of([&calls] { ++calls; }));
}

template <class T>
void Raise(GameEvent<T>& event) {
    event.Invoke(T{});
}
void Raise(GameEvent<>& event) { event.Invoke(); }

}  // namespace

TEST(EventHolder, FieldsAreNamedAndTypedAsListed) {
    const std::vector<std::string> listed = ListedFieldNames();
    const std::vector<std::string> catalogue = CatalogueFieldNames();
    ASSERT_EQ(catalogue.size(), listed.size());
    for (size_t i = 0; i < listed.size(); ++i) EXPECT_EQ(catalogue[i], listed[i]) << "field " << i;
}

TEST(EventHolder, EachFieldIsItsOwnEventAndReachesItsListeners) {
    EventHolder& events = GameEventSystem::Events();
    const std::vector<std::string> names = CatalogueFieldNames();
    std::vector<int> calls(names.size(), 0);
    int owner = 0;
    {
        auto block = GameEventSystem::Context(&owner);
        EventHolder& viaBlock = block;
        EXPECT_EQ(&viaBlock, &events);
        size_t i = 0;
#define COUNT(Type, name) Count(viaBlock.name, calls[i++]);
        KTN_EVENT_HOLDER_FIELDS(COUNT)
#undef COUNT
    }
    // Raising one field calls only its own listener: two fields of one type are still two events.
#define RAISE(Type, name) Raise(events.name);
    KTN_EVENT_HOLDER_FIELDS(RAISE)
#undef RAISE
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(calls[i], 1) << names[i];

    GameEventSystem::UnregisterFromAllEvents(&owner);
    const auto& registry = GameEventSystem::Instance().Listeners();
#define GONE(Type, name) EXPECT_EQ(registry.count(&events.name), 0u) << #name;
    KTN_EVENT_HOLDER_FIELDS(GONE)
#undef GONE
    EXPECT_EQ(&GameEventSystem::Events(), &events);  // the same catalogue for the whole run
}
