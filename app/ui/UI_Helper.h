#pragma once
#include <type_traits>

#include "engine/Component.h"

namespace engine {
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine

namespace KTN {

// Interface elements made from object templates under a parent, keeping the template's anchored layout.
class UI_Helper {
public:
    // Copies the source's anchor minimum, anchor maximum, upper offset, lower offset and anchored
    // position, in that order, onto the object's rectangle transform (nothing when either has none).
    static void ApplyRectTransformOnSceneObject(engine::SceneObject* sceneObject,
                                                const engine::RectTransform* source);
    // A copy of the template's object under `parent` (local pose kept), with the template's layout.
    static engine::Component* PopUITemplateWithAnchors(const engine::Component* uiTemplate,
                                                       engine::Transform* parent);
    template <class T>
    requires std::is_base_of_v<engine::Component, T>
    static T* PopUITemplateWithAnchors(const T* uiTemplate, engine::Transform* parent) {
        return static_cast<T*>(
            PopUITemplateWithAnchors(static_cast<const engine::Component*>(uiTemplate), parent));
    }
};

}  // namespace KTN
