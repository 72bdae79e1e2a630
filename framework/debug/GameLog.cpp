/*
 * Checks a listener object against the event catalogue. KTN_EVENT_HOLDER_FIELDS expands the check
 * once per catalogue field, so an event added to that list is covered without a change here.
 */
#include "framework/debug/GameLog.h"

#include "engine/Log.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"

void GameLog::OnDestroyed() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void GameLog::CheckListeningToAll() const {
    const KTN::EventHolder& events = KTN::GameEventSystem::Events();
#define KTN_GAME_LOG_CHECK(Type, name)           \
    if (!events.name.HasListenerTargeting(this)) \
        engine::Debug::LogError("LOG is not listening to " #name " please add it.");
    KTN_EVENT_HOLDER_FIELDS(KTN_GAME_LOG_CHECK)
#undef KTN_GAME_LOG_CHECK
}
