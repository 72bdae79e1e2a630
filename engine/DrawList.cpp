/*
 * Gathers what the current runtime's renderers show into a flat list sorted for drawing, and
 * separately pairs cameras with the textures they render into. Sort keys are worked out once per
 * renderer before the sort and dropped when the items are copied out. The results hold plain
 * pointers, so they serve only while the renderers and cameras live.
 */
#include "engine/DrawList.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Texture.h"
#include "engine/Transform.h"

namespace engine {

std::vector<DrawItem> DrawList() {
    std::vector<DrawItem> out;
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) return out;
    const Camera* camera = Camera::main();
    // Without a main camera, distances run from the world origin along +Z.
    const glm::vec3 eye = camera ? camera->GetTransform()->GetPosition() : glm::vec3(0.0f);
    const glm::vec3 view = camera ? camera->GetTransform()->Forward() : glm::vec3(0.0f, 0.0f, 1.0f);
    struct Entry {
        DrawItem item;
        float distance;
        uint64_t created;
    };
    std::vector<Entry> entries;
    entries.reserve(Renderer::Enabled().size());
    // The last key tells any two renderers apart, so the order of this walk leaves the drawing order as it
    // is.
    for (Renderer* renderer : Renderer::Enabled()) {
        if (!renderer->IsDrawn()) continue;
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer);
        const Bounds bounds = renderer->bounds();
        // The dot product is depth along the view: seen from the origin along +Z, centers (3, 0,
        // 4) and (0, 0, 4) both get 4.
        entries.push_back({{renderer, bounds, renderer->DrawnSprite(), renderer->DrawnMesh(),
                            renderer->DrawnMaterial(), renderer->EffectiveColor(), renderer->sortingOrder,
                            sprite && sprite->maskInteraction != SpriteMaskInteraction::None},
                           glm::dot(bounds.center - eye, view),
                           renderer->GetInstanceId()});
    }
    // Distance counts only between equal orders: order 0 at distance 9 comes first, then order 0
    // at 4, then order 1 at 20.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.item.sortingOrder != b.item.sortingOrder) return a.item.sortingOrder < b.item.sortingOrder;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.created < b.created;
    });
    out.reserve(entries.size());
    for (const Entry& entry : entries) out.push_back(entry.item);
    return out;
}

std::vector<TextureView> TextureViews() {
    std::vector<TextureView> out;
    if (!Runtime::TryCurrent()) return out;
    for (const Camera* camera : Camera::allCameras())
        if (const RenderTexture* target = camera->targetTexture.Get()) out.push_back({camera, target});
    return out;
}

}  // namespace engine
