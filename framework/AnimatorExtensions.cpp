/*
 * Finds a parameter by name hash: the overload taking a name only hashes it, and the other does
 * the null check and the linear search for both.
 */
#include "framework/AnimatorExtensions.h"

#include "engine/Animator.h"

namespace KTN {

bool AnimatorExtensions::HasProperty(const engine::Animator* animator, std::string_view name) {
    return HasProperty(animator, engine::Animator::StringToHash(name));
}

bool AnimatorExtensions::HasProperty(const engine::Animator* animator, int nameHash) {
    if (!animator) return false;
    for (const engine::AnimatorControllerParameter& parameter : animator->parameters())
        if (parameter.nameHash() == nameHash) return true;
    return false;
}

}  // namespace KTN
