/*
 * Moves or switches the root objects of a scene in one call, warning when the scene is null or not
 * loaded.
 */
#include "app/data/SceneExtensions.h"

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace KTN {

void SceneExtensions::MoveRootObjectsTo(engine::Scene* scene, const glm::vec3& wantedPosition) {
    if (scene == nullptr) {
        engine::Debug::LogWarning("You are trying to move RootObjects of a scene that is not loaded ()");
        return;
    }
    // Only warns: the roots that the scene lists are still moved.
    if (!scene->isLoaded) {
        engine::Debug::LogWarning("You are trying to move RootObjects of a scene that is not loaded (" +
                                  scene->name + ")");
    }
    // Sets the same position on each root, so offsets between them are lost: roots at x 0 and 5
    // end up together.
    for (engine::SceneObject* root : scene->RootObjects()) root->GetTransform()->SetPosition(wantedPosition);
}

}  // namespace KTN

namespace KTN {

void SceneExtensions::SetRootObjectsActivation(engine::Scene* scene, bool p_active) {
    const std::string verb = p_active ? "activate" : "deactivate";
    if (scene == nullptr || !scene->isLoaded)
        engine::Debug::LogWarning("You are trying to " + verb +
                                  " RootObjects of a scene that is not loaded (" +
                                  (scene ? scene->name : std::string()) + ")");
    // Comes after the warning so that a null scene is reported too; an unloaded one goes on to the
    // loop.
    if (scene == nullptr) return;
    for (engine::SceneObject* root : scene->RootObjects()) root->SetActive(p_active);
}

}  // namespace KTN
