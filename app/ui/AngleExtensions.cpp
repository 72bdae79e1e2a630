#include "app/ui/AngleExtensions.h"

#include <cmath>

namespace {
float Fold(float angle, float min, float turn) {
    if (!std::isfinite(angle)) return angle;
    // Far out of range, subtracting a turn no longer changes a float: fold in one step.
    if (std::fabs(angle - min) > turn * 1.0e6f) angle = min + std::fmod(angle - min, turn);
    while (angle > min + turn) angle -= turn;
    while (angle < min) angle += turn;
    return angle;
}
}  // namespace

float AngleExtensions::NormalizeAngleInDegrees(float angle, float min) {
    return Fold(angle, min, 360.0f);
}

float AngleExtensions::NormalizeAngleInRadians(float angle, float min) {
    return Fold(angle, min, _2PI);
}

glm::vec3 AngleExtensions::NormalizeEulerAngles(const glm::vec3& angles) {
    glm::vec3 out;
    for (int i = 0; i < 3; ++i) out[i] = Fold(std::fmod(angles[i], 360.0f), -180.0f, 360.0f);
    return out;
}
