/*
 * Answers each locationLayoutModified, from creation until destruction, by regenerating the
 * outlines and then building the surface; the order matters, as a surface built first would use
 * the old outlines.
 */
#include "characters/NavmeshGround.h"

#include "characters/ProjectedNavmesh.h"
#include "engine/LogCheck.h"
#include "engine/NavMeshSurface.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/ForEach.h"
#include "framework/GameEvent.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"

void NavmeshGround::OnCreated() {
    auto block = KTN::GameEventSystem::Context(this);
    KTN::GameEventSystem::Events().locationLayoutModified.AddListener(
        KTN::Listener::Of(this, &NavmeshGround::InGameRegenerateProjectionsAndBuildNavmesh));
}

void NavmeshGround::OnDestroyed() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void NavmeshGround::InGameRegenerateProjectionsAndBuildNavmesh() {
    engine::Scene* scene = GetSceneObject()->GetScene();
    KTN::ForEach<ProjectedNavmesh>::Do([scene](ProjectedNavmesh* outline) {
        // The loop can meet outlines of other scenes, which are left as they are.
        if (outline->GetSceneObject()->GetScene() == scene) outline->GenerateNavMesh();
    });
    engine::NavMeshSurface* surface = GetComponent<engine::NavMeshSurface>();
    // The surface has to sit on the same object as this component; the check runs after the
    // outlines have been regenerated.
    ENGINE_FAIL_IF(!surface, GetSceneObject()->GetName() + " has no navigation surface to build");
    surface->BuildNavMesh();
}
