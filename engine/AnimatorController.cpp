#include "engine/AnimatorController.h"

#include "engine/Animator.h"
#include "engine/FieldVisitor.h"

namespace engine {

int AnimatorControllerParameter::nameHash() const {
    return Animator::StringToHash(name);
}

void AnimatorControllerParameter::Describe(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("type", type);
    v.Field("defaultFloat", defaultFloat);
    v.Field("defaultInt", defaultInt);
    v.Field("defaultBool", defaultBool);
}

void AnimatorController::Describe(FieldVisitor& v) {
    Asset::Describe(v);
    v.Field("parameters", parameters);
}

}  // namespace engine
