#include "engine/InterfaceDrawList.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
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

struct Group {
    const Canvas* canvas;
    int order;
    bool overlay;
    std::vector<InterfaceDrawItem> items;
};

void Collect(const SceneObject* object, size_t group, std::vector<Group>& groups, float alpha, bool masked) {
    if (!object->ActiveSelf()) return;
    if (const Canvas* canvas = object->GetComponent<Canvas>(); canvas && groups[group].canvas != canvas) {
        if (!canvas->IsEnabled()) return;
        if (canvas->overrideSorting) {
            groups.push_back({canvas, canvas->sortingOrder, groups[group].overlay, {}});
            group = groups.size() - 1;
        }
    }
    for (const CanvasGroup* g : object->GetComponents<CanvasGroup>())
        if (g->IsEnabled()) alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
    const Mask* mask = object->GetComponent<Mask>();
    const bool isMask = mask && mask->IsEnabled();
    for (const Graphic* graphic : object->GetComponents<Graphic>()) {
        if (!graphic->IsEnabled() || (isMask && !mask->showMaskGraphic)) continue;
        const RectTransform* rect = graphic->rectTransform();
        if (!rect) continue;
        InterfaceDrawItem item{};
        item.graphic = graphic;
        item.image = dynamic_cast<const Image*>(graphic);
        item.sprite = item.image ? item.image->sprite.Get() : nullptr;
        item.rawImage = dynamic_cast<const RawImage*>(graphic);
        item.text = dynamic_cast<const TextGraphic*>(graphic);
        if (item.text) item.text->Refresh();
        item.canvas = groups[group].canvas;
        const Rect r = item.image ? item.image->DrawnRect() : rect->rect();
        const glm::vec3 local[4] = {{r.xMin(), r.yMin(), 0.0f},
                                    {r.xMin(), r.yMax(), 0.0f},
                                    {r.xMax(), r.yMax(), 0.0f},
                                    {r.xMax(), r.yMin(), 0.0f}};
        const glm::mat4 toWorld = object->GetTransform()->LocalToWorld();
        for (int i = 0; i < 4; ++i) item.corners[i] = glm::vec3(toWorld * glm::vec4(local[i], 1.0f));
        item.color = graphic->color;
        item.color.a *= alpha;
        item.sortingOrder = groups[group].order;
        item.overlay = groups[group].overlay;
        item.masked = masked;
        groups[group].items.push_back(item);
    }
    for (const SceneObject* child : object->ChildObjects())
        Collect(child, group, groups, alpha, masked || isMask);
}

}  // namespace

std::vector<InterfaceDrawItem> InterfaceDrawList() {
    std::vector<InterfaceDrawItem> out;
    InterfaceRegistry* registry = RuntimeLocal<InterfaceRegistry>::TryGet();
    if (!registry) return out;
    std::vector<Group> groups;
    for (const Canvas* canvas : registry->canvases) {
        if (!canvas->isRootCanvas() || !canvas->IsActiveAndEnabled()) continue;
        const size_t first = groups.size();
        groups.push_back(
            {canvas, canvas->sortingOrder, canvas->renderMode == RenderMode::ScreenSpaceOverlay, {}});
        Collect(canvas->GetSceneObject(), first, groups, 1.0f, false);
    }
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
        if (a.overlay != b.overlay) return b.overlay;
        return a.order < b.order;
    });
    for (Group& group : groups) out.insert(out.end(), group.items.begin(), group.items.end());
    return out;
}

}  // namespace engine
