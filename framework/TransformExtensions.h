#pragma once
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace engine {
class Canvas;
class RectTransform;
class Scene;
class Transform;
}  // namespace engine

namespace KTN {

// Scene hierarchy helpers on transforms; the extended value comes first.
struct TransformExtensions {
    // Names from the root down joined by "/", with a leading "/" when slashAtStart; empty for none.
    static std::string HierarchyPath(const engine::Transform* transform, bool slashAtStart);
    // Local position zero, scale one, rotation identity.
    static void Reset(engine::Transform* transform);
    // Depth first: the transform itself, then its children from the last to the first.
    static engine::Transform* FindRecursive(engine::Transform* transform, std::string_view name);
    static void SetChildrenActive(engine::Transform* transform, bool active);
    // Last child first, destroyed at the end of the frame.
    static void DestroyAllChildren(engine::Transform* transform);
    // Last child first, destroyed at once.
    static void DestroyImmediateAllChildren(engine::Transform* transform);
    // The outermost canvas up the chain of interface-element parents: the parent element's result when it
    // has one, else the canvas on the element itself, else none.
    static engine::Canvas* GetMainCanvas(const engine::RectTransform* rectTransform);
};

// Scene object and component helpers; the extended value comes first.
struct SceneObjectExtensions {
    static bool IsInLayerMask(const engine::SceneObject* sceneObject, int layerMask);
    // The transform's path with a leading slash; empty for none.
    static std::string HierarchyPath(const engine::SceneObject* sceneObject);
    static std::string HierarchyPath(const engine::Component* component);
    static void SetChildrenActive(engine::SceneObject* sceneObject, bool active);
    // Destroys the children at once (not at the end of the frame).
    static void DestroyAllChildren(engine::SceneObject* sceneObject);

    // The object's component of kind T, added first when it has none.
    template <class T>
    static T* EnsureExists(engine::SceneObject* sceneObject) {
        if (T* existing = sceneObject->GetComponent<T>()) return existing;
        return sceneObject->AddComponent<T>();
    }

    // Stops the routine held in `routine` if any, then starts `body` on `owner` and keeps its handle there.
    static void StopAndStartRoutine(engine::Component* owner, engine::RoutineHandle& routine,
                                    engine::Routine body);
    // Stops the routine held in `routine` if any and clears the handle.
    static void DestroyRoutine(engine::Component* owner, engine::RoutineHandle& routine);

    // Each root of the scene in order: the root when named `name`, else a recursive search under it.
    static engine::SceneObject* Find(const engine::Scene* scene, std::string_view name);
};

}  // namespace KTN
