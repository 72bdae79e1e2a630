// The frame lists: a component is called by a per-frame hook only when its type overrides it, however
// the component was made, and only from its first frame on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/TypeRegistry.h"

using namespace engine;

namespace {

std::vector<std::string> calls;

class Framed : public Component {
public:
    ENGINE_TYPE(Framed, Component)
    void OnFrame() override { calls.push_back(GetSceneObject()->GetName() + ".frame"); }
};

// Overrides through its base, and a hook of its own that is not public.
class LateFramed : public Framed {
public:
    ENGINE_TYPE(LateFramed, Framed)

protected:
    void OnLateFrame() override { calls.push_back(GetSceneObject()->GetName() + ".late"); }
};

class FirstFrameOnly : public Component {
public:
    ENGINE_TYPE(FirstFrameOnly, Component)

private:
    Routine OnFirstFrame() override {
        calls.push_back(GetSceneObject()->GetName() + ".first");
        return {};
    }
};

class Fixed : public Component {
public:
    ENGINE_TYPE(Fixed, Component)
    void OnFixedStep() override { calls.push_back(GetSceneObject()->GetName() + ".fixed"); }
};

class Quiet : public Component {
public:
    ENGINE_TYPE(Quiet, Component)
};

constexpr HookSet kFrame = HookBit(FrameHook::Frame);
constexpr HookSet kLate = HookBit(FrameHook::LateFrame);
constexpr HookSet kFixed = HookBit(FrameHook::FixedStep);
static_assert(OverriddenHooks<Framed>() == kFrame);
static_assert(OverriddenHooks<LateFramed>() == (kFrame | kLate));
static_assert(OverriddenHooks<FirstFrameOnly>() == kFirstFrameHook);
static_assert(OverriddenHooks<Fixed>() == kFixed);
static_assert(OverriddenHooks<Quiet>() == 0);

class FrameLists : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        TypeRegistry& registry = TypeRegistry::Global();
        registry.Register<LateFramed>();
        registry.Register<FirstFrameOnly>();
        registry.Register<Fixed>();
        registry.Register<Quiet>();
    }
    void Step() {
        calls.clear();
        runtime.Step(0.02f);
    }
    Runtime runtime;
};

TEST_F(FrameLists, EachHookReachesItsTypeHoweverTheComponentWasMade) {
    // Added with its type known, made by the registry from its name, copied, and handed over with its
    // type unknown (taken to override every hook).
    SceneObject* known = SceneObject::Create("known");
    known->AddComponent<LateFramed>();
    known->AddComponent<FirstFrameOnly>();
    known->AddComponent<Quiet>();
    SceneObject* named = SceneObject::Create("named");
    for (const char* type : {"LateFramed", "FirstFrameOnly", "Fixed", "Quiet"})
        named->AddComponentByName(type);
    SceneObject* original = SceneObject::Create("copied");
    original->AddComponent<Fixed>();
    original->AddComponent<Framed>();
    SceneObject* copy = Instantiate(original);
    DestroyImmediate(original);
    copy->SetName("copied");
    SceneObject* handed = SceneObject::Create("handed");
    handed->AddComponent(std::unique_ptr<Component>(std::make_unique<LateFramed>().release()));

    Step();  // its fixed step comes before the first frames: no OnFixedStep yet
    EXPECT_EQ(calls, (std::vector<std::string>{"known.first", "named.first", "known.frame", "named.frame",
                                               "copied.frame", "handed.frame", "known.late", "named.late",
                                               "handed.late"}));
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"named.fixed", "copied.fixed", "known.frame", "named.frame",
                                               "copied.frame", "handed.frame", "known.late", "named.late",
                                               "handed.late"}));
}

// Destroys, disables and enables others from its OnFrame.
class Meddler : public Component {
public:
    Ref<SceneObject> destroy;
    Component* disable = nullptr;
    Component* enable = nullptr;
    void OnFrame() override {
        calls.push_back("meddler.frame");
        if (destroy) DestroyImmediate(destroy.Get());
        if (disable) disable->SetEnabled(false);
        if (enable) {
            enable->SetEnabled(true);
            // Off and on again: still called once in this pass.
            SetEnabled(false);
            SetEnabled(true);
        }
        destroy = nullptr;
        disable = enable = nullptr;
    }
};

TEST_F(FrameLists, ComponentsLeavingOrJoiningDuringAPassWaitForTheNext) {
    SceneObject* host = SceneObject::Create("host");
    auto* meddler = host->AddComponent<Meddler>();
    SceneObject* victim = SceneObject::Create("victim");
    victim->AddComponent<Framed>();
    auto* disabled = SceneObject::Create("disabled")->AddComponent<Framed>();
    auto* sleeper = SceneObject::Create("sleeper")->AddComponent<Framed>();
    Step();
    sleeper->SetEnabled(false);
    meddler->destroy = victim;
    meddler->disable = disabled;
    meddler->enable = sleeper;

    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"meddler.frame"}));
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"sleeper.frame", "meddler.frame"}));
}

TEST_F(FrameLists, ComponentDisabledInItsFirstFrameJoinsOnlyWhenEnabled) {
    class Shy : public LateFramed {
    public:
        Routine OnFirstFrame() override {
            calls.push_back("shy.first");
            SetEnabled(false);
            return {};
        }
    };
    auto* shy = SceneObject::Create("shy")->AddComponent<Shy>();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"shy.first"}));
    Step();
    EXPECT_TRUE(calls.empty());
    shy->SetEnabled(true);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"shy.frame", "shy.late"}));
}

}  // namespace

// A type that fetches ahead is shown, with each of its hooks, only components of its own type a few entries
// on in the same pass, none where that entry is another type's or past the end of the list.
std::vector<std::string> shown;

class Fetching : public Component {
public:
    ENGINE_TYPE(Fetching, Component)
    void PrefetchFrame() const { shown.push_back(GetSceneObject()->GetName()); }
    void OnFrame() override { calls.push_back(GetSceneObject()->GetName()); }
};

TEST_F(FrameLists, AHookFetchingAheadIsShownOnlyItsOwnType) {
    shown.clear();
    // In creation order: f0 f1 q2 f3 f4 f5, where q2 is another type that runs a frame hook.
    for (const char* name : {"f0", "f1", "q2", "f3", "f4", "f5"}) {
        SceneObject* object = SceneObject::Create(name);
        if (name[0] == 'f')
            object->AddComponent<Fetching>();
        else
            object->AddComponent<Framed>();
    }
    Step();
    shown.clear();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"f0", "f1", "q2.frame", "f3", "f4", "f5"}));
    // Some of them are shown one further on, never q2 nor one already called.
    EXPECT_FALSE(shown.empty());
    for (const std::string& name : shown) EXPECT_TRUE(name == "f3" || name == "f4" || name == "f5") << name;
}
