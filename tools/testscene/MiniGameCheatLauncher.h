#pragma once
// Development builds only: a test scene's launcher of minigames through the cheat menu.
#if GAME_DEVELOPMENT
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

class MiniGame;

// Opens the cheat menu's minigame picker when enabled and again after every finished minigame, so the
// minigames of a test scene can be played one after another.
class MiniGameCheatLauncher : public KTN::KTNComponent {
public:
    ENGINE_TYPE(MiniGameCheatLauncher, KTN::KTNComponent)
    void OnEnabled() override;
    void OnDisabled() override;
    void OnMiniGameFinished(MiniGame* game);

private:
    static void LaunchPicker();
};

#endif
