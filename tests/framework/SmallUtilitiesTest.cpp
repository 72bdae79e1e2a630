#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Runtime.h"
#include "framework/FallbackComponent.h"
#include "framework/FolderContent.h"
#include "framework/ForEach.h"

using engine::SceneObject;

namespace {

constexpr float kFrame = 0.02f;

class SmallUtilitiesTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
};

struct Marker : engine::Component {
    std::string label;
};
struct SpecialMarker : Marker {};
struct MarkerAsset : engine::Asset {};

TEST_F(SmallUtilitiesTest, ForEachVisitsInactiveObjectsAndAssetsLastFirst) {
    SceneObject::Create("A")->AddComponent<Marker>()->label = "a";
    SceneObject* hidden = SceneObject::Create("B");
    hidden->SetActive(false);
    hidden->AddComponent<SpecialMarker>()->label = "b";
    runtime.GetResources().Add("Markers/One", std::make_unique<MarkerAsset>());

    std::vector<std::string> visited;
    auto each = KTN::ForEach<Marker>::Do([&](Marker* m) { visited.push_back(m->label); });
    EXPECT_EQ(visited, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(each.array.size(), 2u);

    int assets = 0;
    KTN::ForEach<MarkerAsset>::Do([&](MarkerAsset*) { ++assets; });
    EXPECT_EQ(assets, 1);

    visited.clear();
    KTN::ForEach<>::DoOnType(typeid(Marker),
                             [&](engine::Object* o) { visited.push_back(static_cast<Marker*>(o)->label); });
    EXPECT_EQ(visited, (std::vector<std::string>{"a"}));
}

TEST_F(SmallUtilitiesTest, FolderContentLoadsByIndex) {
    auto* first = runtime.GetResources().Add("Stickers/First", std::make_unique<MarkerAsset>());
    KTN::FolderContent folder{{"First", "Missing"}, "Stickers"};
    EXPECT_EQ(folder.Count(), 2);
    EXPECT_EQ(folder.Load<MarkerAsset>(0), first);
    EXPECT_EQ(folder.Load<MarkerAsset>(1), nullptr);
    EXPECT_THROW(folder.Load<MarkerAsset>(2), std::out_of_range);
    EXPECT_EQ(KTN::FolderContent{}.Count(), 0);
}

TEST_F(SmallUtilitiesTest, FallbackComponentRunsOnlyWhileItsTypeIsAlone) {
    SceneObject* holder = SceneObject::Create("Fallback");
    auto* managed = holder->AddComponent<Marker>();
    holder->AddComponent<KTN::FallbackComponent>()->componentsToManage = {managed, nullptr};
    runtime.Step(kFrame);
    EXPECT_TRUE(managed->IsEnabled());

    SceneObject* other = SceneObject::Create("Real");
    other->AddComponent<Marker>();
    runtime.Step(kFrame);
    EXPECT_FALSE(managed->IsEnabled());

    engine::Destroy(other);
    runtime.Step(kFrame);  // destroyed at the end of this frame
    EXPECT_FALSE(managed->IsEnabled());
    runtime.Step(kFrame);
    EXPECT_TRUE(managed->IsEnabled());
}

}  // namespace
