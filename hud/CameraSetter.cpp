/*
 * Links a canvas to the interface camera when the component is enabled; if the canvas, the main
 * camera or its "UICamera" child is missing, the canvas keeps the camera it had.
 */
#include "hud/CameraSetter.h"

#include "characters/PlaneProj.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

void CameraSetter::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("canvas", canvas);
}

void CameraSetter::OnEnabled() {
    // A canvas found here is stored, so later enables reuse it.
    if (!canvas) canvas = GetComponent<engine::Canvas>();
    engine::Canvas* target = canvas.Get();
    engine::Camera* mainCamera = PlaneProj::GetMainCamera();
    if (!target || !mainCamera) return;
    engine::Transform* child = mainCamera->GetTransform()->Find("UICamera");
    if (!child) return;
    target->worldCamera = child->GetSceneObject()->GetComponent<engine::Camera>();
}
