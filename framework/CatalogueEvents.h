#pragma once
// Only forward declarations here: every component includes the catalogue, and framework/ includes no
// game folder. The events are made, and their table built, in app/shell/EventCatalogue.cpp.
#include "framework/GameEvent.h"

// The game's types that the catalogue's events carry or name, as their folders' Fwd.h declare them; the
// enumerations repeat their underlying type, so a mismatch fails to compile wherever both are seen.
class BaseGesture;
class BaseObjective;
class CompoundAssembler;
class CompoundRecipeStep;
class CookerButton;
class Customer;
class CustomerParameters;
class Delivery;
class FindTheMouseGame;
class GameButton;
class ICharacterDestination;
class IngredientButton;
class Inventory;
class InventorySlot;
class ItemButton;
class LevelBalancing;
class LevelComposition;
class Location;
class LootObject;
class MiniGame;
class MiniGameWindow;
class MinigameHintInfo;
class MoveToParam;
class PhoneObjective;
class Product;
class ProductButton;
class Restock;
class RestockButton;
class SelfCookingItemButton;
class Service;
class SimpleGame;
class SmcTier;
class SmcToken;
class Station;
class StickerData;
class StickerGroup;
class TrayItem;
namespace Achievements {
class AchievementDefinition;
}  // namespace Achievements
namespace KTN {
class ShakeParameters;
}  // namespace KTN
struct AnimaticEventData;
struct CustomerAndAnimation;
struct FeedbackSimpleText;
struct ItemButtonRestock;
struct LootAndInventorySlot;
struct SmcParticleDestination;
struct VFXPosition;
enum class CoctailType : int;
enum class DecoButtonType : int;
enum class PerformanceQuality : int;

// Payloads of the catalogue's events. Components, assets and other objects travel by pointer, the small
// records and enumerations by value; include a record's or an enumeration's header to raise or read it.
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
