/*
 * Drives a sequence of gesture popups from start to end. Execute fixes the order and the deadline
 * and opens the first popup; after that each completion event calls NextGesture, until the list
 * runs out and EndGame reports the result. The count of opened popups and the reference to the
 * open one are the state that carries the sequence between events. EndGame, Cancel and
 * CloseUnfinished destroy the runner's object at once, so nothing may touch the runner after them.
 */
#include "minigames/gestures/SimpleGameRunner.h"

#include <exception>
#include <stdexcept>

#include "app/data/GameParameters.h"
#include "app/ui/PopupManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/SFXSingletonPlayer.h"
#include "level/clock/LevelClock.h"
#include "minigames/gestures/BaseGesture.h"
#include "minigames/gestures/ISimpleGameDataProvider.h"
#include "minigames/gestures/SimpleGame.h"

void SimpleGameRunner::OnEnabled() {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.onClearLevel.AddListener(KTN::Listener::Of(this, &SimpleGameRunner::OnClearLevel), this);
    events.endOfShift.AddListener(KTN::Listener::Of(this, &SimpleGameRunner::OnEndOfShift), this);
}

void SimpleGameRunner::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    StopListeningToCurrent();
}

void SimpleGameRunner::OnClearLevel() {
    engine::Destroy(GetSceneObject());
}

void SimpleGameRunner::OnEndOfShift() {
    // Without a provider the sequence plays on past the end of the shift.
    if (provider != nullptr && provider->ClosesWhenServiceEnds()) CloseUnfinished();
}

void SimpleGameRunner::Execute(SimpleGame* game, ISimpleGameDataProvider* dataProvider) {
    provider = dataProvider;
    simpleGame = game;
    // The play works on a copy, so shuffling leaves the definition's own order untouched.
    game->inGameGesturesParameters = game->gesturesParameters;
    indexes.clear();
    if (game->Randomize) {
        const int n = static_cast<int>(game->gesturesParameters.size());
        std::vector<int> pool;
        for (int i = 0; i < n; ++i) pool.push_back(i);
        // Draws without replacement, so each index comes up exactly once. With 3 gestures, drawing
        // slots 1, 1 and 0 takes 1 from {0,1,2}, 2 from {0,2} and then 0, giving the order 1, 2,
        // 0.
        for (int i = 0; i < n; ++i) {
            const size_t drawn = engine::Random::Current().Index(pool.size());
            indexes.push_back(pool[drawn]);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(drawn));
        }
        // The provider gets the same indexes that order the gestures below, so its own per-stroke
        // arrays can stay in step with them.
        if (provider != nullptr) provider->Randomize(indexes);
        std::vector<GestureParameters> ordered;
        for (int index : indexes) ordered.push_back(game->gesturesParameters[index]);
        game->inGameGesturesParameters = std::move(ordered);
    }
    current = 0;
    // In level milliseconds: a start at 60000 with the default 4000 gives 64000.
    quickActionDeadLine = LevelClock::levelTime() + game->quickActionTime;
    KTN::GameEventSystem::Events().simpleGameStarted.Invoke(game);
    if (const GameParameters* parameters = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(parameters->simpleGamePopsSFX, parameters->miniGameAMG);
    // Last, since a game without gestures ends here and destroys the runner.
    NextGesture();
}

void SimpleGameRunner::StopListeningToCurrent() {
    // The popup may already be gone; the Ref then yields null and there is nothing to detach from.
    if (BaseGesture* open = currentGesture.Get())
        open->onGestureComplete.RemoveListener<&SimpleGameRunner::NextGesture>(this);
}

void SimpleGameRunner::NextGesture() {
    StopListeningToCurrent();
    currentGesture = nullptr;
    if (simpleGame == nullptr || current >= static_cast<int>(simpleGame->inGameGesturesParameters.size())) {
        EndGame();
        return;
    }
    // Taken by value, so the parameters hold even if a callback below changes the game's list.
    const GestureParameters gesture = simpleGame->inGameGesturesParameters[current];
    BaseGesture* popup = nullptr;
    try {
        BaseGesture* gestureTemplate = provider != nullptr
                                           ? provider->GetTemplate(gesture.gestureType)
                                           : GameParameters::GetTemplateForGesture(gesture.gestureType);
        popup = KTN::PopupManager::PopWindow<BaseGesture>(gestureTemplate, true, false, "", false);
        if (popup == nullptr)
            throw std::runtime_error("no popup opens for " + GestureTypeName(gesture.gestureType));
        currentGesture = popup;
        // From the second gesture on; the first popup leaves an open hint alone.
        if (current > 0) KTN::GameEventSystem::Events().closeMinigameHint.Invoke();
        // The provider comes before InitWithParams, so it can place the popup before the gesture
        // is set up. It gets the position counted from 0, as current is raised only further down.
        if (provider != nullptr) provider->OnNewGesture(current, popup);
        popup->InitWithParams(gesture);
    } catch (const std::exception& error) {
        // Left open, the customer would stay frozen and the shift would not end: the sequence ends as a
        // finished one.
        engine::Debug::LogError("The simple game " + simpleGame->GetName() + ", gesture " +
                                std::to_string(current) + ": " + error.what());
        // The completion listener is not attached yet, so closing this popup cannot call
        // NextGesture.
        if (popup != nullptr) popup->Close();
        currentGesture = nullptr;
        EndGame();
        return;
    }
    current += 1;
    popup->onGestureComplete.AddListener<&SimpleGameRunner::NextGesture>(this);
}

// The provider hears of the end before the listeners of simpleGameFinished do. Destroying the
// object comes last because it ends the runner itself.
void SimpleGameRunner::EndGame() {
    SimpleGame* game = simpleGame;
    if (provider != nullptr) provider->OnEndGame(quickActionDeadLine);
    KTN::GameEventSystem::Events().simpleGameFinished.Invoke(game);
    if (const GameParameters* parameters = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(parameters->simpleGameCompletedSFX, parameters->miniGameAMG);
    engine::DestroyImmediate(GetSceneObject());
}

void SimpleGameRunner::CloseCurrent() {
    // Detached before closing, so that a completion raised by the close cannot open the next
    // popup.
    StopListeningToCurrent();
    if (BaseGesture* open = currentGesture.Get()) open->Close();
    currentGesture = nullptr;
}

void SimpleGameRunner::Cancel() {
    CloseCurrent();
    engine::DestroyImmediate(GetSceneObject());
}

void SimpleGameRunner::CloseUnfinished() {
    CloseCurrent();
    // By now the popup is closed and CurrentGesture is null, while the runner still exists for the
    // provider to ask.
    if (provider != nullptr) provider->OnClosedUnfinished();
    engine::DestroyImmediate(GetSceneObject());
}
