/*
 * Checks how Instantiate copies a scene object with its components and children: which references
 * are redirected into the copy, which stay as they are, and when the copy's hooks run. The tests
 * build an original, loaded as a template or assembled live, copy it, and compare the two. Probe's
 * hook calls end up in the shared Journal, so a test with live originals clears it before the copy
 * whose hooks it checks. The last tests cover calls that give null and a description that differs
 * between writing and reading.
 */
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

// gtest builds a new fixture, and so a new runtime, for each test, but the Journal is reached
// through a free function and must be emptied by hand.
class InstantiateTest : public ::testing::Test {
protected:
    void SetUp() override {
        datatest::RegisterDataTestTypes();
        Journal().clear();
        // Created before a test makes anything, so that copies have a scene to land in.
        scene = runtime.Scenes().CreateScene("Level");
    }
    Runtime runtime{datatest::FixtureDir()};
    Scene* scene = nullptr;
};

TEST_F(InstantiateTest, TemplateIsHiddenAndItsCopyPointsAtItself) {
    auto* original = runtime.GetResources().Load<SceneObject>("Templates/Customer");
    ASSERT_NE(original, nullptr);
    // A second load gives the same object, not a fresh one.
    EXPECT_EQ(runtime.GetResources().Load<SceneObject>("Templates/Customer"), original);
    EXPECT_TRUE(original->IsTemplate());
    // Loading a template runs no hooks and puts nothing in the scene: the search and the root list
    // see none of it.
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(runtime.FindObjectsOfType<Probe>(true).empty());
    EXPECT_TRUE(scene->RootObjects().empty());

    SceneObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    // Only the root is renamed; the child is still called Hand, as the Journal shows.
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
    // References inside the copied tree are redirected both ways: the root's probe points at the
    // copied hand, and the hand's probe back at the copied root.
    EXPECT_EQ(probe->target.Get(), hand);
    EXPECT_EQ(probe->targetTransform, hand->GetTransform());
    EXPECT_EQ(probe->peer, handProbe);
    EXPECT_EQ(handProbe->target.Get(), copy);
    EXPECT_EQ(handProbe->peer, probe);
    // The settings are a loaded resource outside the tree, so the copy shares them instead of
    // getting its own.
    EXPECT_EQ(probe->settings.Get(), runtime.GetResources().Load<Settings>("Parameters/DataSettings"));
    EXPECT_EQ(copy->GetTransform()->localPosition.x, 0.1f);
    // The template is untouched.
    EXPECT_EQ(original->GetComponent<Probe>()->target.Get(), original->ChildObjects()[0]);
    // The copy's root and hand give two; the template's probes stay out of the search.
    EXPECT_EQ(runtime.FindObjectsOfType<Probe>(true).size(), 2u);
}

