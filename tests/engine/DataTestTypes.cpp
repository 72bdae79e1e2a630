/*
 * Describes the fields of the test types to a visitor under fixed names, and logs the component's
 * hooks so that tests can see when they ran and what was loaded by then. Registration has to come
 * before data naming these types is read.
 */
#include "DataTestTypes.h"

#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"

namespace datatest {

void Inner::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("a", a);
    visitor.Field("v", v);
    visitor.Field("list", list);
}

void Settings::Describe(engine::FieldVisitor& visitor) {
    // The base describes its fields first, so a derived type adds to that list and does not
    // replace it.
    Asset::Describe(visitor);
    visitor.Field("speed", speed);
    visitor.Field("label", label);
    visitor.Field("other", other);
}

void LoopSettings::Describe(engine::FieldVisitor& visitor) {
    Settings::Describe(visitor);
    visitor.Field("probe", probe);
}

// The two "seen" fields are left out here: they are results of OnCreated, not data to read or
// write.
void Probe::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("count", count);
    v.Field("flag", flag);
    v.Field("big", big);
    v.Field("mask", mask);
    v.Field("precise", precise);
    v.Field("ratio", ratio);
    v.Field("text", text);
    v.Field("mode", mode);
    v.Field("color", color);
    v.Field("turn", turn);
    v.Field("size", size);
    v.Field("target", target);
    v.Field("targetTransform", targetTransform);
    v.Field("peer", peer);
    v.Field("settings", settings);
    v.Field("inner", inner);
    v.Field("inners", inners);
    v.Field("objects", objects);
    v.Field("switches", switches);
}

// Copies the values as they stand at this moment. A seenCount still at -1 means the hook has not
// run.
void Probe::OnCreated() {
    seenCount = count;
    seenTarget = target.Get();
    Journal().push_back(GetSceneObject()->GetName() + ".OnCreated");
}

void Probe::OnEnabled() {
    Journal().push_back(GetSceneObject()->GetName() + ".OnEnabled");
}

// One list is shared by the whole process and nothing here empties it, so entries from an earlier
// test remain until a caller clears them.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void RegisterDataTestTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    engine::RegisterEngineTypes(registry);
    registry.Register<Settings>();
    registry.Register<LoopSettings>();
    registry.Register<Probe>();
}

std::filesystem::path FixtureDir() {
    // The ".." is folded away in the text alone, without looking at the disk:
    // "x/data/../engine/fixtures" becomes "x/engine/fixtures".
    return (std::filesystem::path(TEST_FIXTURE_DIR) / ".." / "engine" / "fixtures").lexically_normal();
}

}  // namespace datatest
