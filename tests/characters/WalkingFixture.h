#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "characters/Anchor.h"
#include "characters/Character.h"
#include "characters/CustomerSpawner.h"
#include "characters/MoveToState.h"
#include "characters/NavmeshGround.h"
#include "characters/PlaneProj.h"
#include "characters/ProjectedNavmesh.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/NavMeshArea.h"
#include "engine/NavMeshSurface.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"

// A projected outline on its own object with a mesh holder and a walkable area (a navigation surface too
// when asked).
inline ProjectedNavmesh* MakeOutline(const char* name, std::vector<glm::vec2> points,
                                     bool withSurface = false) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->AddComponent<engine::MeshHolder>();
    object->AddComponent<engine::NavMeshArea>();
    if (withSurface) object->AddComponent<engine::NavMeshSurface>();
    auto* outline = object->AddComponent<ProjectedNavmesh>();
    outline->vertices = std::move(points);
    return outline;
}

// The shift's camera at z = -14 with its projection (Height 12, Depth 11).
inline PlaneProj* MakeShiftCamera() {
    engine::SceneObject* camera = engine::SceneObject::Create("Main Camera");
    camera->GetTransform()->localPosition = {0, 0, -14};
    camera->AddComponent<engine::Camera>();
    return camera->AddComponent<PlaneProj>();
}

// A 10 x 10 floor (screen x 0..10, y 0..10) with a 2 x 4 desk in its middle (x 4..6, y 3..7) that
// characters must walk around, built into a navigation surface.
inline void BuildFloorWithDesk() {
    ProjectedNavmesh* floor = MakeOutline("Floor", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    floor->GetSceneObject()->AddComponent<NavmeshGround>();
    ProjectedNavmesh* desk = MakeOutline("Desk", {{-1, -2}, {1, -2}, {1, 2}, {-1, 2}});
    desk->GetComponent<engine::NavMeshArea>()->walkable = false;
    desk->GetTransform()->localPosition = {5, 5, 0};
    KTN::GameEventSystem::Events().locationLayoutModified.Invoke();
}

// A character object with its visual component and animator, standing at the screen point.
template <class Behaviour>
Behaviour* MakeCharacterAt(const PlaneProj* projection, const std::string& name, glm::vec2 screen) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    auto* character = object->AddComponent<Character>();
    character->characterAnimator = object->AddComponent<engine::Animator>();
    object->GetTransform()->SetPosition(projection->ScreenToWorld(screen));
    return object->template AddComponent<Behaviour>();
}

// A shift's ground without content files: the camera, and on request the floor with its desk.
class WalkingTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        runtime->Scenes().SetActiveScene(runtime->Scenes().CreateScene("Level"));
        projection = MakeShiftCamera();
    }
    void BuildFloor() { BuildFloorWithDesk(); }

    // The navigation-plane point under a screen point.
    glm::vec3 Nav(float x, float y) const { return projection->ScreenToNavmesh({x, y}); }
    glm::vec3 World(const glm::vec3& nav) const { return projection->NavmeshToWorld(nav); }

    // A character object with its visual component and animator, standing at the screen point.
    template <class Behaviour>
    Behaviour* MakeCharacter(const std::string& name, glm::vec2 screen) {
        return MakeCharacterAt<Behaviour>(projection, name, screen);
    }

    // A customer spawner whose angry exits stand at these screen points.
    CustomerSpawner* MakeSpawnerWithAngryExits(const std::vector<glm::vec2>& exits) {
        auto* spawner = engine::SceneObject::Create("Spawner")->AddComponent<CustomerSpawner>();
        // Adding re-projects every point, so the positions are set once all are in.
        for (size_t i = 0; i < exits.size(); ++i)
            spawner->angryExitPoints.Add(spawner, AnchorPoint(), "angryExitPoints");
        for (size_t i = 0; i < exits.size(); ++i) {
            spawner->angryExitPoints.anchor->points[i].WorldPosition(World(Nav(exits[i].x, exits[i].y)));
            spawner->angryExitPoints.anchor->points[i].NavMeshPosition(Nav(exits[i].x, exits[i].y));
        }
        return spawner;
    }
    // Ticks until the character leaves its walk; the ticks taken, -1 past `most`.
    template <class Behaviour>
    static int TickWhileWalking(Behaviour* walker, int most = 400) {
        for (int i = 1; i <= most; ++i) {
            walker->Tick();
            if (walker->GetCurrentStateType() != typeid(MoveToState)) return i;
        }
        return -1;
    }

    PlaneProj* projection = nullptr;
};
