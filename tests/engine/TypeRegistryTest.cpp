#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Asset.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneFile.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TypeInfo.h"
#include "engine/TypeRegistry.h"

using namespace engine;

namespace {
class SpecialAsset : public Asset {
public:
    ENGINE_TYPE(SpecialAsset, Asset)
};
}  // namespace

TEST(TypeRegistry, CreatesByNameAndFollowsBases) {
    TypeRegistry registry;
    RegisterEngineTypes(registry);
    registry.Register<SpecialAsset>();

    auto made = registry.Create("SpecialAsset");
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<SpecialAsset*>(made.get()), nullptr);
    EXPECT_EQ(registry.NameOf(*made), "SpecialAsset");

    EXPECT_TRUE(registry.IsA("SpecialAsset", "Object"));
    EXPECT_TRUE(registry.IsA("Transform", "Component"));
    EXPECT_FALSE(registry.IsA("SpecialAsset", "Component"));
    EXPECT_FALSE(registry.IsA("Nothing", "Object"));
    EXPECT_EQ(registry.Create("Nothing"), nullptr);
    // Abstract or holder types are known but not made.
    EXPECT_TRUE(registry.Has("Component"));
    EXPECT_EQ(registry.Create("Component"), nullptr);
}

TEST(TypeRegistry, RegisteringTwiceIsHarmless) {
    TypeRegistry registry;
    RegisterEngineTypes(registry);
    RegisterEngineTypes(registry);
    EXPECT_EQ(registry.BaseOf("Transform"), "Component");
    EXPECT_EQ(registry.NameOf(typeid(Transform)), "Transform");
}

namespace {
class TipBase : public Component {
public:
    ENGINE_TYPE(TipBase, Component)
    int tips = 0;
    void Describe(FieldVisitor& v) override {
        Component::Describe(v);
        v.Field("tips", tips);
    }
};
class TipJar : public TipBase {
public:
    ENGINE_TYPE(TipJar, TipBase)
    float tipChance = 0.0f;
    void Describe(FieldVisitor& v) override {
        TipBase::Describe(v);
        v.Field("tipChance", tipChance);
    }
};
}  // namespace

TEST(TypeRegistry, OneRegistrationOfADerivedTypeBringsItsChainAndLoadsFromAScene) {
    TypeRegistry& registry = TypeRegistry::Global();
    RegisterEngineTypes(registry);
    registry.Register<TipJar>();

    EXPECT_EQ(registry.BaseOf("TipJar"), "TipBase");
    EXPECT_EQ(registry.BaseOf("TipBase"), "Component");
    const char* chain[] = {"Object", "Component", "TipBase", "TipJar"};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            SCOPED_TRACE(std::string(chain[i]) + " is a " + chain[j]);
            EXPECT_EQ(registry.IsA(chain[i], chain[j]), i >= j);
        }
    EXPECT_FALSE(registry.IsA("TipJar", "Asset"));
    EXPECT_FALSE(registry.IsA("Asset", "TipBase"));

    Runtime runtime;
    LogCapture log;
    auto document = nlohmann::json::parse(R"({"objects": [{"id": 1, "name": "Bar", "components": [
        {"id": 2, "type": "TipJar", "fields": {"tips": 3, "tipChanse": 0.5, "tipChance": 0.25}}]}]})");
    SceneFile::BuildOptions options;
    options.where = "Scenes/Bar";
    auto roots = SceneFile::Build(document, options);
    ASSERT_EQ(roots.size(), 1u);
    auto* jar = roots[0]->GetComponent<TipJar>();
    ASSERT_NE(jar, nullptr);
    EXPECT_EQ(jar->tips, 3);
    EXPECT_EQ(jar->tipChance, 0.25f);
    EXPECT_EQ(log.Count(LogType::Warning, "'tipChanse' is not a field of TipJar"), 1);
    EXPECT_EQ(log.Count(LogType::Warning, "is not a field"), 1);
}
