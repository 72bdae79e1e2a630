#pragma once
#include <glm/glm.hpp>

namespace engine {

class Camera;

// A half-line from `origin` along `direction` (not necessarily of unit length).
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

// The ray through a screen point (pixels from the bottom left): through `camera` into the world, or with
// no camera straight into the screen's pixel space (where overlay canvases live) from z = -1.
Ray ScreenPointToRay(glm::vec2 screen, const Camera* camera);

// Where `ray`, given in a plane's own space, meets the plane z = 0; false when it runs parallel to it or
// the plane lies behind its origin.
bool MeetPlaneZ0(const Ray& ray, glm::vec2& point);

}  // namespace engine
