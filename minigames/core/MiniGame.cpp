/*
 * Opens a minigame's window and turns a failed start into a reported outcome. Run resets the
 * challenge score, opens the window and passes control to its InitMiniGameWindow; a missing window
 * or an exception ends in CannotStart, which raises the failed and finished events. The
 * development-only launchers announce the game first; LuggageMinigame also fills the window's
 * luggage slot before initialising it and raises the started event itself.
 */
#include "minigames/core/MiniGame.h"

#include <exception>

#include "app/data/GameParameters.h"
#include "app/ui/PopupManager.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/debug/CheatFunction.h"
#include "framework/debug/CheatMessages.h"
#include "minigames/core/MiniGameWindow.h"

void MiniGame::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("window", window);
    visitor.Field("InfiniteTime", InfiniteTime);
    visitor.Field("SucceedEventScore", SucceedEventScore);
}

int MiniGame::GetMaxMoodGain() const {
    const GameParameters* parameters = GameParameters::Instance();
    return parameters ? parameters->maxMoodGainForMiniGame : 4;
}

// Assets with equal names count as the same game even when they are different objects. Two nulls
// match, while a null and a game do not.
bool MiniGame::SameGame(const MiniGame* a, const MiniGame* b) {
    if (a == nullptr || b == nullptr) return a == b;
    return a == b || a->GetName() == b->GetName();
}

// Null means either no template or no window opened; Run looks at the template again to tell the
// two reasons apart.
MiniGameWindow* MiniGame::OpenWindow() const {
    if (window == nullptr) return nullptr;
    return KTN::PopupManager::PopWindow<MiniGameWindow>(window, true, false, "", false);
}

void MiniGame::Run(Customer* customer, bool challenge, bool tutorial) {
    ChallengeScore = 0;
    isChallenge = challenge;
    MiniGameWindow* opened = OpenWindow();
    if (opened == nullptr)
        return CannotStart(nullptr,
                           window ? "there is no canvas to open its window in" : "it has no window template");
    opened->IsTutorial = tutorial;
    try {
        opened->InitMiniGameWindow(this, customer);
    } catch (const std::exception& e) {
        CannotStart(opened, e.what());
    }
}

void MiniGame::CannotStart(MiniGameWindow* opened, const std::string& reason) {
    engine::Debug::Log("The minigame " + GetName() + " cannot start: " + reason, engine::LogType::Exception);
    if (opened != nullptr) {
        // Off at once, so that its opening never runs, and gone at the frame's end.
        opened->GetSceneObject()->SetActive(false);
        engine::Destroy(opened->GetSceneObject());
    }
    // The scores are cleared before the events, so that listeners reading them find 0. Failed is
    // raised before finished.
    FinalScore = 0;
    SucceedEventScore = 0;
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.miniGameFailed.Invoke(this);
    events.miniGameFinished.Invoke(this);
}

#if GAME_DEVELOPMENT
void MiniGame::CheatLaunchMinigame(MiniGame* gameToStart) {
    if (gameToStart == nullptr) return;
    KTN::GameEventSystem::Events().aboutToOpenMinigame.Invoke(gameToStart);
    gameToStart->Run(nullptr, false, false);
}

void MiniGame::LuggageMinigame(MiniGame* gameToStart, Luggage* luggage) {
    if (gameToStart == nullptr) return;
    KTN::GameEventSystem::Events().aboutToOpenMinigame.Invoke(gameToStart);
    MiniGameWindow* opened = gameToStart->OpenWindow();
    // The address of the window's luggage pointer, or null if the window offers none. It is
    // written before InitMiniGameWindow so that the initialisation can already use the luggage.
    Luggage** slot = opened ? opened->CheatLuggageSlot() : nullptr;
    if (slot == nullptr) {
        if (opened != nullptr) {
            opened->GetSceneObject()->SetActive(false);
            engine::Destroy(opened->GetSceneObject());
        }
        CheatMessages::Display("Game " + gameToStart->GetName() + " has no cheat luggage", 0.0f);
        return;
    }
    *slot = luggage;
    gameToStart->isChallenge = false;
    try {
        opened->InitMiniGameWindow(gameToStart, nullptr);
    } catch (const std::exception& e) {
        return gameToStart->CannotStart(opened, e.what());
    }
    // Reached only when the initialisation did not throw; a failed start returns through
    // CannotStart above.
    KTN::GameEventSystem::Events().miniGameStarted.Invoke(gameToStart);
}
#endif

#if GAME_DEVELOPMENT
void MiniGame::Reflect(engine::Reflection<MiniGame>& r) {
    r.Add(KTN::Cheat(
        engine::StaticMethod("CheatLaunchMinigame", &MiniGame::CheatLaunchMinigame, {"gameToStart"}),
        KTN::CheatCategory::InGame));
    r.Add(KTN::Cheat(
        engine::StaticMethod("LuggageMinigame", &MiniGame::LuggageMinigame, {"gameToStart", "luggage"}),
        KTN::CheatCategory::InGame));
}
#endif
