#include "engine/EventSystem.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <unordered_map>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasScaler.h"
#include "engine/Graphic.h"
#include "engine/InterfaceRegistry.h"
#include "engine/PerRuntime.h"
#include "engine/Ray.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine {

namespace {

// The ray taken from a parent's space into `t`'s local space (inverse of translate, rotate, scale).
bool IntoLocal(const Transform& t, const Ray& parent, Ray& local) {
    const glm::vec3 s = t.localScale;
    if (s.x == 0.0f || s.y == 0.0f || s.z == 0.0f) return false;
    const glm::quat back = glm::conjugate(t.localRotation);
    local.origin = (back * (parent.origin - t.localPosition)) / s;
    local.direction = (back * parent.direction) / s;
    return true;
}

bool Inside(const Rect& r, glm::vec2 p) {
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

// One raycast's view of one transform: the ray in its space, its rectangle, and what the objects from its
// canvas down to it decide about hits. Computed once per transform and raycast, parents first.
struct Node {
    Canvas* canvas = nullptr;  // the nearest canvas; none outside any
    Canvas* root = nullptr;    // the outermost canvas
    Ray ray;
    bool rayValid = false;
    Rect rect;
    bool hitTesterOn = false;  // the nearest hit tester is enabled
    bool cut = false;          // a disabled canvas, or a mask the point falls outside of
    bool groupsBlock = true;   // the canvas groups let the object be hit
};

// The nodes of raycasts, kept per transform from one raycast to the next and stamped with the raycast that
// computed them, so that a steady frame allocates none.
struct NodeCache {
    struct Stamped {
        uint64_t stamp = 0;
        Node node;
    };
    std::unordered_map<const Transform*, Stamped> nodes;
    uint64_t stamp = 0;
    size_t touched = 0;  // nodes computed by the current raycast

    void Begin() {
        ++stamp;
        touched = 0;
    }
    // Forgets the transforms the last raycast did not reach once they outnumber those it did: destroyed
    // ones, mostly (a transform made later at a freed address carries a stale stamp, so it is computed).
    void End() {
        if (nodes.size() <= 2 * touched + 64) return;
        std::erase_if(nodes, [this](const auto& entry) { return entry.second.stamp != stamp; });
    }
};

class Raycaster {
public:
    Raycaster(glm::vec2 point, NodeCache& cache) : screen(point), cache(cache) {}

    const Node& Of(const Transform& t) {
        if (&t == lastTransform) return *lastNode;
        NodeCache::Stamped* entry = nullptr;
        if (auto found = cache.nodes.find(&t); found != cache.nodes.end()) entry = &found->second;
        if (entry == nullptr || entry->stamp != cache.stamp) {
            // Computed before it is stored: Make looks up the parents, which may add entries (references to
            // the entries of an unordered map stay valid when it grows).
            const Node node = Make(t);
            entry = &cache.nodes[&t];
            entry->stamp = cache.stamp;
            entry->node = node;
            ++cache.touched;
        }
        lastTransform = &t;
        lastNode = &entry->node;
        return entry->node;
    }

    // `graphic` is hit; its position in world space in `world`.
    bool Hits(const Graphic& graphic, glm::vec3& world) {
        const Transform* t = graphic.GetTransform();
        const RectTransform* rect = graphic.rectTransform();
        if (!t || !rect) return false;
        // Most graphics miss: test the rectangle from the parent's node before the full walk.
        if (const Transform* parent = t->GetParent()) {
            const Node& above = Of(*parent);
            Ray local;
            glm::vec2 p;
            if (above.canvas && above.rayValid &&
                (!IntoLocal(*t, above.ray, local) || !MeetPlaneZ0(local, p) ||
                 !Inside(rect->RectWithin(above.rect), p)))
                return false;
        }
        const Node node = Make(*t);
        glm::vec2 p;
        if (!node.canvas || !node.rayValid || node.cut || !node.hitTesterOn || !node.groupsBlock ||
            !MeetPlaneZ0(node.ray, p) || !Inside(node.rect, p))
            return false;
        world = t->TransformPoint(glm::vec3(p, 0.0f));
        return true;
    }

private:
    Node Make(const Transform& t) {
        Node node;
        const Node* above = t.GetParent() ? &Of(*t.GetParent()) : nullptr;
        if (above) node = *above;
        const SceneObject* object = t.GetSceneObject();
        if (above && above->root) node.rayValid = above->rayValid && IntoLocal(t, above->ray, node.ray);
        if (Canvas* canvas = object->GetComponent<Canvas>()) {
            node.canvas = canvas;
            if (!node.root) {
                node.root = canvas;
                // The first canvas from the top fixes the camera: go from world space to its space at once.
                const Ray world = ScreenPointToRay(screen, canvas->EventCamera());
                const glm::mat4 toLocal = t.WorldToLocal();
                node.ray = {glm::vec3(toLocal * glm::vec4(world.origin, 1.0f)),
                            glm::vec3(toLocal * glm::vec4(world.direction, 0.0f))};
                node.rayValid = true;
            }
            if (!canvas->IsEnabled()) node.cut = true;
            if (const CanvasHitTester* tester = object->GetComponent<CanvasHitTester>())
                node.hitTesterOn = tester->IsEnabled();
        }
        const RectTransform* rect = object->GetComponent<RectTransform>();
        node.rect = rect ? rect->RectWithin(above ? above->rect : Rect{}) : Rect{};
        if (const Mask* mask = object->GetComponent<Mask>(); mask && mask->IsEnabled() && rect) {
            glm::vec2 p;
            if (!node.rayValid || !MeetPlaneZ0(node.ray, p) || !Inside(node.rect, p)) node.cut = true;
        }
        for (const CanvasGroup* group : object->GetComponents<CanvasGroup>())
            if (group->IsEnabled())
                node.groupsBlock = group->blocksRaycasts && (group->ignoreParentGroups || node.groupsBlock);
        return node;
    }

    glm::vec2 screen;
    NodeCache& cache;
    const Transform* lastTransform = nullptr;
    const Node* lastNode = nullptr;
};

// The object's place in the hierarchy into `path`: its root's creation, then the sibling index at every
// level.
void HierarchyPath(const SceneObject* object, std::vector<uint64_t>& path) {
    path.clear();
    const Transform* t = object->GetTransform();
    for (; t->GetParent(); t = t->GetParent()) {
        const auto& siblings = t->GetParent()->Children();
        path.push_back(
            static_cast<uint64_t>(std::find(siblings.begin(), siblings.end(), t) - siblings.begin()));
    }
    path.push_back(t->GetSceneObject()->GetInstanceId());
    std::reverse(path.begin(), path.end());
}

// A hit as it is ranked.
struct Ranked {
    RaycastResult hit;
    bool overlay = false;
    std::vector<uint64_t> path;
};

// The handlers of kind H on `object`, when the object may take events. Up to eight are kept in place, so a
// dispatch (a drag event every frame) allocates nothing.
template <class H>
class HandlersOn {
public:
    explicit HandlersOn(const SceneObject* object) {
        for (const auto& component : object->Components())
            if (H* handler = dynamic_cast<H*>(component.get());
                handler && component->IsActiveAndEnabled() && !component->GetLifecycleDestroyRequested()) {
                if (count < inPlace.size())
                    inPlace[count] = handler;
                else
                    more.push_back(handler);
                ++count;
            }
    }
    bool empty() const { return count == 0; }
    template <class F>
    void ForEach(F f) const {
        for (size_t i = 0; i < count && i < inPlace.size(); ++i) f(inPlace[i]);
        for (H* handler : more) f(handler);
    }

private:
    std::array<H*, 8> inPlace{};
    std::vector<H*> more;
    size_t count = 0;
};

// The nearest object from `from` up that has a handler of kind H.
template <class H>
SceneObject* HandlerObject(SceneObject* from) {
    for (SceneObject* up = from; up; up = up->ParentObject())
        if (!HandlersOn<H>(up).empty()) return up;
    return nullptr;
}

// Sends the event to every handler of the nearest object from `from` up that has one; answers that object.
template <class H>
SceneObject* Execute(SceneObject* from, PointerEventData& data, void (H::*method)(PointerEventData&)) {
    SceneObject* target = HandlerObject<H>(from);
    if (!target) return nullptr;
    const bool groupsLet = CanvasGroup::InteractableAt(target);
    HandlersOn<H>(target).ForEach([&](H* handler) {
        const auto* selectable = dynamic_cast<const Selectable*>(handler);
        if (!groupsLet || (selectable && !selectable->interactable)) return;
        (handler->*method)(data);
    });
    return target;
}

// Sends the event to the handlers of `object` itself.
template <class H>
void ExecuteOn(SceneObject* object, PointerEventData& data, void (H::*method)(PointerEventData&)) {
    if (!CanvasGroup::InteractableAt(object)) return;
    HandlersOn<H>(object).ForEach([&](H* handler) {
        const auto* selectable = dynamic_cast<const Selectable*>(handler);
        if (!selectable || selectable->interactable) (handler->*method)(data);
    });
}

}  // namespace

EventSystem& EventSystem::current() {
    return PerRuntime<EventSystem>::Current(
        Runtime::Phase::Input, [] { return std::make_shared<EventSystem>(); },
        [](EventSystem& system, Runtime& runtime) { system.Step(runtime); });
}

struct EventSystem::Scratch {
    NodeCache nodes;
    std::vector<RaycastResult> hits;
    // The ranking's entries keep their paths' capacity from one raycast to the next.
    std::vector<Ranked> ranked;
    std::vector<uint32_t> order;
    std::vector<SceneObject*> chain;
    std::vector<Ref<SceneObject>> before;
};

EventSystem::EventSystem() : scratch(std::make_unique<Scratch>()) {}

EventSystem::~EventSystem() = default;

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screen) const {
    std::vector<RaycastResult> hits;
    Raycast(screen, hits);
    return hits;
}

