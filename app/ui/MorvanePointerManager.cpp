/*
 * Blocks the pointer from the end of a level, or the request for a loading screen, until that
 * screen is asked to close. It does so by listening to game events between creation and
 * destruction.
 */
#include "app/ui/MorvanePointerManager.h"

#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"

void MorvanePointerManager::OnCreated() {
    PointerManager::OnCreated();
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.levelFinished.AddListener(KTN::Listener::Of(this, &MorvanePointerManager::BlockForLoading));
    events.requestOpenLoadingScreen.AddListener(
        KTN::Listener::Of(this, &MorvanePointerManager::BlockForLoading));
    events.requestCloseLoadingScreen.AddListener(
        KTN::Listener::Of(this, &MorvanePointerManager::UnblockForLoading));
}

void MorvanePointerManager::OnDestroyed() {
    // The listeners go first, so that no game event reaches this manager during or after the base
    // teardown.
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    PointerManager::OnDestroyed();
}

std::string MorvanePointerManager::GetBlockerList() const {
    // The Loading bit is defined in this class, so the base list cannot name it and it is appended
    // here.
    return PointerManager::GetBlockerList() + NamesOf(BlockedBy, {{Loading, "Loading"}});
}
