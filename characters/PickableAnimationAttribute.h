#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/TypeDescription.h"

// Marks a field that picks an animation, offering the clips of the given tags. No effect at run time.
class PickableAnimationAttribute : public engine::PropertyAttribute {
public:
    PickableAnimationAttribute() = default;
    // The tags, split at ",".
    explicit PickableAnimationAttribute(std::string_view tagList);

    std::vector<std::string> tags;
};