void EventSystem::Raycast(glm::vec2 screen, std::vector<RaycastResult>& hits) const {
    hits.clear();
    InterfaceRegistry* registry = RuntimeLocal<InterfaceRegistry>::TryGet();
    if (!registry) return;
    for (Canvas* canvas : registry->canvases) canvas->UpdateRect();
    scratch->nodes.Begin();
    Raycaster raycaster(screen, scratch->nodes);
    for (Graphic* graphic : registry->graphics) {
        glm::vec3 world;
        if (!graphic->raycastTarget || !raycaster.Hits(*graphic, world)) continue;
        Canvas* canvas = graphic->canvas();
        hits.push_back({graphic->GetSceneObject(), graphic, canvas, canvas->EffectiveSortingOrder(), world});
    }
    scratch->nodes.End();
    if (hits.size() < 2) return;
    std::vector<Ranked>& ranked = scratch->ranked;
    if (ranked.size() < hits.size()) ranked.resize(hits.size());
    std::vector<uint32_t>& order = scratch->order;
    order.clear();
    for (size_t i = 0; i < hits.size(); ++i) {
        ranked[i].hit = hits[i];
        ranked[i].overlay = hits[i].canvas->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay;
        HierarchyPath(hits[i].object, ranked[i].path);
        order.push_back(static_cast<uint32_t>(i));
    }
    // Ties keep the registry's order (the index breaks them), as a stable sort would, without its buffer.
    std::sort(order.begin(), order.end(), [&ranked](uint32_t ia, uint32_t ib) {
        const Ranked& a = ranked[ia];
        const Ranked& b = ranked[ib];
        if (a.overlay != b.overlay) return a.overlay;
        if (a.hit.sortingOrder != b.hit.sortingOrder) return a.hit.sortingOrder > b.hit.sortingOrder;
        if (a.path != b.path) return a.path > b.path;
        return ia < ib;
    });
    for (size_t i = 0; i < order.size(); ++i) hits[i] = ranked[order[i]].hit;
}

