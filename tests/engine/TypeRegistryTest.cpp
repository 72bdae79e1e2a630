#include <gtest/gtest.h>

#include "engine/Asset.h"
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
