/*
 * Turns screen height into depth and sorting order, and applies this to the loaded scene objects.
 * A full pass first refreshes the projection's measures from the camera object, then runs a fixed
 * series of actions, one for each kind of object, that share cached object lists between passes.
 * Each action filters by layer and moves its objects through the projection, and those that can be
 * drawn also get a sorting order. The file also answers where a world point falls on an interface
 * rectangle and which camera to use.
 */
#include "characters/PlaneProj.h"

#include <memory>
#include <string>
#include <vector>

#include "app/data/GameParameters.h"
#include "characters/PlaneAnchor.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "story/cinematics/CinematicWaypoint.h"

namespace {

// One kind of object the re-placement pass moves. The list of every loaded object of the kind is kept
// between passes (the search is costly) and searched again only when it holds a destroyed object.
class BaseAction {
public:
    virtual ~BaseAction() = default;
    virtual void Execute(PlaneProj& projection) = 0;
    virtual void Clear() = 0;
    PlaneProj* planeProj = nullptr;
};

// Handles caching, layer filtering and iteration for one type; a subclass supplies just what
// happens to a single object in Action.
template <class T>
class BehaviourAction : public BaseAction {
public:
    void Execute(PlaneProj& projection) override {
        // Stored before the loop because Action receives the object alone and reads the projection
        // from this field.
        planeProj = &projection;
        // An empty list means either not searched yet or nothing found, so a kind without objects
        // is searched again on each pass.
        if (allObjects.empty()) Fill();
        // The whole list is checked before anything moves, which is why the loop below can
        // dereference its entries without a test.
        if (HasDestroyed()) {
            Clear();
            Fill();
            ENGINE_FAIL_IF(HasDestroyed(), std::string("Null object in ") + T::StaticTypeName() +
                                               " cache. that's second try... something is rotten, bye");
        }
        // Instance() is used unchecked here; SetAllPositions makes sure the asset exists before
        // running the actions.
        const engine::LayerMask layers = GameParameters::Instance()->layersToProject;
        for (size_t i = allObjects.size(); i-- > 0;) {
            T* object = allObjects[i].Get();
            if (layers.Contains(object->GetSceneObject()->layer)) Action(*object);
        }
    }
    void Clear() override { allObjects.clear(); }
    virtual void Action(T& object) = 0;

private:
    void Fill() {
        for (T* object : engine::Runtime::Current().FindObjectsOfType<T>(true))
            allObjects.emplace_back(object);
    }
    bool HasDestroyed() const {
        for (size_t i = allObjects.size(); i-- > 0;)
            if (!allObjects[i]) return true;
        return false;
    }
    std::vector<engine::Ref<T>> allObjects;
};

class SpriteRendererAction : public BehaviourAction<engine::SpriteRenderer> {
    void Action(engine::SpriteRenderer& renderer) override {
        renderer.sortingOrder = planeProj->SetPosition(renderer.GetTransform());
    }
};
class CanvasAction : public BehaviourAction<engine::Canvas> {
    void Action(engine::Canvas& canvas) override {
        canvas.sortingOrder = planeProj->SetPosition(canvas.GetTransform());
    }
};
class CinematicWaypointAction : public BehaviourAction<CinematicWaypoint> {
    // A waypoint is not drawn, so the sorting order that SetPosition returns is dropped.
    void Action(CinematicWaypoint& waypoint) override { planeProj->SetPosition(waypoint.GetTransform()); }
};
class PlaneAnchorAction : public BehaviourAction<PlaneAnchor> {
    void Action(PlaneAnchor& anchor) override {
        // Apply reads the anchor's screen position, so the reference has to be set by then.
        ENGINE_FAIL_IF(!anchor.OffsetAnchor.anchor,
                       "Anchor " + anchor.GetSceneObject()->GetName() + " Offset is null");
        anchor.Apply(*planeProj);
    }
};

// The re-placement actions of the run, in their order.
struct PlaneProjState {
    // PlaneAnchorAction has to stay behind SpriteRendererAction. An anchored sprite is first given
    // the depth of its own height, then the anchor's depth and order replace it; the other way
    // round the anchor would have no effect.
    PlaneProjState() {
        behaviourActions.push_back(std::make_unique<SpriteRendererAction>());
        behaviourActions.push_back(std::make_unique<CanvasAction>());
        behaviourActions.push_back(std::make_unique<CinematicWaypointAction>());
        behaviourActions.push_back(std::make_unique<PlaneAnchorAction>());
    }
    std::vector<std::unique_ptr<BaseAction>> behaviourActions;
};

}  // namespace

void PlaneProj::Describe(engine::FieldVisitor& visitor) {
    Singleton::Describe(visitor);
    visitor.Field("CameraMargin", CameraMargin);
    visitor.Field("sortingOrderFactor", sortingOrderFactor);
}

void PlaneProj::OnEnabled() {
    Setup();
}

engine::Camera* PlaneProj::myCamera() {
    if (!cam) cam = GetComponent<engine::Camera>();
    return cam.Get();
}

// Can be run repeatedly, since everything is derived anew. A camera object at z = -14 with a
// margin of 3 gives Depth 11, so screen heights from 6 down to -6 map to z from 0 to -11. A
// missing or non-orthographic camera is reported, but Depth and Height are set all the same.
void PlaneProj::Setup() {
    engine::Camera* camera = myCamera();
    if (camera == nullptr || !camera->orthographic)
        engine::Debug::LogError(GetSceneObject()->GetName() + " should have an orthographic camera");
    Depth = -GetTransform()->GetPosition().z - CameraMargin;
    if (camera != nullptr) {
        camera->farClipPlane = 60.0f;
        camera->nearClipPlane = -20.0f;
    }
    Height = 12.0f;
}

void PlaneProj::SetAllPositions() {
    if (!GameParameters::HasAsset()) return;
    // The actions compute with Depth and Height, so these are brought up to date first.
    Setup();
    for (auto& action : engine::RuntimeLocal<PlaneProjState>::Get().behaviourActions) action->Execute(*this);
}

glm::vec2 PlaneProj::WorldToRect(glm::vec3 worldPosition, const engine::RectTransform* canvas) {
    engine::Camera* camera = myCamera();
    if (camera == nullptr || canvas == nullptr) return {};
    const glm::vec3 viewport = camera->WorldToViewportPoint(worldPosition);
    const glm::vec2 size = canvas->rect().size();
    // Viewport coordinates start at a corner, and subtracting half the size moves the origin to
    // the centre: on an 800 by 600 rectangle, viewport (0.75, 0.5) becomes (200, 0). The zero
    // returned without a camera or canvas therefore equals the centre.
    return glm::vec2(viewport.x, viewport.y) * size - size * 0.5f;
}

// Just z changes, and it depends on y alone, so repeating the call gives the same place. With
// Depth 11, Height 12 and factor 10, y = 3 gives z = -2.75 and sorting order 27.
int PlaneProj::SetPosition(engine::Transform* transform) const {
    const glm::vec3 position = transform->GetPosition();
    const glm::vec3 world = ScreenToWorld({position.x, position.y});
    transform->SetPosition(world);
    return GetSortingOrder(world.z);
}

engine::Camera* PlaneProj::GetMainCamera() {
    // A projection without a camera yields null here; the main camera is not tried as a
    // substitute.
    if (PlaneProj* projection = Instance()) return projection->myCamera();
    return engine::Camera::main();
}
