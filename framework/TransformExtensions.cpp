/*
 * Walks the scene's transform tree to build paths, find objects by name, switch or destroy
 * children and locate the outermost canvas. Most object-level helpers only fetch the transform and
 * hand over to the transform-level ones, so the traversal order is decided there. Loops that
 * switch or destroy children work on a copy of the child list. Two further helpers keep a caller's
 * routine handle in step with the routine it stands for.
 */
#include "framework/TransformExtensions.h"

#include <cstdint>
#include <vector>

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"

namespace KTN {

using engine::SceneObject;
using engine::Transform;

std::string TransformExtensions::HierarchyPath(const Transform* transform, bool slashAtStart) {
    std::string path;
    // Climbs to the root, putting each name in front of the path so far. For Root > Panel > Button
    // it grows from Button to Panel/Button to Root/Panel/Button; the root itself gets a slash only
    // with slashAtStart.
    for (const Transform* node = transform; node; node = node->GetParent()) {
        path.insert(0, node->GetSceneObject()->GetName());
        if (node->GetParent() || slashAtStart) path.insert(0, "/");
    }
    return path;
}

void TransformExtensions::Reset(Transform* transform) {
    transform->localPosition = glm::vec3(0.0f);
    transform->localScale = glm::vec3(1.0f);
    transform->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

Transform* TransformExtensions::FindRecursive(Transform* transform, std::string_view name) {
    // Depth first, the last child first, in a loop: a deep hierarchy cannot exhaust the stack.
    std::vector<Transform*> pending;
    if (transform) pending.push_back(transform);
    while (!pending.empty()) {
        Transform* at = pending.back();
        pending.pop_back();
        if (at->GetSceneObject()->GetName() == name) return at;
        const auto& children = at->Children();
        // With children A and B, B is popped next and its whole subtree is searched before A, so
        // of two equal names the one under the later sibling is returned.
        pending.insert(pending.end(), children.begin(), children.end());
    }
    return nullptr;
}

void TransformExtensions::SetChildrenActive(Transform* transform, bool active) {
    // A copy: activation hooks may reparent children while we go.
    const std::vector<Transform*> children = transform->Children();
    for (Transform* child : children)
        if (engine::IsAlive(child)) child->GetSceneObject()->SetActive(active);
}

void TransformExtensions::DestroyAllChildren(Transform* transform) {
    const std::vector<Transform*> children = transform->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) engine::Destroy((*it)->GetSceneObject());
}

void TransformExtensions::DestroyImmediateAllChildren(Transform* transform) {
    // A copy: each destruction removes the child from the list, and its hooks may destroy siblings.
    std::vector<engine::Ref<SceneObject>> children;
    // The references are weak: a child destroyed by an earlier hook reads as null in the loop
    // below and is skipped.
    for (Transform* child : transform->Children()) children.emplace_back(child->GetSceneObject());
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (SceneObject* child = it->Get()) engine::DestroyImmediate(child);
}

engine::Canvas* TransformExtensions::GetMainCanvas(const engine::RectTransform* rectTransform) {
    // The outermost canvas along the unbroken chain of interface elements above, in a loop.
    engine::Canvas* outermost = nullptr;
    for (const engine::RectTransform* at = rectTransform; at;) {
        // Overwritten at each canvas met on the way up, so the last one stands. A parent without a
        // RectTransform ends the climb, and a canvas above it is not considered.
        if (engine::Canvas* canvas = at->GetComponent<engine::Canvas>()) outermost = canvas;
        const SceneObject* parent = at->GetSceneObject()->ParentObject();
        at = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    }
    return outermost;
}

bool SceneObjectExtensions::IsInLayerMask(const SceneObject* sceneObject, int layerMask) {
    const int layer = sceneObject->layer;
    // A shift by a negative count or by 32 and more is undefined, so such layers belong to no
    // mask. With mask 5 (binary 101), layer 2 gives 5 >> 2 = 1, a match; layer 1 gives 2, whose
    // low bit is 0.
    if (layer < 0 || layer > 31) return false;
    return ((static_cast<uint32_t>(layerMask) >> layer) & 1u) != 0;
}

std::string SceneObjectExtensions::HierarchyPath(const SceneObject* sceneObject) {
    if (!sceneObject) return {};
    return TransformExtensions::HierarchyPath(sceneObject->GetTransform(), true);
}

std::string SceneObjectExtensions::HierarchyPath(const engine::Component* component) {
    if (!component) return {};
    return TransformExtensions::HierarchyPath(component->GetTransform(), true);
}

void SceneObjectExtensions::SetChildrenActive(SceneObject* sceneObject, bool active) {
    TransformExtensions::SetChildrenActive(sceneObject->GetTransform(), active);
}

void SceneObjectExtensions::DestroyAllChildren(SceneObject* sceneObject) {
    // Unlike the transform helper of the same name, the children are gone on return.
    TransformExtensions::DestroyImmediateAllChildren(sceneObject->GetTransform());
}

void SceneObjectExtensions::StopAndStartRoutine(engine::Component* owner, engine::RoutineHandle& routine,
                                                engine::Routine body) {
    // Stopped first, because the next line overwrites the handle to the old run.
    if (routine) owner->StopRoutine(routine);
    routine = owner->StartRoutine(std::move(body));
}

void SceneObjectExtensions::DestroyRoutine(engine::Component* /*owner*/, engine::RoutineHandle& routine) {
    // The handle stops its routine whichever component runs it.
    if (routine) routine.Stop();
    // With the handle cleared, a second call does nothing.
    routine = engine::RoutineHandle();
}

SceneObject* SceneObjectExtensions::Find(const engine::Scene* scene, std::string_view name) {
    for (SceneObject* root : scene->RootObjects()) {
        if (root->GetName() == name) return root;
        if (Transform* found = TransformExtensions::FindRecursive(root->GetTransform(), name))
            return found->GetSceneObject();
    }
    return nullptr;
}

}  // namespace KTN