bool EventSystem::IsPointerOverInterface() const {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime && !RaycastAll(runtime->GetInput().PointerPosition()).empty();
}

SceneObject* EventSystem::currentSelected() const {
    return selected.Get();
}

void EventSystem::SetSelected(SceneObject* object) {
    selected = object;
}

void EventSystem::Step(Runtime& runtime) {
    const Input& input = runtime.GetInput();
    const glm::vec2 position = input.PointerPosition();
    // A pointer that rests over nothing, with no button pressed, held or let go, has nothing to tell: the
    // raycast waits until it moves or a button acts (a finger that has lifted hovers over nothing).
    auto acting = [&input](PointerButton b) {
        return input.PointerDown(b) || input.PointerHeld(b) || input.PointerUp(b);
    };
    const bool held =
        presses[0].press.Get() || presses[0].drag.Get() || presses[1].press.Get() || presses[1].drag.Get();
    if (hasLastPosition && position == lastPosition && hovered.empty() && scratch->hits.empty() && !held &&
        !acting(PointerButton::Primary) && !acting(PointerButton::Secondary)) {
        for (PointerEventData& data : pointers) data.delta = glm::vec2(0.0f);
        return;
    }
    Raycast(position, scratch->hits);
    const RaycastResult top = scratch->hits.empty() ? RaycastResult{} : scratch->hits.front();
    for (int i = 0; i < 2; ++i) {
        PointerEventData& data = pointers[i];
        data.delta = hasLastPosition ? position - lastPosition : glm::vec2(0.0f);
        data.position = position;
        data.button = static_cast<PointerButton>(i);
        data.pointerCurrentRaycast = top;
        data.pointerPress = presses[i].press.Get();
        data.pointerDrag = presses[i].drag.Get();
    }
    UpdateHover(pointers[0], top.object);
    for (int i = 0; i < 2; ++i) ProcessButton(i, input, top);
    lastPosition = position;
    hasLastPosition = true;
}

