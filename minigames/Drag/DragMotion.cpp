/*
 * Stateless helpers for dragged objects, with all state held by the caller. PointOnPlane updates
 * the plane reference it is handed, so the last plane carries over from one pointer event to the
 * next. FlyBack is a coroutine that writes a local position once per frame until its time is up.
 */
#include "minigames/Drag/DragMotion.h"

#include <algorithm>

#include "app/data/GameParameters.h"
#include "engine/AnimationCurve.h"
#include "engine/Rect.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"

namespace DragMotion {

void PlayMinigameSound(KTN::SFX* sound) {
    if (const GameParameters* parameters = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(sound, parameters->miniGameAMG);
}

glm::vec3 PointOnPlane(const engine::PointerEventData& data, engine::Ref<engine::RectTransform>& plane,
                       glm::vec3 offset, glm::vec3 current) {
    if (engine::SceneObject* under = data.pointerCurrentRaycast.object)
        plane = under->GetComponent<engine::RectTransform>();
    glm::vec3 world;
    // The offset is taken off a fresh point only; `current` comes back unchanged, so a failed
    // projection causes no jump.
    if (const engine::RectTransform* rect = plane.Get();
        rect && rect->ScreenPointToWorldPoint(data.position, data.pressEventCamera, world))
        return world - offset;
    return current;
}

engine::Routine FlyBack(engine::Transform* moved, glm::vec3 origin, glm::vec3 destination, float duration,
                        const engine::AnimationCurve* curve, std::function<void()> arrived) {
    float elapsed = 0.0f;
    // A duration of zero or less skips the loop, so nothing divides by zero and the destination is
    // set at once.
    while (elapsed < duration) {
        elapsed += engine::Time::DeltaTime();
        float t = elapsed / duration;
        if (curve != nullptr && curve->length() > 0) t = curve->Evaluate(t);
        // Without a curve, 0.6 s elapsed of 0.5 s gives t = 1.2, cut to 1 here.
        moved->localPosition = glm::mix(origin, destination, std::clamp(t, 0.0f, 1.0f));
        co_await engine::WaitForNextFrame{};
    }
    moved->localPosition = destination;
    if (arrived) arrived();
}

bool RectsOverlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

}  // namespace DragMotion
