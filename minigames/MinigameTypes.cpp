#include "minigames/MinigameTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/Armchair/Armchair.h"
#include "minigames/Armchair/ArmchairMinigameWindow.h"
#include "minigames/Basket/BasketMinigameWindow.h"
#include "minigames/Champagne/ChampagneMiniGameWindow.h"
#include "minigames/Champagne/Glass.h"
#include "minigames/CheckIn/CheckInDrawing.h"
#include "minigames/CheckIn/CheckInMiniGame.h"
#include "minigames/CheckIn/CheckInNode.h"
#include "minigames/CheckLobby/CheckMinigameWindow.h"
#include "minigames/Clipboard/ClipboardMinigameWindow.h"
#include "minigames/CloseTheBelt/Belt.h"
#include "minigames/CloseTheBelt/CloseTheBeltMinigameWindow.h"
#include "minigames/CocktailBlend/CocktailBlendMinigameWindow.h"
#include "minigames/CocktailFill/CocktailFillMinigameWindow.h"
#include "minigames/CocktailFill/HoldButton.h"
#include "minigames/Cutting/CuttingMinigameWindow.h"
#include "minigames/Cutting/CuttingObjects.h"
#include "minigames/Dereziva/DerezivaMinigameWindow.h"
#include "minigames/Drag/DragDraggable.h"
#include "minigames/Drag/DragMinigameWindow.h"
#include "minigames/FindItem/FindItemMinigame.h"
#include "minigames/GameMiniGameHost.h"
#include "minigames/InformationDevice/InformationDeviceMiniGame.h"
#include "minigames/LatteArt/LatteArtDrawing.h"
#include "minigames/LatteArt/LatteArtMiniGame.h"
#include "minigames/LuggageSize/LuggageSizeMiniGameWindow.h"
#include "minigames/LuggageWeight/LuggageWeightMiniGame.h"
#include "minigames/MinigameTutorial.h"
#include "minigames/MinigameTutorialHintBalloon.h"
#include "minigames/OfficeVault/OfficeVaultMinigameWindow.h"
#include "minigames/OfficeVault/OfficeVaultParts.h"
#include "minigames/Photo/PhotoMinigameWindow.h"
#include "minigames/RestockShelf/RestockShelfMinigameWindow.h"
#include "minigames/SafetyInstructions/SafetyInstructionMiniGame.h"
#include "minigames/Search/SearchMiniGameWindow.h"
#include "minigames/TrolleyHiddenObject/TrolleyHiddenObjectMiniGameWindow.h"
#include "minigames/WhackAMole/Mole.h"
#include "minigames/XRay/XRayMiniGameWindow.h"
#include "minigames/core/MiniGame.h"
#include "minigames/core/MiniGamePreset.h"
#include "minigames/core/MiniGameTopBar_UI.h"
#include "minigames/core/MiniGameWindow.h"
#include "minigames/core/MinigameSlider.h"
#include "minigames/core/ResultGame.h"
#include "minigames/gestures/BaseGesture.h"
#include "minigames/gestures/CircleGesture.h"
#include "minigames/gestures/GestureDrawing.h"
#include "minigames/gestures/Shaker.h"
#include "minigames/gestures/SimpleGame.h"
#include "minigames/gestures/SimpleGameGauge.h"
#include "minigames/gestures/SimpleGameRunner.h"
#include "minigames/gestures/SwipeGesture.h"

