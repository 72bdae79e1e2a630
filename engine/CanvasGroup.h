#pragma once
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {

class Camera;
class SceneObject;

// Settings for an interface element and everything under it: the alpha multiplies down the hierarchy
// (up to a group that ignores its parent groups); a group that is not interactable, or does not block
// raycasts, takes its elements out of pointer events.
class CanvasGroup final : public Component {
public:
    ENGINE_TYPE(CanvasGroup, Component)
    void Describe(FieldVisitor& visitor) override;

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // What the enabled groups on `object` and its ancestors make of it.
    static float AlphaAt(const SceneObject* object);
    static bool InteractableAt(const SceneObject* object);
    static bool BlocksRaycastsAt(const SceneObject* object);
};

// Fits its rectangle to the screen's safe area (the part no notch or rounded corner covers), within the
// canvas it sits in, when enabled and whenever the canvases are brought up to date.
class SafeAreaPanel : public Component {
public:
    ENGINE_TYPE(SafeAreaPanel, Component)
    void OnEnabled() override;
    void OnDisabled() override;
    void Refresh();
};

// Shows and lets the pointer hit the elements under it only inside its rectangle. The mask's own graphic
// is drawn only with showMaskGraphic.
class Mask final : public Component {
public:
    ENGINE_TYPE(Mask, Component)
    void Describe(FieldVisitor& visitor) override;

    bool showMaskGraphic = true;

    // Every enabled mask on `object` and its ancestors contains the screen point seen through `camera`.
    static bool PassesMasks(const SceneObject* object, glm::vec2 screen, const Camera* camera);
};

}  // namespace engine
