/*
 * Fills one type registry for the whole game by calling each subsystem's registration function in
 * a fixed sequence. Engine and framework come first, then the application, characters, stations,
 * level and HUD, the minigames, and last story, meta, services and tools. The order is part of the
 * result, because the registry is later listed and scanned in it. Once the types are in, the main
 * menu is connected to the shell.
 */
#include "app/shell/GameTypes.h"

#include "app/shell/AppTypes.h"
#include "app/shell/MainMenuShell.h"
#include "characters/CharacterTypes.h"
#include "engine/TypeRegistry.h"
#include "framework/FrameworkTypes.h"
#include "hud/HudTypes.h"
#include "level/LevelTypes.h"
#include "level/hints/MinigameTutorialTypes.h"
#include "meta/MetaTypes.h"
#include "minigames/Armchair/ArmchairTypes.h"
#include "minigames/Basket/BasketTypes.h"
#include "minigames/Champagne/ChampagneTypes.h"
#include "minigames/CheckIn/CheckInTypes.h"
#include "minigames/CheckLobby/CheckLobbyTypes.h"
#include "minigames/Clipboard/ClipboardTypes.h"
#include "minigames/CloseTheBelt/CloseTheBeltTypes.h"
#include "minigames/CocktailBlend/CocktailBlendTypes.h"
#include "minigames/CocktailFill/CocktailFillTypes.h"
#include "minigames/Cutting/CuttingTypes.h"
#include "minigames/Dereziva/DerezivaTypes.h"
#include "minigames/Drag/DragTypes.h"
#include "minigames/FindItem/FindItemTypes.h"
#include "minigames/InformationDevice/InformationDeviceTypes.h"
#include "minigames/LatteArt/LatteArtTypes.h"
#include "minigames/LuggageSize/LuggageSizeTypes.h"
#include "minigames/LuggageWeight/LuggageWeightTypes.h"
#include "minigames/OfficeVault/OfficeVaultTypes.h"
#include "minigames/Photo/PhotoTypes.h"
#include "minigames/RestockShelf/RestockShelfTypes.h"
#include "minigames/SafetyInstructions/SafetyInstructionsTypes.h"
#include "minigames/Search/SearchTypes.h"
#include "minigames/TrolleyHiddenObject/TrolleyHiddenObjectTypes.h"
#include "minigames/WhackAMole/WhackAMoleTypes.h"
#include "minigames/XRay/XRayTypes.h"
#include "minigames/core/MinigameCoreTypes.h"
#include "minigames/gestures/MinigameGestureTypes.h"
#include "services/ServiceTypes.h"
#include "stations/StationTypes.h"
#include "story/StoryTypes.h"
#include "tools/ToolTypes.h"

// A new subsystem needs its header above and a call here. Nothing registers itself, so without the
// call its types are simply absent from the registry.
void RegisterGameTypes(engine::TypeRegistry& registry) {
    engine::RegisterEngineTypes(registry);
    KTN::RegisterFrameworkTypes(registry);
    // Does more than register: it also installs the game-start and pause-menu hooks, which lower
    // parts call through. A second run with another registry sets those hooks to the same
    // functions again.
    RegisterAppTypes(registry);
    RegisterCharacterTypes(registry);
    RegisterStationTypes(registry);
    RegisterLevelTypes(registry);
    RegisterHudTypes(registry);
    // The minigames, one line per wing: what reflection lists and the cheats' scan follow is this order.
    RegisterMinigameGestureTypes(registry);
    RegisterMinigameCoreTypes(registry);
    // Its header lies under level/hints, but its types take their place among the minigames, after
    // the shared gesture and core types.
    RegisterMinigameTutorialTypes(registry);
    RegisterFindItemTypes(registry);
    RegisterCheckLobbyTypes(registry);
    RegisterWhackAMoleTypes(registry);
    RegisterClipboardTypes(registry);
    RegisterInformationDeviceTypes(registry);
    RegisterTrolleyHiddenObjectTypes(registry);
    RegisterPhotoTypes(registry);
    RegisterDerezivaTypes(registry);
    RegisterDragTypes(registry);
    RegisterCocktailBlendTypes(registry);
    RegisterRestockShelfTypes(registry);
    RegisterBasketTypes(registry);
    RegisterXRayTypes(registry);
    RegisterLuggageSizeTypes(registry);
    RegisterLuggageWeightTypes(registry);
    RegisterSearchTypes(registry);
    RegisterLatteArtTypes(registry);
    RegisterCheckInTypes(registry);
    RegisterSafetyInstructionsTypes(registry);
    RegisterCuttingTypes(registry);
    RegisterArmchairTypes(registry);
    RegisterCloseTheBeltTypes(registry);
    RegisterOfficeVaultTypes(registry);
    // Stands thirteen wings after CocktailBlend. Moving the two together for tidiness would change
    // the order in which the types in between are listed and scanned.
    RegisterCocktailFillTypes(registry);
    RegisterChampagneTypes(registry);
    RegisterStoryTypes(registry);
    RegisterMetaTypes(registry);
    RegisterServiceTypes(registry);
    RegisterToolTypes(registry);
    // Takes no registry: its effect lies outside the type list, so a program that fills a registry
    // by other means does not get this connection.
    ConnectMainMenuShell();
}
