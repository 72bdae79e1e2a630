#pragma once
#include <cstdint>

namespace engine {

// A set of object layers, one bit per layer (0 to 31).
struct LayerMask {
    uint32_t value = 0;

    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer & 1u) != 0; }
    template <class Visitor>
    void Describe(Visitor& visitor) {
        visitor.Field("value", value);
    }
};

}  // namespace engine
