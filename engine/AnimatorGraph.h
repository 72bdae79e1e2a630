#pragma once
// A controller's layer 0 resolved for playing: states by index, transitions with their destination's
// index, conditions with their parameter's index. Shared by every animator of the controller.
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimatorController.h"

namespace engine {

struct AnimatorGraph {
    struct Condition {
        int parameter;  // index in the controller's parameters
        AnimatorControllerParameterType type;
        AnimatorConditionMode mode;
        float threshold;
    };
    struct Transition {
        int destination;  // state index
        bool hasExitTime;
        float exitTime;
        float duration;
        std::vector<Condition> conditions;
    };
    struct State {
        const AnimatorState* source;
        int fullPathHash;
        int shortNameHash;
        int pathHash;
        std::vector<Transition> transitions;
    };

    std::string layerName;
    int defaultState = -1;
    std::vector<State> states;
    std::vector<Transition> anyStateTransitions;
    // StringToHash of each of the controller's parameter names, by index: parameters are looked up by hash
    // several times a frame for every animator.
    std::vector<int> parameterHashes;
    // Faults of the data, each naming the controller and the state; animators report them.
    std::vector<std::string> problems;

    // Index of the state with that name, short-name hash or path hash; -1 when none.
    int FindState(std::string_view name) const;
    int FindStateByHash(int hash) const;
};

}  // namespace engine
