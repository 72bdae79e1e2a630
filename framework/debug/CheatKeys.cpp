/*
 * Holds one on/off flag per runtime; SetActive overwrites it without counting, so the last call
 * wins.
 */
#include "framework/debug/CheatKeys.h"

#include "engine/RuntimeLocal.h"

namespace KTN::CheatKeys {

namespace {
struct State {
    bool active = true;
};
}  // namespace

bool Active() {
    return engine::RuntimeLocal<State>::Get().active;
}

void SetActive(bool value) {
    engine::RuntimeLocal<State>::Get().active = value;
}

}  // namespace KTN::CheatKeys
