/*
 * Types are registered, then looked up by name or by C++ type, created, and asked about their
 * bases, modules and descriptions. Some tests fill a registry of their own, while those that load
 * a scene or convert arguments use the global one, because those calls are given no registry.
 * Small asset and component types declared here stand for types defined outside the engine, and
 * the engine's types are registered before them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Asset.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/Runtime.h"
#include "engine/SceneFile.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TypeInfo.h"
#include "engine/TypeRegistry.h"

using namespace engine;

namespace {
// Adds nothing to its base but the type declaration, from which the registry takes its name and
// its base.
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
    // A fatal check, since the lines below dereference the pointer.
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<SpecialAsset*>(made.get()), nullptr);
    EXPECT_EQ(registry.NameOf(*made), "SpecialAsset");

    EXPECT_TRUE(registry.IsA("SpecialAsset", "Object"));
    EXPECT_TRUE(registry.IsA("Transform", "Component"));
    EXPECT_FALSE(registry.IsA("SpecialAsset", "Component"));
    // An unknown name gets a plain answer, false here and null from Create, rather than a failure.
    EXPECT_FALSE(registry.IsA("Nothing", "Object"));
    EXPECT_EQ(registry.Create("Nothing"), nullptr);
    // Abstract or holder types are known but not made.
    EXPECT_TRUE(registry.Has("Component"));
    // Null alone cannot tell an unknown type from one that cannot be made, which is why Has is
    // checked first.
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
// Not registered directly by any test here; it enters a registry only as the base of TipJar.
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
        // Each level describes its base first. Without this call the inherited "tips" field would
        // not be visited, and the scene below could not set it.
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
    // Ordered from the root down, so a type is each entry at or before its own place: TipJar (3)
    // is a Component (1), but not the other way round. Equal indices check that a type is itself.
    const char* chain[] = {"Object", "Component", "TipBase", "TipJar"};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            SCOPED_TRACE(std::string(chain[i]) + " is a " + chain[j]);
            EXPECT_EQ(registry.IsA(chain[i], chain[j]), i >= j);
        }
    EXPECT_FALSE(registry.IsA("TipJar", "Asset"));
    EXPECT_FALSE(registry.IsA("Asset", "TipBase"));

    Runtime runtime;
    // Has to exist before the build, whose warnings are counted below.
    LogCapture log;
    // The misspelled "tipChanse" stands between two good fields, so the field after it shows that
    // loading goes on past an unknown name.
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
    // Counted again without the field's name: a total of one proves that neither good field drew a
    // warning.
    EXPECT_EQ(log.Count(LogType::Warning, "is not a field"), 1);
}

TEST(TypeRegistry, DescribesModulesValueTypesAndPointers) {
    TypeRegistry registry;
    RegisterEngineTypes(registry);
    {
        // Types registered while this scope is open are filed under "Bar".
        TypeRegistry::ModuleScope module(registry, "Bar");
        registry.Register<TipJar>();
    }
    registry.Register<SpecialAsset>();  // the scope has closed: the game's module again
    EXPECT_EQ("Bar", registry.Description("TipJar")->module);
    EXPECT_EQ("Bar", registry.Description("TipBase")->module);  // registered on the way, in the open module
    // Already registered with the engine's types, so reaching it again as a base of TipJar does
    // not move it to "Bar".
    EXPECT_EQ("Engine", registry.Description("Component")->module);
    EXPECT_EQ("Game", registry.Description("SpecialAsset")->module);
    EXPECT_EQ((std::vector<std::string>{"Engine", "Bar", "Game"}), registry.Modules());
    // These compare addresses: a type has one description, shared by the base link, the lookup by
    // pointer type and the lookup by qualified C++ name.
    EXPECT_EQ(registry.Description("TipBase"), registry.Description("TipJar")->base);
    EXPECT_EQ(registry.Description("TipJar"), registry.Description(typeid(TipJar*)));
    EXPECT_EQ(registry.Description("TipJar"), registry.Description("(anonymous namespace)::TipJar"));
    struct Case {
        // Held by reference because std::type_info cannot be copied; typeid results last for the
        // whole program.
        const std::type_info& type;
        const char* name;
    };
    // A type without a reflected name, such as long double, gives an empty text.
    const Case cases[] = {{typeid(int), "Int32"},    {typeid(float), "Single"},
                          {typeid(bool), "Boolean"}, {typeid(std::string), "String"},
                          {typeid(void), "Void"},    {typeid(long double), ""}};
    for (const Case& c : cases) EXPECT_EQ(c.name, registry.ReflectedName(c.type));
}

TEST(TypeRegistry, ObjectPointerArgumentsConvertThroughTheRegistry) {
    TypeRegistry& registry = TypeRegistry::Global();
    RegisterEngineTypes(registry);
    registry.Register<TipJar>();
    TipJar jar;
    // std::any remembers the exact static type, so the cast makes it hold an Object* and hides the
    // fact that it points to a TipJar.
    const std::any asObject(static_cast<Object*>(&jar));
    const std::any asBase = ConvertArgument(asObject, typeid(TipBase*));
    // The pointer form of any_cast gives null on a mismatch, where the form on the next line would
    // throw. It matches only if the result holds exactly a TipBase*.
    ASSERT_NE(nullptr, std::any_cast<TipBase*>(&asBase));
    EXPECT_EQ(&jar, std::any_cast<TipBase*>(asBase));
    // A failed conversion is reported as an empty std::any.
    EXPECT_FALSE(ConvertArgument(asObject, typeid(Asset*)).has_value());    // not an asset
    EXPECT_FALSE(ConvertArgument(std::any(3), typeid(float)).has_value());  // values never convert
}
