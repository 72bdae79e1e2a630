/*
 * Flattens the enabled canvases into one list of graphics in drawing order. InterfaceDrawList
 * starts a group for each active root canvas, and Collect walks its hierarchy, passing group,
 * alpha, mask state and parent matrix down to the children; a nested canvas with its own sorting
 * opens a further group. The groups are then sorted and joined, so the order inside a group stays
 * that of the walk. Texts are refreshed on the way, before their items are listed.
 */
#include "engine/InterfaceDrawList.h"

#include <algorithm>
#include <deque>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasRenderer.h"
#include "engine/Graphic.h"
#include "engine/InterfaceRegistry.h"
#include "engine/RectTransform.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Transform.h"

namespace engine {

namespace {

// Items that are sorted as one block; `canvas` is the one whose order they take.
struct Group {
    const Canvas* canvas;
    int order;
    bool overlay;
    std::vector<InterfaceDrawItem> items;
};

// One object to visit, with what its ancestors give it.
struct Visit {
    const SceneObject* object;
    size_t group;
    float alpha;
    bool masked;
    const glm::mat4* parentToWorld;  // the parent's LocalToWorld, carried down rather than climbed for
};

// The items of a canvas's hierarchy, parents before children and children in order, in a loop: a deep
// hierarchy cannot exhaust the stack, and no world matrix is worked out twice.
void Collect(const SceneObject* root, size_t rootGroup, std::vector<Group>& groups) {
    const Transform* above = root->GetTransform()->GetParent();
    // World matrices of the objects visited; a deque keeps each where it is while more are added.
    std::deque<glm::mat4> worlds;
    if (above) worlds.push_back(above->LocalToWorld());
    std::vector<Visit> pending{{root, rootGroup, 1.0f, false, above ? &worlds.back() : nullptr}};
    while (!pending.empty()) {
        const Visit visit = pending.back();
        pending.pop_back();
        const SceneObject* object = visit.object;
        size_t group = visit.group;
        float alpha = visit.alpha;
        if (!object->ActiveSelf()) continue;
        // The group's own canvas is passed over here, as its group exists already. A disabled
        // nested canvas drops its whole subtree, since its children are not pushed.
        if (const Canvas* canvas = object->GetComponent<Canvas>(); canvas && groups[group].canvas != canvas) {
            if (!canvas->IsEnabled()) continue;
            if (canvas->overrideSorting) {
                // Adding may move the groups in memory, which is why visits hold an index and not
                // a pointer.
                groups.push_back({canvas, canvas->sortingOrder, groups[group].overlay, {}});
                group = groups.size() - 1;
            }
        }
        // With 0.5 from above and a group of 0.5 the result is 0.25, or 0.5 if that group ignores
        // its parents.
        for (const CanvasGroup* g : object->GetComponents<CanvasGroup>())
            if (g->IsEnabled()) alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
        const Mask* mask = object->GetComponent<Mask>();
        const bool isMask = mask && mask->IsEnabled();
        const Transform* transform = object->GetTransform();
        const glm::mat4 own = glm::translate(glm::mat4(1.0f), transform->localPosition) *
                              glm::mat4_cast(transform->localRotation) *
                              glm::scale(glm::mat4(1.0f), transform->localScale);
        const glm::mat4& toWorld =
            worlds.emplace_back(visit.parentToWorld ? *visit.parentToWorld * own : own);
        for (const Graphic* graphic : object->GetComponents<Graphic>()) {
            // A mask that hides its graphic still masks: its children are pushed below all the
            // same.
            if (!graphic->IsEnabled() || !graphic->Draws() || (isMask && !mask->showMaskGraphic)) continue;
            const RectTransform* rect = graphic->rectTransform();
            if (!rect) continue;
            InterfaceDrawItem item{};
            item.graphic = graphic;
            item.image = dynamic_cast<const Image*>(graphic);
            item.sprite = item.image ? item.image->sprite.Get() : nullptr;
            item.rawImage = dynamic_cast<const RawImage*>(graphic);
            item.text = dynamic_cast<const TextGraphic*>(graphic);
            if (item.text) item.text->Refresh();
            item.mesh = dynamic_cast<const CanvasRenderer*>(graphic);
            item.canvas = groups[group].canvas;
            const Rect r = item.image  ? item.image->DrawnRect()
                           : item.mesh ? item.mesh->MeshRect()
                                       : rect->rect();
            const glm::vec3 local[4] = {{r.xMin(), r.yMin(), 0.0f},
                                        {r.xMin(), r.yMax(), 0.0f},
                                        {r.xMax(), r.yMax(), 0.0f},
                                        {r.xMax(), r.yMin(), 0.0f}};
            for (int i = 0; i < 4; ++i) item.corners[i] = glm::vec3(toWorld * glm::vec4(local[i], 1.0f));
            item.color = graphic->color;
            item.color.a *= alpha * (item.mesh ? item.mesh->alpha : 1.0f);
            item.sortingOrder = groups[group].order;
            item.overlay = groups[group].overlay;
            // Takes the state from above the object: a mask does not count for its own graphic,
            // only for its descendants.
            item.masked = visit.masked;
            groups[group].items.push_back(item);
        }
        const auto& children = transform->Children();
        // Pushed last to first because the stack gives back the newest: for children A and B, A
        // and its whole subtree are listed before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            pending.push_back({(*it)->GetSceneObject(), group, alpha, visit.masked || isMask, &toWorld});
    }
}

}  // namespace

std::vector<InterfaceDrawItem> InterfaceDrawList() {
    std::vector<InterfaceDrawItem> out;
    InterfaceRegistry* registry = RuntimeLocal<InterfaceRegistry>::TryGet();
    if (!registry) return out;
    std::vector<Group> groups;
    for (const Canvas* canvas : registry->canvases) {
        // Nested canvases are passed over here because Collect reaches them from their root;
        // starting from them as well would list their graphics twice.
        if (!canvas->isRootCanvas() || !canvas->IsActiveAndEnabled()) continue;
        const size_t first = groups.size();
        groups.push_back(
            {canvas, canvas->sortingOrder, canvas->renderMode == RenderMode::ScreenSpaceOverlay, {}});
        Collect(canvas->GetSceneObject(), first, groups);
    }
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
        // If just one is an overlay, `a` goes first when `b` is that one. Equal orders keep the
        // order in which the groups were opened, so a nested canvas with its parent's order comes
        // after the parent's items.
        if (a.overlay != b.overlay) return b.overlay;
        return a.order < b.order;
    });
    for (Group& group : groups) out.insert(out.end(), group.items.begin(), group.items.end());
    return out;
}

}  // namespace engine
