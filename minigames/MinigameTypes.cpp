#include "minigames/MinigameTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/BaseGesture.h"
#include "minigames/MiniGame.h"
#include "minigames/MiniGameWindow.h"
#include "minigames/ResultGame.h"
#include "minigames/SimpleGame.h"

void RegisterMinigameTypes(engine::TypeRegistry& registry) {
    registry.Register<BaseGesture>();
    registry.Register<MiniGame>();
    registry.Register<MiniGameWindow>();
    registry.Register<SimpleGame>();
    registry.Register<ResultGame>();
}
