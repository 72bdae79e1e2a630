#pragma once
// Types with every kind of field, for the data layer's tests.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Transform.h"
#include "engine/TypeInfo.h"

namespace datatest {

enum class Mode { Idle, Walk, Run };

struct Inner {
    int a = 0;
    glm::vec3 v{0.0f};
    std::vector<int> list;
    void Describe(engine::FieldVisitor& v);
};

class Settings : public engine::Asset {
public:
    ENGINE_TYPE_NAMED(Settings, engine::Asset, "DataSettings")
    void Describe(engine::FieldVisitor& v) override;
    float speed = 1.0f;
    std::string label = "default";
    engine::Ref<Settings> other;
};

class Probe;

// A settings asset that names a component of an object template.
class LoopSettings : public Settings {
public:
    ENGINE_TYPE_NAMED(LoopSettings, Settings, "DataLoopSettings")
    void Describe(engine::FieldVisitor& v) override;
    Probe* probe = nullptr;
};

// Records what its fields held when OnCreated ran, and every hook in `Journal()`.
class Probe : public engine::Component {
public:
    ENGINE_TYPE_NAMED(Probe, engine::Component, "DataProbe")
    void Describe(engine::FieldVisitor& v) override;
    void OnCreated() override;
    void OnEnabled() override;

    int count = 1;
    bool flag = false;
    int64_t big = 0;
    uint32_t mask = 0;
    double precise = 0.0;
    float ratio = 0.0f;
    std::string text;
    Mode mode = Mode::Idle;
    engine::Color color = engine::Color::white;
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec2 size{0.0f};
    engine::Ref<engine::SceneObject> target;
    engine::Transform* targetTransform = nullptr;
    Probe* peer = nullptr;
    engine::Ref<Settings> settings;
    Inner inner;
    std::vector<Inner> inners;
    std::vector<engine::Ref<engine::SceneObject>> objects;
    std::vector<bool> switches;

    int seenCount = -1;
    engine::SceneObject* seenTarget = nullptr;
};

std::vector<std::string>& Journal();
// Registers the types above in the global registry (with the engine's).
void RegisterDataTestTypes();
// tests/engine/fixtures: a small content folder.
std::filesystem::path FixtureDir();

}  // namespace datatest
