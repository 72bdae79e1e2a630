#include "engine/Renderer.h"

#include "engine/FieldVisitor.h"
#include "engine/Transform.h"

namespace engine {

void Renderer::Describe(FieldVisitor& v) {
    Component::Describe(v);
    v.Field("localBounds", localBounds);
    v.Field("sortingOrder", sortingOrder);
}

Bounds Renderer::bounds() const {
    const Transform* transform = GetTransform();
    if (!transform) return localBounds;
    const glm::mat4 toWorld = transform->LocalToWorld();
    const glm::vec3 low = localBounds.min();
    const glm::vec3 high = localBounds.max();
    glm::vec3 worldMin(0.0f), worldMax(0.0f);
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 local((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                              (corner & 4) ? high.z : low.z);
        const glm::vec3 world(toWorld * glm::vec4(local, 1.0f));
        worldMin = corner == 0 ? world : glm::min(worldMin, world);
        worldMax = corner == 0 ? world : glm::max(worldMax, world);
    }
    return {(worldMin + worldMax) * 0.5f, worldMax - worldMin};
}

}  // namespace engine
