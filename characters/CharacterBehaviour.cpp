/*
 * Ties a character's acting logic to its visual component. Enabling binds Tick to the Character's
 * onTick, so that component's frame drives the subclass; disabling ends the current state, drops
 * the machine and then clears the callback. Walk requests are wrapped as state parameters and join
 * the same queue as the others, in call order. Facing goes through the Character too: its
 * lookAtTarget is set, and an instant turn also rotates its transform here.
 */
#include "characters/CharacterBehaviour.h"

#include <cmath>
#include <glm/glm.hpp>

#include "characters/Character.h"
#include "characters/MoveToParam.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/debug/CheatFunction.h"
#include "stations/Station.h"
#include "story/cinematics/InGameCinematicSceneLoader.h"

namespace {
struct CharacterBehaviourState {
    bool showAnimStates = false;
};
}  // namespace

bool& CharacterBehaviour::showAnimStates() {
    return engine::RuntimeLocal<CharacterBehaviourState>::Get().showAnimStates;
}

#if GAME_DEVELOPMENT
void CharacterBehaviour::Reflect(engine::Reflection<CharacterBehaviour>& r) {
    r.Add(KTN::Cheat(engine::StaticMethod("ToggleShowAnimStates", &CharacterBehaviour::ToggleShowAnimStates),
                     KTN::CheatCategory::InGame));
}
#endif

void CharacterBehaviour::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("speed", speed);
}

Character* CharacterBehaviour::GetCharacter() {
    // The component is looked up again once the cached reference is gone. A failed lookup is not
    // remembered, so each later call searches and logs again.
    if (Character* cached = _character.Get()) return cached;
    _character = GetComponent<Character>();
    if (!_character) {
        engine::Debug::LogError(LogName() + " inherits CharacterBehaviour but has not Character component");
    }
    return _character.Get();
}

std::string CharacterBehaviour::LogName() const {
    return GetSceneObject()->GetName();
}

void CharacterBehaviour::OnEnabled() {
    EnableTick();
}

void CharacterBehaviour::EnableTick() {
    if (Character* character = GetCharacter())
        character->onTick = KTN::Listener::Of(this, &CharacterBehaviour::Tick);
}

void CharacterBehaviour::OnDisabled() {
    const InGameCinematicSceneLoader* loader = InGameCinematicSceneLoader::Instance();
    // Leaving early keeps the machine, its current state and the onTick binding as they are.
    if (loader != nullptr && loader->Pause) return;
    if (_machine) {
        // The state ends while its machine still exists; reset comes after. The queued parameters
        // stay in the queue.
        if (auto* state = _machine->currentState()) state->end();
        _machine.reset();
    }
    // Reads the cached reference instead of GetCharacter, so disabling neither searches for the
    // component nor logs its absence.
    if (Character* character = _character.Get()) character->onTick = {};
}

void CharacterBehaviour::EnqueueCharacterDestination(ICharacterDestination* destination) {
    EnqueueStateParam(std::make_shared<MoveToParam>(destination));
}

void CharacterBehaviour::EnqueueStateParams(const std::vector<ParamPtr>& params) {
    for (const ParamPtr& param : params) EnqueueStateParam(param);
}

void CharacterBehaviour::SetLookAt(glm::vec3 position, bool instantLookAt) {
    Character* character = GetCharacter();
    engine::Transform* turning = character ? character->characterTransform.Get() : nullptr;
    if (instantLookAt && turning) {
        // Levelling the point makes the turn a pure yaw. The levelled point is also the one stored
        // as lookAtTarget below.
        position.y = turning->GetPosition().y;
        const glm::vec3 direction = position - turning->GetPosition();
        // A point straight above or below has no heading, so the rotation is left alone.
        if (glm::length(direction) > 0.0f) {
            // Yaw is measured from +z toward +x: direction (1, 0, 0) gives atan2(1, 0), which is
            // 90 degrees.
            const float yaw = glm::degrees(std::atan2(direction.x, direction.z));
            turning->SetEulerAngles({0.0f, yaw, 0.0f});
        }
    }
    if (character) character->lookAtTarget = position;
}

void CharacterBehaviour::SetLookAtCamera() {
    SetLookAt({0.0f, 0.0f, -100.0f}, false);
}

// typeid(void) stands for both cases without a state: no machine, or a machine with no current
// state.
std::type_index CharacterBehaviour::GetCurrentStateType() const {
    auto* state = _machine ? _machine->currentState() : nullptr;
    return state ? state->GetStateType() : std::type_index(typeid(void));
}

void CharacterBehaviour::currentStation(Station* station) {
    _currentStation = station;
}
