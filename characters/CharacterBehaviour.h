#pragma once
#include <deque>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "characters/SKStateMachine.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

class Character;
class ICharacterDestination;
class Station;

// The base of characters that act: a state machine (made by the subclass) and a queue of state
// parameters. The visual component ticks it once per frame.
class CharacterBehaviour : public KTN::KTNComponent {
public:
    ENGINE_TYPE(CharacterBehaviour, KTN::KTNComponent)
#if GAME_DEVELOPMENT
    static void Reflect(engine::Reflection<CharacterBehaviour>& r);
#endif
    using Machine = SKStateMachine<CharacterBehaviour>;
    using ParamPtr = std::shared_ptr<KTN::Core::BaseParam>;
    void Describe(engine::FieldVisitor& visitor) override;

    // The visual component on the same object, found on first use; none (with an error line) without one.
    Character* GetCharacter();
    // How log lines name this character: its object's name (a customer is named by its kind and number).
    virtual std::string LogName() const;

    // Advances the machine by the level's frame time and applies the subclass's queue rule.
    virtual void Tick() = 0;
    virtual float Speed() {
        return speed;
    }
    virtual void Speed(float value) {
        speed = value;
    }
    // Called by a state when its action is done.
    virtual void OnActionFinished() = 0;
    void OnEnabled() override;
    // Ends the current state and drops the machine, unless an in-level cinematic pauses the level.
    void OnDisabled() override;
    // Appends a walk to the destination.
    virtual void EnqueueCharacterDestination(ICharacterDestination* destination);
    virtual void CinematicMoveTo(glm::vec3 /*position*/, float /*speed*/) {}

    // Binds the character's per-frame callback to Tick.
    void EnableTick();

    void EnqueueStateParam(ParamPtr param) {
        _stateQueue.push_back(std::move(param));
    }
    void EnqueueStateParams(const std::vector<ParamPtr>& params);
    int StateQueueCount() const {
        return static_cast<int>(_stateQueue.size());
    }
    void ClearStateQueue() {
        _stateQueue.clear();
    }

    // Faces the point (instantly: at the character transform's height, turning now).
    void SetLookAt(glm::vec3 position, bool instantLookAt);
    void SetLookAtCamera();
    std::type_index GetCurrentStateType() const;

    // Adds a new S unless a state is already stored under the key S.
    template <class S>
    void AddState() {
        if (!_machine->HasState<S>()) _machine->addState(std::make_shared<S>());
    }

    Station* currentStation() const {
        return _currentStation.Get();
    }
    void currentStation(Station* station);

    // Debug switch for editor tooling, one for the whole class.
    static bool& showAnimStates();
#if GAME_DEVELOPMENT
    static void ToggleShowAnimStates() {
        showAnimStates() = !showAnimStates();
    }
#endif

    engine::Ref<Character> _character;
    float speed = 4.0f;
    engine::Ref<Station> _currentStation;
    std::unique_ptr<Machine> _machine;
    std::deque<ParamPtr> _stateQueue;
};
