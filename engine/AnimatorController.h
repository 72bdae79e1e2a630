#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace engine {

class AnimationClip;
class StateMachineBehaviour;
struct AnimatorGraph;

// What an animator parameter holds.
enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

// One parameter of a controller: its name, kind and starting value (the default of its kind is used).
struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;  // also the starting state of a trigger

    // Animator::StringToHash of the name.
    int nameHash() const;
    void Describe(FieldVisitor& visitor);
};

// How a condition tests its parameter: If / IfNot for triggers and booleans (a trigger holds when set);
// Greater / Less for floats and ints; Equals / NotEqual for ints.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
    void Describe(FieldVisitor& visitor);
};

// A way out of a state (or of any state): taken when every condition holds and, with an exit time, once the
// state's normalised time has reached it. A transition with neither is never taken. `duration` seconds of
// blend; 0 cuts.
struct AnimatorStateTransition {
    std::string destinationState;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    void Describe(FieldVisitor& visitor);
};

// A behaviour listed on a state: its registered type name, and the controller's own instance with the
// fields as loaded (none when the type is not registered).
struct StateBehaviourEntry {
    std::string type;
    std::shared_ptr<StateMachineBehaviour> prototype;
};

// One state: a clip, or a length in seconds without one; its speed (negative plays the clip backwards);
// looping; an optional declared full-path hash (0: none); its behaviours and its transitions.
// In JSON, "behaviours" lists records with the type in "type" beside the behaviour's own fields.
struct AnimatorState {
    std::string name;
    Ref<AnimationClip> motion;
    float length = 1.0f;
    float speed = 1.0f;
    bool loop = false;
    int fullPathHash = 0;
    std::vector<StateBehaviourEntry> behaviours;
    std::vector<AnimatorStateTransition> transitions;

    // The clip's length with a clip, else `length`.
    float Length() const;
    bool Loops() const;  // loop, or a looping clip
    void Describe(FieldVisitor& visitor);
};

struct AnimatorControllerLayer {
    std::string name = "Base Layer";
    std::string defaultState;  // the first state when empty
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;
    void Describe(FieldVisitor& visitor);
};

// The asset an animator plays: parameters and layers of states (animators play layer 0).
class AnimatorController : public Asset {
public:
    ENGINE_TYPE(AnimatorController, Asset)
    AnimatorController();
    ~AnimatorController() override;
    void Describe(FieldVisitor& visitor) override;

    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    // The states, transitions and parameters resolved to indices, made on first use. Call Changed()
    // after editing a controller that animators already play.
    const AnimatorGraph& Graph() const;
    std::shared_ptr<const AnimatorGraph> SharedGraph() const;
    void Changed();

private:
    mutable std::shared_ptr<const AnimatorGraph> graph;
};

}  // namespace engine
