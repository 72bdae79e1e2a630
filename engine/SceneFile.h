#pragma once
#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/JsonFields.h"

namespace engine {

class Scene;
class SceneObject;
class Transform;

// Scene and object-template files:
// {"objects":[{"id":1,"name":"Root","active":true,"layer":0,"tag":"Untagged","parent":0,
//   "components":[{"id":2,"type":"Transform","fields":{...}},{"id":3,"type":"MyComp","fields":{...}}]}]}
// Ids are local to the file; "parent" 0 is none; a component may say "enabled": false.
// Fields refer to objects and components of the same file by {"ref": id} and to assets by
// {"asset": "path"}. Bad data gives error lines and the rest loads.
class SceneFile {
public:
    // Fills a scene from its file: every object and component is made, every field and reference set,
    // then the objects are activated (hooks run). False, with an error line, when the file is missing
    // or malformed.
    static bool Populate(Scene& scene, const std::filesystem::path& file);

    struct BuildOptions {
        std::string where;                                // starts every error line (the file)
        Scene* scene = nullptr;                           // roots go into this scene...
        Transform* parent = nullptr;                      // ...or under this transform
        const std::vector<Object*>* externals = nullptr;  // in-memory copies: outside references
        Resources* resources = nullptr;
        std::unordered_map<int64_t, Object*>* ids = nullptr;  // receives the local ids
        // Called once every object and component exists, before any field is read (templates make
        // themselves known here, so that assets referring back to them resolve).
        std::function<void(const std::vector<SceneObject*>& roots)> made;
    };
    // Builds the objects of a parsed document as described for Populate; answers its root objects
    // (those still alive after their hooks), or false in `ok` when the document is not of this layout.
    static std::vector<SceneObject*> Build(const nlohmann::json& document, const BuildOptions& options,
                                           bool* ok = nullptr);

    // Writes objects with their descendants in the same layout. `refs` says how outside references
    // are written (its local ids are filled here); `ids` receives the ids given.
    static nlohmann::json Write(const std::vector<const SceneObject*>& roots, JsonWriteOptions refs = {},
                                std::unordered_map<const Object*, int64_t>* ids = nullptr);

private:
    // One build in its phases.
    class Builder;
    // For the build's phases: a link between two new, inactive objects of one file (no cycle walk, no
    // pose), and an inner object's own active flag while its root is still inactive.
    static void LinkLoaded(Transform* child, Transform* parent);
    static void SetActiveSelfLoaded(SceneObject* object, bool active);
};

}  // namespace engine