void EventSystem::UpdateHover(PointerEventData& data, SceneObject* now) {
    std::vector<SceneObject*>& chain = scratch->chain;
    chain.clear();
    for (SceneObject* up = now; up; up = up->ParentObject()) chain.push_back(up);
    // Exit the objects no longer under the pointer (innermost first), then enter the new ones (outermost
    // first); objects that stay hovered hear nothing.
    std::vector<Ref<SceneObject>>& before = scratch->before;
    before.swap(hovered);
    hovered.clear();
    for (const Ref<SceneObject>& old : before) {
        SceneObject* object = old.Get();
        if (object && std::find(chain.begin(), chain.end(), object) == chain.end()) {
            data.pointerEnter = now;
            ExecuteOn<IPointerExitHandler>(object, data, &IPointerExitHandler::OnPointerExit);
        }
    }
    data.pointerEnter = now;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const bool was = std::any_of(before.begin(), before.end(),
                                     [&](const Ref<SceneObject>& r) { return r.Get() == *it; });
        if (!was) ExecuteOn<IPointerEnterHandler>(*it, data, &IPointerEnterHandler::OnPointerEnter);
    }
    for (SceneObject* object : chain) hovered.emplace_back(object);
    before.clear();
    pointers[1].pointerEnter = now;
}

void EventSystem::ProcessButton(int index, const Input& input, const RaycastResult& top) {
    PointerEventData& data = pointers[index];
    Press& held = presses[index];
    const PointerButton button = data.button;
    if (input.PointerDown(button)) {
        data.pressPosition = data.position;
        data.pointerPressRaycast = top;
        data.eligibleForClick = true;
        data.dragging = false;
        data.delta = glm::vec2(0.0f);
        data.pressEventCamera = top.canvas ? top.canvas->EventCamera() : nullptr;
        // A press elsewhere deselects; a control that takes the press selects itself.
        if (button == PointerButton::Primary) SetSelected(nullptr);
        SceneObject* press =
            Execute<IPointerDownHandler>(top.object, data, &IPointerDownHandler::OnPointerDown);
        if (!press) press = HandlerObject<IPointerClickHandler>(top.object);
        held.press = press;
        held.drag = HandlerObject<IDragHandler>(top.object);
        data.pointerPress = press;
        data.pointerDrag = held.drag.Get();
    }
    const bool active = input.PointerDown(button) || input.PointerHeld(button) || input.PointerUp(button);
    if (active && data.pointerDrag) {
        if (!data.dragging &&
            glm::length(data.position - data.pressPosition) >= static_cast<float>(pixelDragThreshold)) {
            ExecuteOn<IBeginDragHandler>(data.pointerDrag, data, &IBeginDragHandler::OnBeginDrag);
            data.dragging = true;
            data.eligibleForClick = false;
        }
        if (data.dragging && data.delta != glm::vec2(0.0f) && data.pointerDrag)
            ExecuteOn<IDragHandler>(data.pointerDrag, data, &IDragHandler::OnDrag);
    }
    if (!input.PointerUp(button)) return;
    if (SceneObject* press = data.pointerPress)
        ExecuteOn<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
    if (data.pointerPress && data.eligibleForClick &&
        HandlerObject<IPointerClickHandler>(top.object) == data.pointerPress)
        ExecuteOn<IPointerClickHandler>(data.pointerPress, data, &IPointerClickHandler::OnPointerClick);
    if (data.dragging) {
        Execute<IDropHandler>(top.object, data, &IDropHandler::OnDrop);
        if (SceneObject* drag = held.drag.Get())
            ExecuteOn<IEndDragHandler>(drag, data, &IEndDragHandler::OnEndDrag);
    }
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress = data.pointerDrag = nullptr;
    held = Press{};
}

}  // namespace engine
