/*
 * Hands the station types to the engine's type registry in one flat list, a Register call per
 * class. RegisterStationTypes creates no stations and keeps no state; its whole effect is on the
 * registry passed in. A class named here must be declared by one of the headers above, so a new
 * type needs both its include and its line in the list. Inventory is the exception: it goes in
 * through RegisterValue under an explicit name, and only in builds with GAME_DEVELOPMENT set.
 */
#include "stations/StationTypes.h"

#include "engine/TypeRegistry.h"
#include "stations/Bell.h"
#include "stations/CheckoutStation.h"
#include "stations/CleanTableStation.h"
#include "stations/CoctailController.h"
#include "stations/CompoundAssembler.h"
#include "stations/CompoundBalloon.h"
#include "stations/CookerButton.h"
#include "stations/DecorGameButton.h"
#include "stations/DeliveryStation.h"
#include "stations/FakeTutorialTray.h"
#include "stations/FroggyOffice.h"
#include "stations/GameButton.h"
#include "stations/IngredientButton.h"
#include "stations/Inventory.h"
#include "stations/ItemButton.h"
#include "stations/ItemButtonWithResult.h"
#include "stations/LiftStation.h"
#include "stations/Luggage.h"
#include "stations/LuggageStation.h"
#include "stations/MinigameRestocker.h"
#include "stations/Product.h"
#include "stations/ProductButton.h"
#include "stations/ProductMinigameButton.h"
#include "stations/ProductUnlockSettings.h"
#include "stations/QueueStation.h"
#include "stations/RestockButton.h"
#include "stations/SelfCookingItemButton.h"
#include "stations/Service.h"
#include "stations/ServiceBalloon.h"
#include "stations/Station.h"
#include "stations/StationBalloon.h"
#include "stations/StationController.h"
#include "stations/StationParameters.h"
#include "stations/StationsContainer.h"
#include "stations/TimedBalloon.h"
#include "stations/TimerPreparaition.h"
#include "stations/TimerProduct.h"
#include "stations/Tray.h"
#include "stations/TrayHintBalloon.h"
#include "stations/TrayItem.h"
#include "stations/bar/BarCompoundBalloon.h"
#include "stations/bar/BarRestockers.h"
#include "stations/bar/BarTableStation.h"
#include "stations/bar/ButtonScrambler.h"
#include "stations/bar/DrinkIngredientButton.h"
#include "stations/bar/Glass.h"
#include "stations/bar/GlassGameButton.h"
#include "stations/bar/SingleColorCocktailGameButton.h"
#include "stations/bar/UnfinishedCoctail.h"
#include "stations/hotel/Conveyor.h"
#include "stations/hotel/DeliveryGuy.h"
#include "stations/hotel/DeliveryManager.h"
#include "stations/hotel/DepositStation.h"
#include "stations/hotel/Keypad.h"
#include "stations/office/FrogAnimController.h"
#include "stations/office/FrogTutorialMover.h"
#include "stations/office/OfficeButtons.h"
#include "stations/office/PhotoStations.h"

