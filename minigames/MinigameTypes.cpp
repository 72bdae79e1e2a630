#include "minigames/MinigameTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/BaseGesture.h"
#include "minigames/core/MiniGame.h"
#include "minigames/core/MiniGameWindow.h"
#include "minigames/core/ResultGame.h"
#include "minigames/core/SimpleGame.h"

void RegisterMinigameTypes(engine::TypeRegistry& registry) {
    registry.Register<BaseGesture>();
    registry.Register<MiniGame>();
    registry.Register<MiniGameWindow>();
    registry.Register<SimpleGame>();
    registry.Register<ResultGame>();
}
