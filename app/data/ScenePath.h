#pragma once
#include <memory>
#include <string>

#include "engine/SceneManager.h"

namespace engine {
class FieldVisitor;
}

// A scene named by its path in the content folder, as the engine's scene loader takes it.
struct ScenePath {
    std::string path;

    void Describe(engine::FieldVisitor& visitor);
    // The engine's asynchronous load of the scene in the given mode.
    std::shared_ptr<engine::AsyncOperation> Load(engine::LoadSceneMode mode) const;
    const std::string& ToString() const { return path; }
    // Paths compared ordinally, case-sensitive.
    bool Equals(const ScenePath& other) const { return path == other.path; }
    // False for none; true for the same record or an equal path.
    bool Equals(const ScenePath* other) const {
        return other != nullptr && (other == this || Equals(*other));
    }
    bool operator==(const ScenePath& other) const { return Equals(other); }
    // The path's hash times 397.
    int GetHashCode() const;
    // False for a missing scene path or an empty path; else whether a scene with that path is loaded.
    static bool IsSceneLoaded(const ScenePath* scenePath);
};