TEST_F(InstantiateTest, LiveCopyKeepsOutsideReferencesAndGoesUnderItsParent) {
    SceneObject* outside = SceneObject::Create("Outside");
    SceneObject* holder = SceneObject::Create("Holder");
    SceneObject* original = SceneObject::Create("Original");
    auto* probe = original->AddComponent<Probe>();
    probe->target = outside;
    // A reference to itself must become the copied probe, while target keeps pointing outside.
    probe->peer = probe;
    // Neither this sum nor a third is exact in binary, so the exact comparisons below would show
    // any rounding on the way.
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
    // Drops what earlier objects wrote, so that an empty Journal below speaks for this copy alone.
    Journal().clear();
    // Passing a component copies the whole object that carries it and returns the matching
    // component of the copy.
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

TEST_F(InstantiateTest, CopyKeepsEveryKindOfFieldAndHowItsPartsWereSwitched) {
    SceneObject* original = SceneObject::Create("Original");
    original->layer = 3;
    original->tag = "Player";
    SceneObject* child = SceneObject::Create("Child", original->GetTransform());
    child->SetActive(false);
    child->GetTransform()->localRotation = glm::quat(0.5f, 0.5f, 0.5f, 0.5f);
    auto* probe = original->AddComponent<Probe>();
    probe->flag = true;
    // Needs more than 32 bits, so a copy that went through a 32-bit integer would lose it.
    probe->big = int64_t{1} << 40;
    probe->mask = 0xF00Du;
    probe->precise = 1.0 / 3.0;
    probe->text = "a text long enough not to fit in place";
    probe->mode = datatest::Mode::Run;
    probe->color = Color{0.1f, 0.2f, 0.3f, 0.4f};
    probe->turn = glm::quat(0.0f, 1.0f, 0.0f, 0.0f);
    probe->size = glm::vec2(7.0f, 8.0f);
    probe->inner = {4, glm::vec3(1, 2, 3), {5, 6}};
    probe->inners = {{1, glm::vec3(0), {}}, {2, glm::vec3(9), {7, 8, 9}}};
    // One entry inside the tree, one null and the root itself: the copy must hold its own child,
    // null and its own root, in that order.
    probe->objects = {child, nullptr, original};
    // vector<bool> packs its elements and hands out proxies, so code that takes a bool reference
    // to each element cannot handle it.
    probe->switches = {true, false, true};
    probe->peer = child->AddComponent<Probe>();
    auto* off = original->AddComponent<Probe>();
    // Disabled before the copy, to see that the switch travels with the component and holds back
    // only OnEnabled.
    off->SetEnabled(false);
    Journal().clear();

    SceneObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    // The disabled component is created, not enabled; the inactive child gets no hooks.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Original(Clone).OnCreated", "Original(Clone).OnEnabled",
                                                   "Original(Clone).OnCreated"}));
    EXPECT_EQ(copy->layer, 3);
    EXPECT_EQ(copy->tag, "Player");
    ASSERT_EQ(copy->ChildObjects().size(), 1u);
    SceneObject* copiedChild = copy->ChildObjects()[0];
    EXPECT_FALSE(copiedChild->ActiveSelf());
    EXPECT_EQ(copiedChild->GetName(), "Child");
    EXPECT_EQ(copiedChild->GetTransform()->localRotation, child->GetTransform()->localRotation);
    // Components keep their order, so index 0 is the copy of probe and index 1 the copy of off.
    std::vector<Probe*> probes = copy->GetComponents<Probe>();
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_TRUE(probes[0]->IsEnabled());
    EXPECT_FALSE(probes[1]->IsEnabled());
    const Probe& c = *probes[0];
    EXPECT_EQ(c.flag, true);
    EXPECT_EQ(c.big, probe->big);
    EXPECT_EQ(c.mask, probe->mask);
    EXPECT_EQ(c.precise, probe->precise);
    EXPECT_EQ(c.text, probe->text);
    EXPECT_EQ(c.mode, datatest::Mode::Run);
    EXPECT_EQ(c.color.b, 0.3f);
    EXPECT_EQ(c.turn, probe->turn);
    EXPECT_EQ(c.size, probe->size);
    EXPECT_EQ(c.inner.list, (std::vector<int>{5, 6}));
    EXPECT_EQ(c.inner.v, glm::vec3(1, 2, 3));
    ASSERT_EQ(c.inners.size(), 2u);
    EXPECT_EQ(c.inners[1].list, (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(c.objects, (std::vector<Ref<SceneObject>>{copiedChild, nullptr, copy}));
    EXPECT_EQ(c.switches, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(c.peer, copiedChild->GetComponent<Probe>());
    // The original keeps its own.
    EXPECT_EQ(probe->text, "a text long enough not to fit in place");
    EXPECT_EQ(probe->peer, child->GetComponent<Probe>());
}

TEST_F(InstantiateTest, CopyDestroyedByItsOwnHookGivesNone) {
    struct SelfDestroying : Component {
        void OnCreated() override {
            // The name check spares the original, Doomed, and destroys only Doomed(Clone), while
            // Instantiate is still running.
            if (GetSceneObject()->GetName().ends_with("(Clone)")) DestroyImmediate(GetSceneObject());
        }
    };
    SceneObject* original = SceneObject::Create("Doomed");
    auto* component = original->AddComponent<SelfDestroying>();
    // The result is null and not a pointer to the destroyed copy, whether an object or a component
    // was passed.
    EXPECT_EQ(Instantiate(original), nullptr);
    EXPECT_EQ(Instantiate(component), nullptr);
    EXPECT_TRUE(IsAlive(component));
}

TEST_F(InstantiateTest, DescriptionThatReadsOtherwiseIsReported) {
    // Walks a field only when written: the copy cannot follow its original's fields.
    struct Uneven : Component {
        std::string note = "written";
        int count = 1;
        void Describe(FieldVisitor& v) override {
            Component::Describe(v);
            // Writing gives note and then count, but reading asks for count first, where the
            // written data has note.
            if (!v.IsReading()) v.Field("note", note);
            v.Field("count", count);
        }
    };
    LogCapture log;
    SceneObject* original = SceneObject::Create("Uneven");
    original->AddComponent<Uneven>()->count = 5;
    SceneObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    // The copy is still returned, but its count keeps the initial 1 instead of the original's 5,
    // and the mismatch is logged once.
    EXPECT_EQ(copy->GetComponent<Uneven>()->count, 1);
    EXPECT_EQ(log.Count(LogType::Error, "described differently when read"), 1);
}

TEST_F(InstantiateTest, NothingToCopyGivesNone) {
    LogCapture log;
    EXPECT_EQ(Instantiate(static_cast<SceneObject*>(nullptr)), nullptr);
    EXPECT_EQ(Instantiate(static_cast<Probe*>(nullptr)), nullptr);
    // One error for each of the two calls.
    EXPECT_EQ(log.Count(LogType::Error, "The object to instantiate is none"), 2);
}

}  // namespace
