// Copies of object hierarchies through their field descriptions: the original is written to JSON in
// memory (outside references by index) and built again like a scene file.
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneFile.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine {

namespace {

// The copy's objects by the original's local ids.
SceneObject* Copy(const SceneObject* original, Transform* parent,
                  std::unordered_map<const Object*, int64_t>& written,
                  std::unordered_map<int64_t, Object*>& built) {
    Runtime* runtime = Runtime::TryCurrent();
    if (!IsAlive(original) || !runtime) {
        Debug::LogError("The object to instantiate is none");
        return nullptr;
    }
    std::vector<Object*> externals;
    JsonWriteOptions out;
    out.externals = &externals;
    out.exactFloats = true;
    nlohmann::json document = SceneFile::Write({original}, out, &written);
    // Named before it is built, so its hooks see the copy's name.
    document["objects"][0]["name"] = original->GetName() + "(Clone)";

    SceneFile::BuildOptions options;
    options.where = "Instantiate " + original->GetName();
    options.parent = parent;
    options.scene = parent ? nullptr : runtime->Scenes().ActiveOrDefault();
    options.externals = &externals;
    options.ids = &built;
    std::vector<SceneObject*> roots = SceneFile::Build(document, options);
    return roots.empty() ? nullptr : roots.front();
}

}  // namespace

SceneObject* Instantiate(const SceneObject* original, Transform* parent) {
    std::unordered_map<const Object*, int64_t> written;
    std::unordered_map<int64_t, Object*> built;
    return Copy(original, parent, written, built);
}

Component* InstantiateComponent(const Component* original, Transform* parent) {
    if (!IsAlive(original) || !original->GetSceneObject()) {
        Debug::LogError("The object to instantiate is none");
        return nullptr;
    }
    std::unordered_map<const Object*, int64_t> written;
    std::unordered_map<int64_t, Object*> built;
    if (!Copy(original->GetSceneObject(), parent, written, built)) return nullptr;
    auto id = written.find(original);
    auto copy = id == written.end() ? built.end() : built.find(id->second);
    return copy == built.end() ? nullptr : dynamic_cast<Component*>(copy->second);
}

}  // namespace engine
