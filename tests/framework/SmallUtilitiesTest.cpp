#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Asset.h"
#include "engine/NavMeshPath.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/TypeInfo.h"
#include "engine/TypeRegistry.h"
#include "framework/AnimatorExtensions.h"
#include "framework/FallbackComponent.h"
#include "framework/FolderContent.h"
#include "framework/ForEach.h"
#include "framework/NavigationExtensions.h"

using engine::SceneObject;

namespace {

constexpr float kFrame = 0.02f;

class SmallUtilitiesTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
};

struct Marker : engine::Component {
    ENGINE_TYPE_NAMED(Marker, engine::Component, "SmallUtilitiesMarker")
    std::string label;
};
struct SpecialMarker : Marker {
    ENGINE_TYPE_NAMED(SpecialMarker, Marker, "SmallUtilitiesSpecialMarker")
};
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

TEST_F(SmallUtilitiesTest, FallbackComponentCountsSubtypesOfItsRegisteredType) {
    engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    registry.Register<Marker>();
    registry.Register<SpecialMarker>();
    SceneObject* holder = SceneObject::Create("Fallback");
    auto* managedBase = holder->AddComponent<Marker>();
    auto* managedSpecial = holder->AddComponent<SpecialMarker>();
    holder->AddComponent<KTN::FallbackComponent>()->componentsToManage = {managedBase, managedSpecial};
    runtime.Step(kFrame);
    // The managed special marker is a marker: the base entry sees another one; a base marker is no special
    // one.
    EXPECT_FALSE(managedBase->IsEnabled());
    EXPECT_TRUE(managedSpecial->IsEnabled());

    SceneObject* other = SceneObject::Create("Real");
    other->AddComponent<SpecialMarker>();
    runtime.Step(kFrame);
    EXPECT_FALSE(managedSpecial->IsEnabled());
    engine::DestroyImmediate(other);
    runtime.Step(kFrame);
    EXPECT_TRUE(managedSpecial->IsEnabled());
    EXPECT_FALSE(managedBase->IsEnabled());
}

TEST_F(SmallUtilitiesTest, HasPropertyLooksAtTheControllerParameters) {
    auto* animator = SceneObject::Create("Waiter")->AddComponent<engine::Animator>();
    EXPECT_FALSE(KTN::AnimatorExtensions::HasProperty(animator, "run"));
    EXPECT_FALSE(KTN::AnimatorExtensions::HasProperty(animator, 0));
    EXPECT_FALSE(KTN::AnimatorExtensions::HasProperty(nullptr, "run"));

    animator->runtimeAnimatorController = static_cast<engine::AnimatorController*>(
        runtime.GetResources().Add("Animation/Empty", std::make_unique<engine::AnimatorController>()));
    EXPECT_FALSE(KTN::AnimatorExtensions::HasProperty(animator, "run"));

    auto controller = std::make_unique<engine::AnimatorController>();
    controller->parameters = {{"run", engine::AnimatorControllerParameterType::Bool, 0.0f, 0, false}};
    animator->runtimeAnimatorController = static_cast<engine::AnimatorController*>(
        runtime.GetResources().Add("Animation/Waiter", std::move(controller)));
    EXPECT_TRUE(KTN::AnimatorExtensions::HasProperty(animator, "run"));
    EXPECT_TRUE(KTN::AnimatorExtensions::HasProperty(animator, engine::Animator::StringToHash("run")));
    EXPECT_FALSE(KTN::AnimatorExtensions::HasProperty(animator, "Run"));
}

TEST(NavigationExtensions, GetLengthWalksFromTheStartThroughEveryCorner) {
    const glm::vec3 start(1, 0, 1);
    struct Case {
        std::vector<glm::vec3> corners;
        float length;
    };
    const Case cases[] = {
        {{}, 0.0f},
        {{start}, 0.0f},
        {{start, {4, 0, 5}}, 5.0f},
        {{{1, 0, 4}, {1, 2, 4}, {1, 2, 0}}, 3.0f + 2.0f + 4.0f},
    };
    for (const Case& c : cases) {
        engine::NavMeshPath path;
        path.corners = c.corners;
        path.status = engine::NavMeshPathStatus::PathComplete;
        EXPECT_FLOAT_EQ(KTN::NavigationExtensions::GetLength(path, start), c.length) << c.corners.size();
    }
}

}  // namespace
