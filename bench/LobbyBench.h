#pragma once
// The camera the lobby benchmarks look through.
#include "characters/PlaneProj.h"
#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace benchlobby {

// The projection of a 12-high screen seen from z = -14: depth 11, the navigation plane at y = -6.
inline PlaneProj* AddProjection() {
    engine::SceneObject* camera = engine::SceneObject::Create("Main Camera");
    camera->GetTransform()->localPosition = {0, 0, -14};
    camera->AddComponent<engine::Camera>();
    return camera->AddComponent<PlaneProj>();
}

}  // namespace benchlobby
