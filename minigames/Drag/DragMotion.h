#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "engine/Object.h"
#include "engine/PointerEvents.h"
#include "engine/Routine.h"

namespace engine {
class AnimationCurve;
class RectTransform;
class Transform;
struct Rect;
}  // namespace engine
namespace KTN {
class SFX;
}

// What the dragged objects of the drag and basket minigames share: the point under the pointer, the flight
// back to the start mark and their sounds.
namespace DragMotion {

// The sound on the minigame mixer group.
void PlayMinigameSound(KTN::SFX* sound);

// The point where the pointer meets the plane of the rect transform it is over, less `offset`. Over an
// object with a rect transform, that one becomes `plane`; over an object without one, `plane` is cleared;
// over nothing, the last plane serves. `current` when there is no plane or no such point.
glm::vec3 PointOnPlane(const engine::PointerEventData& data, engine::Ref<engine::RectTransform>& plane,
                       glm::vec3 offset, glm::vec3 current);

// Moves `moved` in its parent from `origin` to `destination` over `duration` seconds (eased by `curve` when
// it has keys), sets the destination exactly on the frame after the time is up, then runs `arrived`.
engine::Routine FlyBack(engine::Transform* moved, glm::vec3 origin, glm::vec3 destination, float duration,
                        const engine::AnimationCurve* curve, std::function<void()> arrived);

// Whether two rectangles overlap; touching edges do not count.
bool RectsOverlap(const engine::Rect& a, const engine::Rect& b);

}  // namespace DragMotion
