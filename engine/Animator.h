#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimatorController.h"
#include "engine/AnimatorStateInfo.h"
#include "engine/Component.h"
#include "engine/StateMachineBehaviour.h"
#include "engine/TypeInfo.h"

namespace engine {

struct AnimatorGraph;
struct AnimationEvent;

// Which clock advances an animator: scaled game time, or unscaled time (runs while time scale is 0).
enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Plays layer 0 of an animator controller. It holds the controller's parameter values, one set per
// animator, starting at the controller's defaults (and again whenever the controller is replaced), and
// its own copies of the states' behaviours.
// Parameters are named by text or by StringToHash of the name. A name the controller lacks, or a value of
// the wrong kind, gives a warning line and changes nothing (a read answers the kind's zero).
//
// Each frame, in the animation phase, an enabled animator on an active object is updated by the frame
// time (Update may also be called directly). One update: the first update enters the default state; then
// at most one change of state (a pending Play or CrossFade, else the first any-state transition that
// holds, else the first of the current state's); then time advances; then OnPhaseUpdate and OnPhaseMove of
// the current state's behaviours (and the next state's during a blend). A cut runs the old state's
// OnPhaseExit, then the new one's OnPhaseEnter; a blend enters the next state at its start and leaves the
// current one at its end. A transition that tests a trigger resets it; an unused trigger stays set. An
// any-state transition into the state that plays is not taken, but resets its triggers when it holds.
class Animator : public Component {
public:
    ENGINE_TYPE(Animator, Component)
    Animator();
    ~Animator() override;
    void Describe(FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;

    Ref<AnimatorController> runtimeAnimatorController;
    // Multiplies every state's speed; 0 holds time and blends (conditions are still tested).
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // 32-bit FNV-1a of the name's bytes, as int: the same in every run and build.
    static int StringToHash(std::string_view name);

    // The controller's parameters; empty without a controller.
    const std::vector<AnimatorControllerParameter>& parameters() const;

    // A parameter's name with its hash worked out once, for what is set every frame: warnings still name it.
    struct Parameter {
        explicit Parameter(std::string_view name) : name(name), hash(StringToHash(name)) {}
        std::string_view name;
        int hash;
    };

    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    void SetFloat(const Parameter& parameter, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    // Booleans; a trigger reads and writes as a boolean too.
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    void SetBool(const Parameter& parameter, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);

    // In the animator system's list: enabled and on an active object (from OnEnabled to OnDisabled), told
    // without a walk up the hierarchy.
    bool IsListed() const { return listed; }

    // Advances the animator by `deltaTime` seconds (times `speed`).
    void Update(float deltaTime);
    // At the next update: cut to the state (by name or "layer.state" path) from its start.
    void Play(std::string_view stateName);
    // At the next update: blend into the state over `seconds`.
    void CrossFade(std::string_view stateName, float seconds);
    // Back to the default state at time 0 (entered again at the next update) and the parameter defaults.
    void Rebind();

    // Layer 0 queries (other layers answer as layer 0). The current state is the default one before the
    // first update; the next state is none (all zero) outside a blend.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    // The clips the layer plays, with their weights (a blend shares 1 between the two states).
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer) const;

    // This animator's own behaviours of kind T, in the order of the states.
    template <class T>
    std::vector<T*> GetBehaviours() {
        Prepare();
        std::vector<T*> out;
        for (auto& behaviour : behaviours)
            if (T* typed = dynamic_cast<T*>(behaviour.get())) out.push_back(typed);
        return out;
    }

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    using Kind = AnimatorControllerParameterType;
    // What plays on the layer: a state and how far into it (seconds of clip time, never wrapped).
    struct Playing {
        int state = -1;
        float position = 0.0f;
    };
    enum class Hook { Enter, Update, Move, Exit };

    // The value of the parameter with that hash when it is of one of `kinds`; none, with a warning naming
    // `operation` and the parameter (`name`, or the hash when empty), otherwise.
    Value* Slot(int id, std::string_view name, std::initializer_list<Kind> kinds,
                const char* operation) const;
    // Makes values, behaviours and the start state for the current controller when it changed.
    bool Prepare() const;
    void ResetValues() const;
    void Warn(const std::string& problem) const;
    void Rebuild();
    AnimatorStateInfo Info(const Playing& playing) const;
    float NormalizedTime(const Playing& playing) const;
    // Calls one hook on a state's behaviours; false when the animator may not go on (destroyed, disabled,
    // or its controller replaced by the hook).
    bool Call(Hook hook, const Playing& playing);
    bool Advance(Playing& playing, float seconds);
    bool ChangeState();
    bool CutTo(int state);
    bool BlendTo(int state, float seconds);
    bool FinishBlend();
    bool FireEvents(const Playing& playing, float from, float to);

    mutable std::vector<Value> values;          // by index of the controller's parameters
    mutable Ref<AnimatorController> valuesFor;  // the controller `values` were made for
    mutable std::shared_ptr<const AnimatorGraph> graph;
    mutable std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
    mutable std::vector<std::pair<uint32_t, uint32_t>> stateBehaviours;   // [begin, end) per state
    mutable std::vector<std::unique_ptr<StateMachineBehaviour>> retired;  // replaced while a hook ran
    mutable unsigned generation = 0;                                      // counts rebuilds

    Playing current;
    Playing next;
    bool entered = false;  // the current state's OnPhaseEnter has run
    float blendDuration = 0.0f;
    float blendElapsed = 0.0f;  // a blend runs while next.state >= 0
    enum class Pending { None, Play, CrossFade } pending = Pending::None;
    std::string pendingState;
    float pendingSeconds = 0.0f;
    std::vector<std::string> warnedEvents;
    bool listed = false;  // in the animator system's list
    friend class AnimatorSystem;
};

}  // namespace engine
