/*
 * Keeps one set of slots for the whole process, while the first-launch flag lives in runtime-local
 * state.
 */
#include "app/data/GameStartHook.h"

#include "engine/RuntimeLocal.h"

namespace {
struct GameStartState {
    bool firstLaunch = false;
};
}  // namespace

GameStartHook& GameStartHook::Installed() {
    static GameStartHook hook;
    return hook;
}

bool& GameStartHook::FirstLaunch() {
    return engine::RuntimeLocal<GameStartState>::Get().firstLaunch;
}
