#pragma once
#include <string_view>

namespace engine {
class Animator;
}

namespace KTN {

// Animator helpers; the extended value comes first.
struct AnimatorExtensions {
    // Whether the animator's controller has a parameter of that name (hashed as the animator hashes names).
    static bool HasProperty(const engine::Animator* animator, std::string_view name);
    // False without an animator, without a controller or without parameters; else whether a parameter has
    // that name hash.
    static bool HasProperty(const engine::Animator* animator, int nameHash);
};

}  // namespace KTN
