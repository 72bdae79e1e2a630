#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/TypeInfo.h"

using namespace engine;

namespace {

class Lamp : public Component {
public:
    ENGINE_TYPE(Lamp, Component)
};
// A type between that declares nothing of its own: its family is Lamp's, and a search for it still finds
// only its own kind and those under it.
class Dimmable : public Lamp {};
class DeskLamp : public Dimmable {
public:
    ENGINE_TYPE(DeskLamp, Dimmable)
};
class StreetLamp final : public Lamp {
public:
    ENGINE_TYPE(StreetLamp, Lamp)
};
class Chair : public Component {
public:
    ENGINE_TYPE(Chair, Component)
};
// An interface some components implement: searched by a walk and a cast.
class Switchable {
public:
    virtual ~Switchable() = default;
};
class Switch : public Component, public Switchable {
public:
    ENGINE_TYPE(Switch, Component)
};

class SearchByKindTest : public ::testing::Test {
protected:
    Runtime runtime;
};

TEST_F(SearchByKindTest, ASearchFindsTheTypeAndItsSubtypesInObjectOrder) {
    // Kinds mixed across objects, and a component added later to the first object: the answer is in object
    // order and, on one object, in the order they were added.
    SceneObject* first = SceneObject::Create("first");
    DeskLamp* desk = first->AddComponent<DeskLamp>();
    SceneObject* second = SceneObject::Create("second");
    StreetLamp* street = second->AddComponent<StreetLamp>();
    Lamp* plain = second->AddComponent<Lamp>();
    second->AddComponent<Chair>();
    Lamp* late = first->AddComponent<Lamp>();
    // One added with its type unknown is cast.
    auto* untyped = static_cast<Lamp*>(first->AddComponent(std::make_unique<Lamp>()));

    EXPECT_EQ(runtime.FindObjectsOfType<Lamp>(), (std::vector<Lamp*>{desk, late, untyped, street, plain}));
    EXPECT_EQ(runtime.FindObjectsOfType<Dimmable>(), (std::vector<Dimmable*>{desk}));
    EXPECT_EQ(runtime.FindObjectsOfType<StreetLamp>(), (std::vector<StreetLamp*>{street}));
    EXPECT_EQ(runtime.FindObjectOfType<Lamp>(), desk);
    EXPECT_EQ(second->GetComponent<Lamp>(), street);
    EXPECT_EQ(first->GetComponent<Dimmable>(), desk);
    EXPECT_EQ(second->GetComponent<Dimmable>(), nullptr);
    EXPECT_EQ(runtime.FindObjectsOfType<Component>().size(), 8u) << "two transforms and six components";
}

TEST_F(SearchByKindTest, ASearchSkipsInactiveDestroyedAndLeftComponents) {
    SceneObject* hidden = SceneObject::Create("hidden");
    Lamp* off = hidden->AddComponent<Lamp>();
    hidden->SetActive(false);
    SceneObject* shown = SceneObject::Create("shown");
    Lamp* on = shown->AddComponent<Lamp>();
    SceneObject* going = SceneObject::Create("going");
    going->AddComponent<DeskLamp>();
    runtime.DestroyNow(going);
    EXPECT_EQ(runtime.FindObjectsOfType<Lamp>(), (std::vector<Lamp*>{on}));
    EXPECT_EQ(runtime.FindObjectsOfType<Lamp>(true), (std::vector<Lamp*>{off, on}));
    EXPECT_EQ(runtime.FindObjectOfType<Lamp>(), on);
    runtime.DestroyNow(on);
    EXPECT_EQ(runtime.FindObjectOfType<Lamp>(), nullptr);
    EXPECT_EQ(runtime.FindObjectOfType<Lamp>(true), off);
}

TEST_F(SearchByKindTest, ASearchVisitsOnlyTheInstancesOfItsKinds) {
    for (int i = 0; i < 200; ++i) SceneObject::Create("chair")->AddComponent<Chair>();
    // Many left, so that their slots are closed up while others stay.
    std::vector<SceneObject*> lamps;
    for (int i = 0; i < 50; ++i) {
        lamps.push_back(SceneObject::Create("lamp"));
        lamps.back()->AddComponent<Lamp>();
    }
    for (int i = 0; i < 50; i += 2) runtime.DestroyNow(lamps[static_cast<size_t>(i)]);
    const Runtime::SearchCounts before = runtime.SearchCost();
    EXPECT_EQ(runtime.FindObjectsOfType<Lamp>().size(), 25u);
    EXPECT_EQ(runtime.FindObjectOfType<StreetLamp>(), nullptr);
    const Runtime::SearchCounts after = runtime.SearchCost();
    EXPECT_EQ(after.found - before.found, 25u);
    EXPECT_EQ(after.visited - before.visited, 25u) << "no chair, and no lamp twice";
    std::vector<Lamp*> left = runtime.FindObjectsOfType<Lamp>();
    for (size_t i = 0; i < left.size(); ++i) EXPECT_EQ(left[i]->GetSceneObject(), lamps[2 * i + 1]);
}

TEST_F(SearchByKindTest, AnInterfaceIsFoundByItsCast) {
    SceneObject* object = SceneObject::Create("switch");
    Switch* light = object->AddComponent<Switch>();
    object->AddComponent<Chair>();
    EXPECT_EQ(runtime.FindObjectsOfType<Switchable>(), (std::vector<Switchable*>{light}));
    EXPECT_EQ(runtime.FindObjectOfType<Switchable>(), light);
}

}  // namespace
