#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/Component.h"
#include "engine/MethodBinding.h"
#include "engine/MethodLookup.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"

using namespace engine;

namespace {

std::vector<std::string> calls;

// One listed method per form an event method may take, an overload listed twice, one of a form events do
// not call, and one method that is not listed at all.
class EventForms : public Component {
public:
    ENGINE_TYPE(EventForms, Component)
    void Whole(const AnimationEvent& e) {
        calls.push_back("whole " + e.stringParameter + " " + std::to_string(e.intParameter));
    }
    void Bare() { calls.push_back("bare"); }
    void Text(const std::string& text) { calls.push_back("text " + text); }
    void Amount(float amount) { calls.push_back("amount " + std::to_string(amount)); }
    void Count(int count) { calls.push_back("count " + std::to_string(count)); }
    void Pair(int a, int b) { calls.push_back("pair " + std::to_string(a + b)); }
    void Unlisted() { calls.push_back("unlisted"); }
    static void Reflect(Reflection<EventForms>& r) {
        r.Add(Method("Whole", &EventForms::Whole));
        r.Add(Method("Bare", &EventForms::Bare));
        r.Add(Method("Text", &EventForms::Text));
        r.Add(Method("Amount", &EventForms::Amount));
        r.Add(Method("Count", &EventForms::Count));
        r.Add(Method("Both", &EventForms::Count));
        r.Add(Method("Both", &EventForms::Bare));
        r.Add(Method("Pair", &EventForms::Pair));
    }
};

// A registered subtype that lists Bare again, and a subtype with no declaration of its own: the first
// answers with its own method, the second with its declared ancestor's list.
class LoudForms : public EventForms {
public:
    ENGINE_TYPE(LoudForms, EventForms)
    void Shout() { calls.push_back("loud bare"); }
    static void Reflect(Reflection<LoudForms>& r) { r.Add(Method("Bare", &LoudForms::Shout)); }
};
class UndeclaredForms : public EventForms {};

class AnimationEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry& registry = TypeRegistry::Global();
        RegisterEngineTypes(registry);
        registry.Register<LoudForms>();
        calls.clear();
    }
    static AnimationEvent Event(const char* name) {
        AnimationEvent event;
        event.functionName = name;
        event.stringParameter = "hello";
        event.floatParameter = 0.5f;
        event.intParameter = 3;
        return event;
    }

    Runtime runtime;
};

TEST_F(AnimationEventTest, EachFormGetsItsPartOfTheEventAndOnlyListedMethodsAreCalled) {
    SceneObject* object = SceneObject::Create("Animated");
    object->AddComponent<EventForms>();
    struct Case {
        const char* name;
        bool listed;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"Whole", true, {"whole hello 3"}},
        {"Bare", true, {"bare"}},
        {"Text", true, {"text hello"}},
        {"Amount", true, {"amount 0.500000"}},
        {"Count", true, {"count 3"}},
        {"Both", true, {"bare"}},  // the form without parameters comes before the int one
        {"Pair", false, {}},       // listed, but no event form takes two values
        {"Unlisted", false, {}},   // a method of the type that its Reflect does not list
        {"Missing", false, {}},
    };
    for (const Case& c : cases) {
        calls.clear();
        EXPECT_EQ(CallAnimationEvent(*object, Event(c.name)), c.listed) << c.name;
        EXPECT_EQ(calls, c.calls) << c.name;
    }
}

TEST_F(AnimationEventTest, EveryComponentOfTheObjectIsAskedThroughItsOwnRegisteredType) {
    SceneObject* object = SceneObject::Create("Animated");
    object->AddComponent<EventForms>();
    object->AddComponent<LoudForms>();
    object->AddComponent<UndeclaredForms>();
    EXPECT_TRUE(CallAnimationEvent(*object, Event("Bare")));
    EXPECT_EQ(calls, (std::vector<std::string>{"bare", "loud bare", "bare"}));
    calls.clear();
    EXPECT_TRUE(CallAnimationEvent(*object, Event("Text")));
    EXPECT_EQ(calls, (std::vector<std::string>{"text hello", "text hello", "text hello"}))
        << "a subtype reaches its bases' lists";

    const Object& undeclared = *object->GetComponent<UndeclaredForms>();
    ASSERT_NE(RegisteredTypeOf(undeclared), nullptr);
    EXPECT_EQ(RegisteredTypeOf(undeclared)->name, "EventForms");
    EXPECT_EQ(FindMethod(undeclared, "Unlisted", Instance | Public, {}), nullptr);
}

}  // namespace
