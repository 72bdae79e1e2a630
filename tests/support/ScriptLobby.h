#pragma once
// A lobby's corner for playing input scripts, built in code (the script player's tests and its fuzz
// target): the main camera with its plane projection, a pointer manager, and a desk at (3, 2) with a 1 x 1
// hitbox and a sign under it.
#include "app/ui/Pointable.h"
#include "app/ui/PointerManager.h"
#include "characters/PlaneProj.h"
#include "engine/Camera.h"
#include "engine/Rect.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

struct ScriptLobby {
    KTN::PointerManager* manager = nullptr;
    engine::SceneObject* desk = nullptr;
    KTN::Pointable* pointable = nullptr;

    // Builds the objects in the current runtime; `parent` holds the desk when given.
    static ScriptLobby Build(engine::Transform* parent = nullptr) {
        engine::SceneObject* camera = engine::SceneObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->GetTransform()->localPosition = {5, 5, -14};
        auto* lens = camera->AddComponent<engine::Camera>();
        lens->orthographic = true;
        lens->orthographicSize = 6;
        camera->AddComponent<PlaneProj>();
        ScriptLobby lobby;
        lobby.manager = engine::SceneObject::Create("Pointer")->AddComponent<KTN::PointerManager>();
        lobby.desk = engine::SceneObject::Create("Desk", parent);
        engine::SceneObject::Create("Sign", lobby.desk->GetTransform());
        lobby.desk->GetTransform()->localPosition = {3, 2, 0};
        lobby.pointable = lobby.desk->AddComponent<KTN::Pointable>();
        lobby.pointable->hitboxes = {engine::Rect{-0.5f, -0.5f, 1.0f, 1.0f}};
        return lobby;
    }
};
