/*
 * Builds small object trees in a live runtime and checks the helpers that search, name, reset,
 * switch, destroy and extend scene objects. Some helpers exist for both transforms and scene
 * objects and differ in detail, such as the leading slash of a path or the moment children are
 * destroyed. Marker components report destruction into a shared list, so the tests can check the
 * order as well as the result. Ticker does the same for routines by recording each frame in which
 * one ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "framework/TransformExtensions.h"

using engine::Ref;
using engine::Routine;
using engine::RoutineHandle;
using engine::SceneObject;
using engine::Transform;
using KTN::SceneObjectExtensions;
using KTN::TransformExtensions;

namespace {

// Kept at file scope because OnDestroyed has no way to reach the fixture. Names are in the order
// of destruction.
std::vector<std::string> destroyed;

// Put on every object built by Make; its callback reads the owner's name while that object can
// still be reached.
class Marker : public engine::Component {
public:
    void OnDestroyed() override { destroyed.push_back(GetSceneObject()->GetName()); }
};

class Ticker : public engine::Component {
public:
    std::vector<std::string> ticks;
    RoutineHandle routine;
    // Never ends by itself, so the list grows until the routine is stopped. The first label is
    // recorded when the routine starts, before any frame is stepped, and then one more per frame.
    Routine Tick(std::string label) {
        for (;;) {
            ticks.push_back(label);
            co_await engine::WaitForNextFrame{};
        }
    }
};

class TransformExtensionsTest : public ::testing::Test {
protected:
    // The list outlives each test, so names from an earlier one have to be dropped first.
    void SetUp() override { destroyed.clear(); }
    // Without a parent the object becomes a root of the scene.
    SceneObject* Make(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, parent ? parent->GetTransform() : nullptr);
        o->AddComponent<Marker>();
        return o;
    }
    engine::Runtime runtime;
    static constexpr float kFrame = 0.02f;
};

}  // namespace

TEST_F(TransformExtensionsTest, HierarchyPathFromTheRootDown) {
    SceneObject* a = Make("A");
    SceneObject* b = Make("B", a);
    SceneObject* c = Make("C", b);
    EXPECT_EQ(TransformExtensions::HierarchyPath(b->GetTransform(), false), "A/B");
    // The flag adds only the leading slash. The scene object and component overloads below take no
    // flag and give the form with the slash.
    EXPECT_EQ(TransformExtensions::HierarchyPath(b->GetTransform(), true), "/A/B");
    EXPECT_EQ(TransformExtensions::HierarchyPath(a->GetTransform(), false), "A");
    EXPECT_EQ(TransformExtensions::HierarchyPath(nullptr, true), "");
    EXPECT_EQ(SceneObjectExtensions::HierarchyPath(c), "/A/B/C");
    EXPECT_EQ(SceneObjectExtensions::HierarchyPath(c->GetComponent<Marker>()), "/A/B/C");
    EXPECT_EQ(SceneObjectExtensions::HierarchyPath(static_cast<const SceneObject*>(nullptr)), "");
}

TEST_F(TransformExtensionsTest, FindRecursiveSearchesTheLaterChildFirst) {
    SceneObject* root = Make("Root");
    SceneObject* first = Make("First", root);
    SceneObject* second = Make("Second", root);
    Make("X", first);
    // This X lies one level deeper than the one under First, but its branch is the later child of
    // the root. Finding it shows that the search goes down a whole branch, last child first,
    // rather than level by level.
    SceneObject* deepX = Make("X", Make("Deep", second));
    EXPECT_EQ(TransformExtensions::FindRecursive(root->GetTransform(), "X"), deepX->GetTransform());
    // The starting transform is itself a candidate.
    EXPECT_EQ(TransformExtensions::FindRecursive(root->GetTransform(), "Root"), root->GetTransform());
    EXPECT_EQ(TransformExtensions::FindRecursive(root->GetTransform(), "Y"), nullptr);
}

TEST_F(TransformExtensionsTest, FindInSceneTakesRootsInOrder) {
    SceneObject* r1 = Make("R1");
    // X is two levels down in R1 but directly below R2. Getting this one shows that the first root
    // is searched to the bottom before the second is looked at.
    SceneObject* x1 = Make("X", Make("Holder", r1));
    SceneObject* r2 = Make("R2");
    Make("X", r2);
    r1->SetActive(false);  // inactive objects are found too
    engine::Scene* scene = r1->GetScene();
    EXPECT_EQ(SceneObjectExtensions::Find(scene, "X"), x1);
    EXPECT_EQ(SceneObjectExtensions::Find(scene, "R2"), r2);
    EXPECT_EQ(SceneObjectExtensions::Find(scene, "Nobody"), nullptr);
}

TEST_F(TransformExtensionsTest, ResetAndSetChildrenActive) {
    SceneObject* parent = Make("P");
    SceneObject* a = Make("A", parent);
    SceneObject* b = Make("B", parent);
    SceneObject* grandchild = Make("G", a);
    Transform* t = a->GetTransform();
    t->localPosition = {1, 2, 3};
    t->localScale = {2, 2, 2};
    // All three local parts are moved off their defaults, so a part that Reset missed would show.
    t->localRotation = glm::angleAxis(1.0f, glm::vec3(0, 1, 0));
    TransformExtensions::Reset(t);
    EXPECT_EQ(t->localPosition, glm::vec3(0));
    EXPECT_EQ(t->localScale, glm::vec3(1));
    EXPECT_EQ(t->localRotation, glm::quat(1, 0, 0, 0));

    // Only the direct children's own flags change. G keeps its own flag and is hidden merely
    // because its parent A is off, so switching A on again is enough to show it.
    SceneObjectExtensions::SetChildrenActive(parent, false);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_TRUE(grandchild->ActiveSelf());
    EXPECT_TRUE(parent->ActiveSelf());
    TransformExtensions::SetChildrenActive(parent->GetTransform(), true);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_TRUE(grandchild->ActiveInHierarchy());
}

TEST_F(TransformExtensionsTest, DestroyAllChildrenOfATransformWaitsForTheFrameEnd) {
    SceneObject* parent = Make("P");
    Ref<SceneObject> a(Make("A", parent)), b(Make("B", parent));
    TransformExtensions::DestroyAllChildren(parent->GetTransform());
    // Ref turns false once its object is destroyed, so both being true here means the call has
    // only queued the work.
    EXPECT_TRUE(a && b);
    runtime.Step(kFrame);
    // False only if both objects are gone, since either one alive would make the condition true.
    EXPECT_FALSE(a || b);
    // Children are destroyed from the last to the first.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(parent->GetTransform()->ChildCount(), 0);
}

TEST_F(TransformExtensionsTest, DestroyAllChildrenOfASceneObjectIsImmediate) {
    SceneObject* parent = Make("P");
    Ref<SceneObject> a(Make("A", parent)), b(Make("B", parent)), c(Make("C", parent));
    Make("AA", a.Get());
    SceneObjectExtensions::DestroyAllChildren(parent);
    EXPECT_FALSE(a || b || c);
    // Last child first again, and an object reports before its own children: A comes before AA.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"C", "B", "A", "AA"}));
    EXPECT_EQ(parent->GetTransform()->ChildCount(), 0);
    EXPECT_TRUE(engine::IsAlive(parent));
}

TEST_F(TransformExtensionsTest, IsInLayerMaskTestsTheLayersBit) {
    SceneObject* o = Make("O");
    struct Case {
        int layer, mask;
        bool in;
    };
    // Layer n is in the mask when bit n is set, so layer 5 needs 1 << 5, which is 32. Layer 31 is
    // the sign bit: its mask is a negative int, so a test for a result greater than 0 would miss
    // it.
    for (Case c : {Case{0, 1, true},
                   {0, 2, false},
                   {5, 1 << 5, true},
                   {5, ~(1 << 5), false},
                   {31, int(0x80000000u), true},
                   {3, -1, true},
                   {3, 0, false}}) {
        o->layer = c.layer;
        EXPECT_EQ(SceneObjectExtensions::IsInLayerMask(o, c.mask), c.in) << c.layer << " " << c.mask;
    }
}

TEST_F(TransformExtensionsTest, EnsureExistsAddsOnlyWhenMissing) {
    SceneObject* o = SceneObject::Create("O");
    Ticker* added = SceneObjectExtensions::EnsureExists<Ticker>(o);
    ASSERT_NE(added, nullptr);
    // The same pointer and a single component show that the second call found the first one
    // instead of adding another.
    EXPECT_EQ(SceneObjectExtensions::EnsureExists<Ticker>(o), added);
    EXPECT_EQ(o->GetComponents<Ticker>().size(), 1u);
}

TEST_F(TransformExtensionsTest, StopAndStartRoutineReplacesTheHeldRoutine) {
    auto* t = SceneObject::Create("O")->AddComponent<Ticker>();
    // The helper writes the new handle into t->routine, so the component holds the routine that
    // the next call will stop.
    SceneObjectExtensions::StopAndStartRoutine(t, t->routine, t->Tick("a"));
    runtime.Step(kFrame);
    // Copied because the next call overwrites t->routine, and the old routine could then no longer
    // be asked whether it runs.
    RoutineHandle first = t->routine;
    SceneObjectExtensions::StopAndStartRoutine(t, t->routine, t->Tick("b"));
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(t->routine.IsRunning());
    runtime.Step(kFrame);
    // Each label appears once at its start and once for the step after it. A third "a" would mean
    // the replaced routine was still running.
    EXPECT_EQ(t->ticks, (std::vector<std::string>{"a", "a", "b", "b"}));

    SceneObjectExtensions::DestroyRoutine(t, t->routine);
    // The handle is cleared as well as the routine stopped, which is what makes the second
    // DestroyRoutine below harmless.
    EXPECT_FALSE(t->routine);
    runtime.Step(kFrame);
    EXPECT_EQ(t->ticks.size(), 4u);
    SceneObjectExtensions::DestroyRoutine(t, t->routine);  // nothing held: no effect
    SceneObjectExtensions::StopAndStartRoutine(t, t->routine, t->Tick("c"));
    EXPECT_EQ(t->ticks.back(), "c");
}

TEST_F(TransformExtensionsTest, GetMainCanvasIsTheOutermostCanvasUpTheElementChain) {
    // Makes an interface element: an object with a RectTransform, optionally below a parent.
    auto element = [](const char* name, SceneObject* parent) {
        SceneObject* o = SceneObject::Create(name, parent ? parent->GetTransform() : nullptr);
        return o->AddComponent<engine::RectTransform>();
    };
    engine::RectTransform* root = element("Root", nullptr);
    auto* rootCanvas = root->GetSceneObject()->AddComponent<engine::Canvas>();
    engine::RectTransform* panel = element("Panel", root->GetSceneObject());
    panel->GetSceneObject()->AddComponent<engine::Canvas>();  // nested: not the main one
    engine::RectTransform* button = element("Button", panel->GetSceneObject());
    // The nearest canvas above the button is the panel's, yet the walk goes on and keeps the last
    // one it meets.
    EXPECT_EQ(TransformExtensions::GetMainCanvas(button), rootCanvas);
    EXPECT_EQ(TransformExtensions::GetMainCanvas(panel), rootCanvas);
    EXPECT_EQ(TransformExtensions::GetMainCanvas(root), rootCanvas);

    // A parent that is no interface element ends the chain.
    SceneObject* plain = SceneObject::Create("Plain", panel->GetTransform());
    // The chain is Badge, Plain, Panel, Root. Plain has no RectTransform, so the walk stops there
    // and never reaches the two canvases above it.
    engine::RectTransform* badge = element("Badge", plain);
    EXPECT_EQ(TransformExtensions::GetMainCanvas(badge), nullptr);
    auto* badgeCanvas = badge->GetSceneObject()->AddComponent<engine::Canvas>();
    // The element's own canvas counts, even when the chain ends right above it.
    EXPECT_EQ(TransformExtensions::GetMainCanvas(badge), badgeCanvas);
    EXPECT_EQ(TransformExtensions::GetMainCanvas(nullptr), nullptr);
}
