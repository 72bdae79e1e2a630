#pragma once
#include <glm/glm.hpp>

namespace KTN {

// One cubic Hermite segment in 2D from P0 to P1 with the tangents T0 and T1.
class SimpleCubicSpline2D {
public:
    void Set(glm::vec2 p0, glm::vec2 p1, glm::vec2 t0, glm::vec2 t1) {
        P0 = p0;
        P1 = p1;
        T0 = t0;
        T1 = t1;
    }
    // The point at t (0 gives P0, 1 gives P1).
    glm::vec2 Interpolate(float t) const {
        const float t2 = t * t, t3 = t2 * t;
        return (2 * t3 - 3 * t2 + 1) * P0 + (t3 - 2 * t2 + t) * T0 + (-2 * t3 + 3 * t2) * P1 + (t3 - t2) * T1;
    }
    // The derivative at t.
    glm::vec2 SplineTangent(float t) const {
        const float t2 = t * t;
        return (6 * t2 - 6 * t) * P0 + (3 * t2 - 4 * t + 1) * T0 + (-6 * t2 + 6 * t) * P1 +
               (3 * t2 - 2 * t) * T1;
    }

    glm::vec2 P0{0.0f}, P1{0.0f}, T0{0.0f}, T1{0.0f};
};

}  // namespace KTN
