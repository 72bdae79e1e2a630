#pragma once
// Only leaf headers and forward declarations here: every component includes the catalogue.
#include "app/Fwd.h"
#include "app/data/PerformanceQuality.h"
#include "characters/CustomerAndAnimation.h"
#include "characters/Fwd.h"
#include "framework/GameEvent.h"
#include "hud/Fwd.h"
#include "level/Fwd.h"
#include "meta/Fwd.h"
#include "minigames/Fwd.h"
#include "stations/CoctailType.h"
#include "stations/DecoButtonType.h"
#include "stations/Fwd.h"
#include "story/Fwd.h"

// Payloads of the catalogue's events. Components, assets and other objects travel by pointer, the small
// records and enumerations by value; include a record's header to raise or read it.
// The named events of the game's subsystems, one per payload type.
class AchievementEvent : public KTN::GameEvent<Achievements::AchievementDefinition*> {};
class CharacterDestinationEvent : public KTN::GameEvent<ICharacterDestination*> {};
class CompoundAsemblerEvent : public KTN::GameEvent<CompoundAssembler*> {};
class CompoundStepEvent : public KTN::GameEvent<CompoundRecipeStep*> {};
class CookerClicked : public KTN::GameEvent<CookerButton*> {};
class CustomerEvent : public KTN::GameEvent<Customer*> {};
class CustomerSpawnEvent : public KTN::GameEvent<CustomerParameters*> {};
class CustomerTimedEvent : public KTN::GameEvent<CustomerAndAnimation> {};
class DeliveryEvent : public KTN::GameEvent<Delivery*> {};
class FeedbackMessageEvent : public KTN::GameEvent<FeedbackSimpleText> {};
class FindTheMouseGameEvent : public KTN::GameEvent<FindTheMouseGame*> {};
class GameButtonEvent : public KTN::GameEvent<GameButton*> {};
class GestureEvent : public KTN::GameEvent<BaseGesture*> {};
class IngredientClicked : public KTN::GameEvent<IngredientButton*> {};
class InventoryEvent : public KTN::GameEvent<Inventory*> {};
class InventorySlotEvent : public KTN::GameEvent<InventorySlot*> {};
class ItemButtonEvent : public KTN::GameEvent<ItemButton*> {};
class ItemButtonRestockEvent : public KTN::GameEvent<ItemButtonRestock> {};
class LevelBalancingEvent : public KTN::GameEvent<LevelBalancing*> {};
class LevelCompositionEvent : public KTN::GameEvent<LevelComposition*> {};
class LocationEvent : public KTN::GameEvent<Location*> {};
class LootEvent : public KTN::GameEvent<LootObject*> {};
class LootToInventoryEvent : public KTN::GameEvent<LootAndInventorySlot> {};
class MiniGameEvent : public KTN::GameEvent<MiniGame*> {};
class MiniGameWindowEvent : public KTN::GameEvent<MiniGameWindow*> {};
class ObjectiveEvent : public KTN::GameEvent<BaseObjective*> {};
class ProductClicked : public KTN::GameEvent<ProductButton*> {};
class ProductEvent : public KTN::GameEvent<Product*> {};
class QualityEvent : public KTN::GameEvent<PerformanceQuality> {};
class RestockClicked : public KTN::GameEvent<RestockButton*> {};
class RestockEvent : public KTN::GameEvent<Restock*> {};
class SelfCookingItemButtonEvent : public KTN::GameEvent<SelfCookingItemButton*> {};
class ServiceEvent : public KTN::GameEvent<Service*> {};
class SimpleGameEvent : public KTN::GameEvent<SimpleGame*> {};
class StationEvent : public KTN::GameEvent<Station*> {};
class StickerDataEvent : public KTN::GameEvent<StickerData*> {};
class StickerGroupEvent : public KTN::GameEvent<StickerGroup*> {};
class VFXEvent : public KTN::GameEvent<VFXPosition> {};

namespace KTN {
class ShakeEvent : public GameEvent<ShakeParameters*> {};
}  // namespace KTN
