/*
 * Finds scene objects from a name or path and caches the result. Get returns the cached object
 * while it lives and otherwise searches by the stored text; Set fills both cache and text from a
 * given object.
 */
#include "framework/SceneObjectByPath.h"

#include <string_view>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace KTN {

namespace {

// The first active object with this name, or at this path: "A/B" is a child B of any object A,
// "/A/B" a child B of a root A.
engine::SceneObject* FindActive(std::string_view path) {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (!runtime) return nullptr;
    // A plain name needs no walk through the objects.
    if (path.find('/') == std::string_view::npos) return runtime->FindObject(path);
    const bool fromRoot = path.front() == '/';
    if (fromRoot) path.remove_prefix(1);
    // "/A/B/C" has lost its leading slash by now and splits into first "A" and rest "B/C"; the
    // rest is looked up below each object named A.
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (engine::SceneObject* object : runtime->AllObjects()) {
        if (object->IsTemplate() || object->GetName() != first) continue;
        if (fromRoot && object->GetTransform()->GetParent()) continue;
        engine::SceneObject* found = object;
        if (!rest.empty()) {
            engine::Transform* child = object->GetTransform()->Find(rest);
            found = child ? child->GetSceneObject() : nullptr;
        }
        // An inactive or absent target does not end the search: another object with the same first
        // name may still lead to an active one.
        if (found && found->ActiveInHierarchy()) return found;
    }
    return nullptr;
}

}  // namespace

engine::SceneObject* SceneObjectByPath::Get() {
    if (engine::SceneObject* cached = _sceneObject.Get()) return cached;
    if (sceneObjectName.empty()) return nullptr;
    // A failed search leaves the cache empty, so the next call searches again and can find an
    // object that appears later.
    _sceneObject = FindActive(sceneObjectName);
    return _sceneObject.Get();
}

void SceneObjectByPath::Set(engine::SceneObject* sceneObject) {
    if (!engine::IsAlive(sceneObject)) return;
    _sceneObject = sceneObject;
    // Only the name is kept, not the path: once this object is gone, Get looks for any active
    // object of that name.
    sceneObjectName = sceneObject->GetName();
}

bool SceneObjectByPath::IsValid() {
    return sceneObjectName.empty() || Get() != nullptr;
}

}  // namespace KTN
