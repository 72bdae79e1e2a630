/*
 * Links events to the event system's registry, which can detach a listener without knowing the
 * event's payload type.
 */
#include "framework/GameEvent.h"

#include "framework/GameEventSystem.h"

namespace KTN {

GameEventBase::~GameEventBase() {
    if (!filed) return;
    // The system may already be gone when an event dies; then there is nothing to forget.
    if (GameEventSystem* system = GameEventSystem::TryInstance()) system->ForgetEvent(*this);
}

void GameEventBase::FileListener(const ListenerKey& key) {
    // The closure holds `this`, so the destructor must drop the entry.
    GameEventSystem::Instance().AddTargetDelegate(*this, key, [this, key] { DirectRemoveListener(key); });
}

void GameEventBase::UnfileListener(const ListenerKey& key) {
    GameEventSystem::Instance().Unregister(*this, key);
}

void GameEventBase::InBlock(const void* context, void (*add)(GameEventBase&, void*), void* action) {
    GameEventSystem::RegisteringContext block = GameEventSystem::Context(context);
    add(*this, action);
}

}  // namespace KTN
