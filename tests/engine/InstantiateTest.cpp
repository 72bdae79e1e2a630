#include <gtest/gtest.h>

#include "DataTestTypes.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

using namespace engine;
using datatest::Journal;
using datatest::Probe;
using datatest::Settings;

namespace {

class InstantiateTest : public ::testing::Test {
protected:
    void SetUp() override {
        datatest::RegisterDataTestTypes();
        Journal().clear();
        scene = runtime.Scenes().CreateScene("Level");
    }
    Runtime runtime{datatest::FixtureDir()};
    Scene* scene = nullptr;
};

TEST_F(InstantiateTest, TemplateIsHiddenAndItsCopyPointsAtItself) {
    auto* original = runtime.GetResources().Load<SceneObject>("Templates/Customer");
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(runtime.GetResources().Load<SceneObject>("Templates/Customer"), original);
    EXPECT_TRUE(original->IsTemplate());
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(runtime.FindObjectsOfType<Probe>(true).empty());
    EXPECT_TRUE(scene->RootObjects().empty());

    SceneObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "Customer(Clone)");
    EXPECT_EQ(copy->GetScene(), scene);
    EXPECT_FALSE(copy->IsTemplate());
    // Hooks ran inside the call, after the fields were set.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Customer(Clone).OnCreated", "Customer(Clone).OnEnabled",
                                                   "Hand.OnCreated", "Hand.OnEnabled"}));
    ASSERT_EQ(copy->ChildObjects().size(), 1u);
    SceneObject* hand = copy->ChildObjects()[0];
    auto* probe = copy->GetComponent<Probe>();
    auto* handProbe = hand->GetComponent<Probe>();
    EXPECT_EQ(probe->seenTarget, hand);
    EXPECT_EQ(probe->count, 5);
    EXPECT_EQ(probe->target.Get(), hand);
    EXPECT_EQ(probe->targetTransform, hand->GetTransform());
    EXPECT_EQ(probe->peer, handProbe);
    EXPECT_EQ(handProbe->target.Get(), copy);
    EXPECT_EQ(handProbe->peer, probe);
    EXPECT_EQ(probe->settings.Get(), runtime.GetResources().Load<Settings>("Parameters/DataSettings"));
    EXPECT_EQ(copy->GetTransform()->localPosition.x, 0.1f);
    // The template is untouched.
    EXPECT_EQ(original->GetComponent<Probe>()->target.Get(), original->ChildObjects()[0]);
    EXPECT_EQ(runtime.FindObjectsOfType<Probe>(true).size(), 2u);
}

TEST_F(InstantiateTest, LiveCopyKeepsOutsideReferencesAndGoesUnderItsParent) {
    SceneObject* outside = SceneObject::Create("Outside");
    SceneObject* holder = SceneObject::Create("Holder");
    SceneObject* original = SceneObject::Create("Original");
    auto* probe = original->AddComponent<Probe>();
    probe->target = outside;
    probe->peer = probe;
    probe->ratio = 0.1f + 0.2f;
    probe->count = 42;
    original->GetTransform()->localPosition = glm::vec3(1.0f / 3.0f, 2, 3);

    SceneObject* copy = Instantiate(original, holder->GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ParentObject(), holder);
    auto* copied = copy->GetComponent<Probe>();
    EXPECT_EQ(copied->target.Get(), outside);
    EXPECT_EQ(copied->peer, copied);
    EXPECT_EQ(copied->count, 42);
    EXPECT_EQ(copied->ratio, probe->ratio);
    EXPECT_EQ(copy->GetTransform()->localPosition, original->GetTransform()->localPosition);

    // Under an inactive parent the hooks wait for activation.
    SceneObject* closed = SceneObject::Create("Closed");
    closed->SetActive(false);
    Journal().clear();
    Probe* late = Instantiate(probe, closed->GetTransform());
    ASSERT_NE(late, nullptr);
    EXPECT_NE(late, probe);
    EXPECT_EQ(late->GetSceneObject()->ParentObject(), closed);
    EXPECT_EQ(late->count, 42);
    EXPECT_TRUE(Journal().empty());
    closed->SetActive(true);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"Original(Clone).OnCreated", "Original(Clone).OnEnabled"}));
}

TEST_F(InstantiateTest, NothingToCopyGivesNone) {
    LogCapture log;
    EXPECT_EQ(Instantiate(static_cast<SceneObject*>(nullptr)), nullptr);
    EXPECT_EQ(Instantiate(static_cast<Probe*>(nullptr)), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "The object to instantiate is none"), 2);
}

}  // namespace
