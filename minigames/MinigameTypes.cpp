#include "minigames/MinigameTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/CheckIn/CheckInDrawing.h"
#include "minigames/CheckIn/CheckInMiniGame.h"
#include "minigames/CheckIn/CheckInNode.h"
#include "minigames/FindItem/FindItemMinigame.h"
#include "minigames/GameMiniGameHost.h"
#include "minigames/LatteArt/LatteArtDrawing.h"
#include "minigames/LatteArt/LatteArtMiniGame.h"
#include "minigames/MinigameTutorial.h"
#include "minigames/MinigameTutorialHintBalloon.h"
#include "minigames/SafetyInstructions/SafetyInstructionMiniGame.h"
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
}
