/*
 * Keeps the minigame picker coming back: enabling opens it, and so does each finished minigame
 * until the component is disabled.
 */
#include "tools/testscene/MiniGameCheatLauncher.h"
#if GAME_DEVELOPMENT
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "tools/CheatManager.h"

void MiniGameCheatLauncher::OnEnabled() {
    {
        // The block ends the context before LaunchPicker runs.
        auto context = KTN::GameEventSystem::Context(this);
        KTN::GameEventSystem::Events().miniGameFinished.AddListener(
            KTN::Listener::Of(this, &MiniGameCheatLauncher::OnMiniGameFinished));
    }
    LaunchPicker();
}

void MiniGameCheatLauncher::OnDisabled() {
    // After this a finished minigame no longer opens the picker.
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void MiniGameCheatLauncher::OnMiniGameFinished(MiniGame* /*game*/) {
    LaunchPicker();
}

void MiniGameCheatLauncher::LaunchPicker() {
    if (CheatManager* manager = CheatManager::Instance()) manager->StartCheat("CheatLaunchMinigame");
}

#endif