// The calls pass nothing on to one another and no result is checked. The list covers types from
// the bar, hotel and office folders too, and one header can supply several of them. StoryHook is
// not among them, as it is a plain struct of function pointers with no Describe.
void RegisterStationTypes(engine::TypeRegistry& registry) {
    registry.Register<DeliveryStationParameters>();
    registry.Register<DeliveryStation>();
    registry.Register<DeliveryGuy>();
    registry.Register<DeliveryManager>();
    registry.Register<Deposit>();
    registry.Register<ServiceDepositList>();
    registry.Register<DespositSettings>();
    registry.Register<PickupSettings>();
    registry.Register<DepositStation>();
    registry.Register<OfficeRequestButton>();
    registry.Register<Flower>();
    registry.Register<LandlinePhone>();
    registry.Register<Printer>();
    registry.Register<Phone>();
    registry.Register<PhotoCorner>();
    registry.Register<DesktopPCStation>();
    registry.Register<DesktopPC>();
    registry.Register<CleanTableStation>();
    registry.Register<CoctailController>();
    registry.Register<CompoundAssembler>();
    registry.Register<CompoundBalloon>();
    registry.Register<BarCompoundBalloon>();
    registry.Register<CompoundFinishedState>();
    registry.Register<Glass>();
    registry.Register<GlassGameButton>();
    registry.Register<SingleColorCocktailGameButton>();
    registry.Register<DrinkIngredientButton>();
    registry.Register<MinigameRestocker>();
    registry.Register<JuiceItemButton>();
    registry.Register<JuiceRestocker>();
    registry.Register<LimeCutRestocker>();
    registry.Register<VaultRestocker>();
    registry.Register<BarTableStation>();
    registry.Register<HighTeaStation>();
    registry.Register<ButtonScrambler>();
    registry.Register<ProductMinigameButton>();
    registry.Register<UnfinishedCoctail>();
    registry.Register<CookerButton>();
    registry.Register<DecorGameButton>();
    registry.Register<FroggyOffice>();
    registry.Register<FrogTutorialMover>();
    registry.Register<FrogAnimController>();
    registry.Register<GameButton>();
    registry.Register<IngredientButton>();
    registry.Register<ItemButton>();
    registry.Register<Product>();
    registry.Register<ProductButton>();
    registry.Register<RestockButton>();
    registry.Register<SelfCookingItemButton>();
    registry.Register<Station>();
    registry.Register<CheckoutStation>();
    // An asset and not a component: it derives from engine::Asset, yet is registered through the
    // same call. Components such as StationBalloon point to it for the settings of their kind.
    registry.Register<StationParameters>();
    registry.Register<TrayItem>();
    registry.Register<Luggage>();
    registry.Register<Service>();
    registry.Register<ServiceBalloon>();
    // Derives from Balloon directly and not from TimedBalloon, so it has its own filler and
    // service times. Balloon itself is not registered in this list.
    registry.Register<StationBalloon>();
    // Also a base for balloons outside this folder, such as the objectives' one, which is not
    // registered here.
    registry.Register<TimedBalloon>();
    registry.Register<HeroService>();
    registry.Register<ProductRequest>();
    registry.Register<BarCustomCheckout>();
    registry.Register<OfficeCheckoutTreatment>();
    registry.Register<Treatment>();
    registry.Register<TreatmentWithLuggage>();
    registry.Register<LuggageTreatment>();
    registry.Register<LiftTreatment>();
    registry.Register<SelfTreatment>();
    registry.Register<ServiceButton>();
    registry.Register<ItemButtonWithResult>();
    // Its Describe exposes the trigger names as text; the matching hashes are worked out again
    // whenever the component is enabled, so they are no part of the described data.
    registry.Register<StationController>();
    // What is registered is the component with a scene's own list. The class-wide list it
    // publishes sits in a private struct of its source file and is not a registered type.
    registry.Register<StationsContainer>();
    registry.Register<QueueStation>();
    registry.Register<LuggageStation>();
    registry.Register<LuggageStationParameters>();
    registry.Register<LiftSettings>();
    registry.Register<LiftStation>();
    registry.Register<Lift>();
    registry.Register<LiftWaitingStation>();
    registry.Register<Keypad>();
    registry.Register<ConveyorPoint>();
    registry.Register<MovingLuggage>();
    registry.Register<LuggageConveyor>();
    registry.Register<ConveyorEntry>();
    registry.Register<Tray>();
    registry.Register<TrayHintBalloon>();
    registry.Register<FakeTutorialTray>();
    registry.Register<FakeTutorialItem>();
    // Implemented in one source file with DecayClock_UI, the next entry, which therefore has no
    // include of its own above. The two are registered separately because each has its own
    // Describe and its own set of fields.
    registry.Register<TimerPreparaition>();
    registry.Register<DecayClock_UI>();
    registry.Register<TimerProduct>();
    registry.Register<Bell>();
    registry.Register<KeyProduct>();
    registry.Register<Washer>();
    registry.Register<ProductUnlockSettings>();
#if GAME_DEVELOPMENT
    // A class-wide holder of a cheat.
    registry.RegisterValue<Inventory>("Inventory");
#endif
}
