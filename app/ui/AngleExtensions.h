#pragma once
#include <glm/vec3.hpp>

// Angles brought into a chosen range.
class AngleExtensions {
public:
    static constexpr float _2PI = 6.2831855f;

    // Into [min, min + 360]: 360 off while above min + 360, then 360 on while below min. Both bounds stay.
    static float NormalizeAngleInDegrees(float angle, float min = -180.0f);
    // The same with 2 pi.
    static float NormalizeAngleInRadians(float angle, float min = -3.14159265f);
    // Each component into [-180, 180]; whole turns are dropped first, so 720 gives 0.
    static glm::vec3 NormalizeEulerAngles(const glm::vec3& angles);
};
