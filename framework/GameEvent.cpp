#include "framework/GameEvent.h"

namespace KTN {

GameEventBase::~GameEventBase() {
    if (!filed) return;
    if (GameEventSystem* system = GameEventSystem::TryInstance()) system->ForgetEvent(*this);
}

}  // namespace KTN
