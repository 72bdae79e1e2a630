#include "engine/Canvas.h"

#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"

namespace engine {

void Canvas::Describe(FieldVisitor& v) {
    Component::Describe(v);
    v.Field("renderMode", renderMode);
    v.Field("sortingOrder", sortingOrder);
    v.Field("overrideSorting", overrideSorting);
}

bool Canvas::isRootCanvas() const {
    const SceneObject* object = GetSceneObject();
    for (const SceneObject* up = object ? object->ParentObject() : nullptr; up; up = up->ParentObject())
        if (up->GetComponent<Canvas>()) return false;
    return true;
}

}  // namespace engine