void RegisterMinigameTypes(engine::TypeRegistry& registry) {
    InstallGameMiniGameHost();
    registry.Register<BaseGesture>();
    registry.Register<BaseGesture::GestureAction>();
    registry.Register<DrawningMoveObject>();
    registry.Register<SwipeGesture>();
    registry.Register<SwipeGesture::SwipeGestureAction>();
    registry.Register<SwipeGesture::SingleSwipeGestureAction>();
    registry.Register<SwipeGesture::LoopSwipeGestureAction>();
    registry.Register<SwipeGesture::GaugeSwipeGestureAction>();
    registry.Register<SwipeGesture::GaugeTouchGestureAction>();
    registry.Register<SwipeGesture::SliderSwipeGestureAction>();
    registry.Register<CircleGesture>();
    registry.Register<CircleGesture::CircleGestureAction>();
    registry.Register<CircleHandle>();
    registry.Register<SwipeMoveObject>();
    registry.Register<CircleMoveObject>();
    registry.Register<SimpleGameGauge>();
    registry.Register<SimpleGameRunner>();
    registry.Register<Shaker>();
    registry.Register<CheckInNode>();
    registry.Register<MiniGame>();
    registry.Register<MiniGamePreset>();
    registry.Register<MiniGameWindow>();
    registry.Register<MiniGameTopBar_UI>();
    registry.Register<MiniGameTimer_UI>();
    registry.Register<MinigameSlider>();
    registry.Register<MinigameTutorial>();
    registry.Register<MinigameTutorialHintBalloon>();
    registry.Register<SimpleGame>();
    registry.Register<ResultGame>();
    registry.Register<FindItemMinigame::FindItemMinigamePreset>();
    registry.Register<FindItemMinigame::FindItemMinigameWindow>();
    registry.Register<FindItemMinigame::FindItemState>();
    registry.Register<CheckLobby::CheckMinigamePreset>();
    registry.Register<CheckLobby::CheckMinigameWindow>();
    registry.Register<CheckLobby::CheckState>();
    registry.Register<Mole>();
    registry.Register<ClipboardMinigamePreset>();
    registry.Register<ClipboardList>();
    registry.Register<ClipboardPenHolder>();
    registry.Register<ClipboardMinigameWindow>();
    registry.Register<ClipboardState>();
    registry.Register<InformationDevice::DeviceMinigamePreset>();
    registry.Register<InformationDevice::FlightButton>();
    registry.Register<InformationDevice::InformationDeviceMiniGame>();
    registry.Register<TrolleyHiddenObject::TrolleyHiddenObjectPreset>();
    registry.Register<TrolleyHiddenObject::Merchandise>();
    registry.Register<TrolleyHiddenObject::SpriteBalloon>();
    registry.Register<TrolleyHiddenObject::TrolleyHiddenObjectMiniGameWindow>();
    registry.Register<TrolleyHiddenObject::TrolleyHiddenObjectState>();
    registry.Register<TrolleyHiddenObject::TrolleyHiddenObjectVictory>();
    registry.Register<PhotoMinigamePreset>();
    registry.Register<PhotoMinigamePetsPreset>();
    registry.Register<PhotoMinigameWindow>();
    registry.Register<PhotoMinigamePetsWindow>();
    registry.Register<PhotoMinigameState>();
    registry.Register<PhotoMinigamePetsState>();
    registry.Register<PhotoParticle>();
    registry.Register<DerezivaMinigamePreset>();
    registry.Register<DerezivaPictureRow>();
    registry.Register<DerezivaMinigameWindow>();
    registry.Register<DerezivaState>();
    registry.Register<DragMiniGame::DragMinigamePreset>();
    registry.Register<DragMiniGame::DragMinigameWindow>();
    registry.Register<DragMiniGame::DragDraggable>();
    registry.Register<DragMiniGame::DragDraggableContainer>();
    registry.Register<DragMiniGame::DragReceiver>();
    registry.Register<DragMiniGame::DragState>();
    registry.Register<DragMiniGame::DragDraggingState>();
    registry.Register<DragMiniGame::DragVictoryState>();
    registry.Register<DecoCocktailMiniGame::DecoCocktailMinigameWindow>();
    registry.Register<CocktailBlendGame::CocktailBlendMinigameWindow>();
    registry.Register<CocktailBlendGame::CocktailBlendDraggable>();
    registry.Register<RestockShelfMiniGame::RestockShelfMinigameWindow>();
    registry.Register<RestockShelfMiniGame::RestockShelfDraggableContainer>();
    registry.Register<RestockShelfMiniGame::RestockShelfState>();
    registry.Register<RestockShelfMiniGame::RestockShelfDraggingState>();
    registry.Register<RestockShelfMiniGame::RestockShelfVictoryState>();
    registry.Register<BasketMiniGame::BasketMinigamePreset>();
    registry.Register<BasketMiniGame::BasketMinigameWindow>();
    registry.Register<BasketMiniGame::GridCell>();
    registry.Register<BasketMiniGame::BasketGrid>();
    registry.Register<BasketMiniGame::Draggable>();
    registry.Register<BasketMiniGame::DraggableContainer>();
    registry.Register<BasketMiniGame::BasketState>();
    registry.Register<BasketMiniGame::FillBasketState>();
    registry.Register<BasketMiniGame::BasketVictoryState>();
    registry.Register<XRayMiniGame::XRayMiniGamePreset>();
    registry.Register<XRayMiniGame::XRayMiniGameWindow>();
    registry.Register<XRayMiniGame::XRayContainer>();
    registry.Register<XRayMiniGame::SoftObject>();
    registry.Register<XRayMiniGame::MetalObject>();
    registry.Register<XRayMiniGame::XRayControlSlider>();
    registry.Register<XRayMiniGame::XRayMiniGameState>();
    registry.Register<XRayMiniGame::LookForFrequency>();
    registry.Register<XRayMiniGame::TapAllObjects>();
    registry.Register<XRayMiniGame::XRayVictory>();
    registry.Register<LuggageSizeMiniGame::LuggageSizeMiniGamePreset>();
    registry.Register<LuggageSizeMiniGame::LuggageSizeMiniGameWindow>();
    registry.Register<LuggageSizeMiniGame::ObjectToTapManager>();
    registry.Register<LuggageSizeMiniGame::ObjectToTap>();
    registry.Register<LuggageSizeMiniGame::LuggageState>();
    registry.Register<LuggageSizeMiniGame::LuggagePutInOrder>();
    registry.Register<LuggageSizeMiniGame::LuggageRotateCorrectly>();
    registry.Register<LuggageSizeMiniGame::LuggageVictory>();
    registry.Register<LuggageWeight::LuggageWeightMiniGamePreset>();
    registry.Register<LuggageWeight::LuggageWeightMiniGame>();
    registry.Register<LuggageWeight::WeightGauge>();
    registry.Register<LuggageWeight::WeightTicket>();
    registry.Register<LuggageWeight::WeightTicketDragNDrop>();
    registry.Register<LuggageWeight::AnimatedWeightLuggage>();
    registry.Register<SearchMiniGame::SearchMiniGamePreset>();
    registry.Register<SearchMiniGame::SearchMiniGameWindow>();
    registry.Register<SearchMiniGame::Magnetometer>();
    registry.Register<SearchMiniGame::SearchableObject>();
    registry.Register<SearchMiniGame::SearchPositions>();
    registry.Register<SearchMiniGame::SearchPositionIndicator>();
    registry.Register<SearchMiniGame::CustomerPosition>();
    registry.Register<SearchMiniGame::SearchMiniGameState>();
    registry.Register<SearchMiniGame::SearchCustomer>();
    registry.Register<SearchMiniGame::SearchVictory>();
    registry.Register<GestureDrawing>();
    registry.Register<LatteArtMiniGame::LatteArtDrawing>();
    registry.Register<LatteArtMiniGame::LatteArtDrawingPointer>();
    registry.Register<BottleOpenMiniGame::BottleOpenDrawing>();
    registry.Register<LimePressMiniGame::LimePressDrawing>();
    registry.Register<FrogPlumbMinigame::FrogPlumbDrawning>();
    registry.Register<FrogPlumbMinigame::FrogPlumbActivator>();
    registry.Register<LatteArtMinigame::LatteArtMiniGamePreset>();
    registry.Register<LatteArtMinigame::LatteArtMiniGameWindow>();
    registry.Register<LatteArtMinigame::LatteArtState>();
    registry.Register<LatteArtMinigame::LatteArtDrawState>();
    registry.Register<LatteArtMinigame::LatteArtVictoryState>();
    registry.Register<CheckInMiniGame::CheckInDrawing>();
    registry.Register<CheckInMinigame::CheckInMiniGamePreset>();
    registry.Register<CheckInMinigame::CheckInMiniGameWindow>();
    registry.Register<CheckInMinigame::CheckInState>();
    registry.Register<CheckInMinigame::CheckInDrawState>();
    registry.Register<CheckInMinigame::CheckInVictoryState>();
    registry.Register<SafetyInstructions::SafetyInstructionPreset>();
    registry.Register<SafetyInstructions::PostIt>();
    registry.Register<SafetyInstructions::SafetyInstruction>();
    registry.Register<SafetyInstructions::SafetyInstructionWindow>();
    registry.Register<SafetyInstructions::SafetyInstructionState>();
    registry.Register<SafetyInstructions::SafetyInstructionPlayState>();
    registry.Register<SafetyInstructions::SafetyInstructionVictory>();
    registry.Register<CuttingMiniGame::CuttingMinigamePreset>();
    registry.Register<CuttingMiniGame::CuttingMinigameWindow>();
    registry.Register<CuttingMiniGame::CuttingState>();
    registry.Register<CuttingMiniGame::CuttingVictoryState>();
    registry.Register<CuttingMiniGame::KnifeDraggable>();
    registry.Register<CuttingMiniGame::ThrowableCuttingObject>();
    registry.Register<ArmchairMiniGame::ArmchairPreset>();
    registry.Register<ArmchairMiniGame::ArmchairMinigameWindow>();
    registry.Register<ArmchairMiniGame::Armchair>();
    registry.Register<ArmchairMiniGame::ArmchairState>();
    registry.Register<ArmchairMiniGame::SetArmchairPositionState>();
    registry.Register<ArmchairMiniGame::ArmchairVictoryState>();
    registry.Register<CloseTheBeltMinigame::CloseTheBeltPreset>();
    registry.Register<CloseTheBeltMinigame::CloseTheBeltMinigameWindow>();
    registry.Register<CloseTheBeltMinigame::Belt>();
    registry.Register<CloseTheBeltMinigame::Buckle>();
    registry.Register<CloseTheBeltMinigame::BeltStrip>();
    registry.Register<CloseTheBeltMinigame::CloseTheBeltState>();
    registry.Register<CloseTheBeltMinigame::MoveTheBuckleState>();
    registry.Register<CloseTheBeltMinigame::TightenTheBeltState>();
    registry.Register<CloseTheBeltMinigame::CloseTheBeltVictoryState>();
    registry.Register<office::OfficeVaultMinigamePreset>();
    registry.Register<office::OfficeVaultMinigameWindow>();
    registry.Register<office::OfficeVaultState>();
    registry.Register<office::OfficeVaultMinigameKey>();
    registry.Register<office::OfficeVaultMinigameKeypad>();
    registry.Register<office::OfficeVaultMinigameDial>();
    registry.Register<office::OfficeVaultMinigameRotation>();
    registry.Register<office::OfficeVaultMinigameSlider>();
    registry.Register<CocktailFillMinigamePreset>();
    registry.Register<CocktailFillMinigameWindow>();
    registry.Register<CocktailFillState>();
    registry.Register<HoldButton>();
    registry.Register<ChampagneMiniGame::FillRange>();
    registry.Register<ChampagneMiniGame::ChampagnePreset>();
    registry.Register<ChampagneMiniGame::ChampagneMiniGameWindow>();
    registry.Register<ChampagneMiniGame::Glass>();
    registry.Register<ChampagneMiniGame::ChampagneState>();
    registry.Register<ChampagneMiniGame::PreparingGlassState>();
    registry.Register<ChampagneMiniGame::FillGlassState>();
    registry.Register<ChampagneMiniGame::DestroyGlassState>();
    registry.Register<ChampagneMiniGame::ThrowAwayState>();
    registry.Register<ChampagneMiniGame::ChampagneVictoryState>();
}
