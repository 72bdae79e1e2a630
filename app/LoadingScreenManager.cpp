/*
 * Answers the open and close requests of the event system while the component is enabled. An open
 * request sets the flag and starts a routine that reports the screen as opened one frame later.
 */
#include "app/LoadingScreenManager.h"

#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"

void LoadingScreenManager::OnEnabled() {
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.requestOpenLoadingScreen.AddListener(
        KTN::Listener::Of(this, &LoadingScreenManager::ShowLoadingScreen));
    events.requestCloseLoadingScreen.AddListener(
        KTN::Listener::Of(this, &LoadingScreenManager::HideLoadingScreen));
}

void LoadingScreenManager::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    StopAllRoutines();
}

void LoadingScreenManager::ShowLoadingScreen() {
    isOpen = true;
    // Drops an opening still waiting for its frame, so two requests in the same frame raise
    // `loadingScreenOpened` once.
    StopAllRoutines();
    StartRoutine(Opening());
}

void LoadingScreenManager::HideLoadingScreen() {
    isOpen = false;
}

engine::Routine LoadingScreenManager::Opening() {
    // Without this wait the answer could be raised inside the request itself, before the requester
    // has gone on.
    co_await engine::WaitForNextFrame{};
    KTN::GameEventSystem::Events().loadingScreenOpened.Invoke();
}
