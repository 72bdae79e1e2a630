/*
 * Describes, hashes and loads a scene path, and asks the running engine's scene manager whether
 * the scene at that path is loaded.
 */
#include "app/data/ScenePath.h"

#include <functional>

#include "engine/FieldVisitor.h"
#include "engine/Runtime.h"

void ScenePath::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("path", path);
}

int ScenePath::GetHashCode() const {
    // Multiplied as unsigned so that an overflow wraps; equal paths give equal hashes.
    return static_cast<int>(static_cast<unsigned>(std::hash<std::string>{}(path)) * 397u);
}

std::shared_ptr<engine::AsyncOperation> ScenePath::Load(engine::LoadSceneMode mode) const {
    return engine::Runtime::Current().Scenes().LoadSceneAsync(path, mode);
}

bool ScenePath::IsSceneLoaded(const ScenePath* scenePath) {
    if (scenePath == nullptr || scenePath->path.empty()) return false;
    const engine::Scene* scene = engine::Runtime::Current().Scenes().GetSceneByPath(scenePath->path);
    return scene != nullptr && scene->isLoaded;
}
