#pragma once
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace engine {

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

// The asset an animator plays: for now its parameters.
class AnimatorController : public Asset {
public:
    ENGINE_TYPE(AnimatorController, Asset)
    void Describe(FieldVisitor& visitor) override;

    std::vector<AnimatorControllerParameter> parameters;
};

}  // namespace engine
