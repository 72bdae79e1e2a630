#pragma once
#include <string>
#include <vector>

#include "app/data/ScenePath.h"
#include "engine/Routine.h"

namespace engine {
class FieldVisitor;
}

// A set of scenes loaded side by side, in load order: the common scenes of a location, the extra scenes
// of a level, the scenes of a cinematic. Joined with +, subtracted with -, and loaded in place of
// everything loaded with Load.
class Composition {
public:
    Composition() = default;
    explicit Composition(ScenePath scene) : scenePaths{std::move(scene)} {}
    explicit Composition(std::vector<ScenePath> scenes) : scenePaths(std::move(scenes)) {}

    void Describe(engine::FieldVisitor& visitor);

    int Count() const { return static_cast<int>(scenePaths.size()); }
    bool IsEmpty() const { return scenePaths.empty(); }
    // "Composition 2 scenes = {A, B}".
    std::string ToString() const;

    // Replaces every loaded scene by this composition's scenes: an empty holder scene named `levelName`
    // and the load count, the other scenes unloaded from the last to the first, then the composition's
    // scenes loaded with activation held back and activated in list order.
    engine::Routine Load(std::string levelName) const;

    // Loads each scene not loaded yet, additively, one after the other; loaded ones are left as they are.
    engine::Routine LoadAdditional() const;
    // Starts an additive load of every scene at once, without waiting.
    void LoadScenesAsynch() const;
    // Starts unloading every loaded scene of the list, without waiting.
    void UnloadScenesAsynch() const;
    // Inserts the loaded scene's path at `index` (clamped to the list).
    void AddSceneAtIndex(int index, const engine::Scene* scene);
    const Composition& Validate(const std::string& /*name*/) const { return *this; }

    // How many times Load has run in this run of the game; it names each load's holder scene.
    static int& loadCount();

    std::vector<ScenePath> scenePaths;
};

// The entries of `a` followed by those of `b`, duplicates kept.
Composition operator+(const Composition& a, const Composition& b);
// The entries of `a` in order, less every entry `b` contains.
Composition operator-(const Composition& a, const Composition& b);
