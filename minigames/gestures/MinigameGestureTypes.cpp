/*
 * Hands the gesture minigames' types to the engine's type registry: the popups, the actions that
 * play them, the gauge, the shaker, the game definition, its runner and the base of the drawings.
 */
#include "minigames/gestures/MinigameGestureTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/gestures/BaseGesture.h"
#include "minigames/gestures/CircleGesture.h"
#include "minigames/gestures/GestureDrawing.h"
#include "minigames/gestures/Shaker.h"
#include "minigames/gestures/SimpleGame.h"
#include "minigames/gestures/SimpleGameGauge.h"
#include "minigames/gestures/SimpleGameRunner.h"
#include "minigames/gestures/SwipeGesture.h"

// Each base listed here stands before the types derived from it: BaseGesture before SwipeGesture,
// SwipeGestureAction before its kinds, LoopSwipeGestureAction before GaugeSwipeGestureAction.
void RegisterMinigameGestureTypes(engine::TypeRegistry& registry) {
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
    registry.Register<SimpleGame>();
    // Abstract, because OnGestureProgress is pure virtual: no object of exactly this type can
    // exist, only drawings derived from it.
    registry.Register<GestureDrawing>();
}
