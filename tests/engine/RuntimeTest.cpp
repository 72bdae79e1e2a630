/*
 * Drives the runtime frame by frame and checks the order in which component hooks, routines,
 * deferred destruction, scene loads and application events take effect. Hooks and routines append
 * short strings to one shared journal, and most tests compare it with an exact list, so an extra,
 * missing or misplaced call fails. Tests set up objects, clear the journal where the setup calls
 * would get in the way, then call Step with a fixed frame length. The runtime has to exist before
 * objects are created, which the fixture ensures.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeInfo.h"

using namespace engine;

namespace {

// Shared by hooks and free coroutines. A failed expectation on it often means an ordering change,
// so compare positions and not just contents.
std::vector<std::string> journal;

// Writes "label.hook" for each hook it overrides. The label tells several recorders apart when
// they run in the same frame.
class Recorder : public Component {
public:
    std::string label = "r";
    Recorder() = default;
    explicit Recorder(std::string l) : label(std::move(l)) {}
    ENGINE_TYPE(Recorder, Component)
    void Note(const std::string& hook) { journal.push_back(label + "." + hook); }
    void OnCreated() override { Note("OnCreated"); }
    void OnEnabled() override { Note("OnEnabled"); }
    void OnDisabled() override { Note("OnDisabled"); }
    // Contains no co_await, so this is an ordinary function: the note is written during the call,
    // and the empty Routine returned leaves nothing to resume.
    Routine OnFirstFrame() override {
        Note("OnFirstFrame");
        return {};
    }
    void OnFrame() override { Note("OnFrame"); }
    void OnLateFrame() override { Note("OnLateFrame"); }
    void OnFixedStep() override { Note("OnFixedStep"); }
    void OnDestroyed() override { Note("OnDestroyed"); }
};

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    Runtime runtime;
    // As long as one fixed step, so each unscaled Step brings one OnFixedStep to a component that
    // has already had its first frame.
    static constexpr float kFrame = 0.02f;
};

TEST_F(RuntimeTest, HookOrderFromCreationToDestruction) {
    SceneObject* object = SceneObject::Create("A");
    auto* r = object->AddComponent<Recorder>();
    // Created and enabled inside AddComponent.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnCreated", "r.OnEnabled"}));
    journal.clear();
    runtime.Step(kFrame);  // one fixed step of 0.02 before the first frame hooks
    // OnFixedStep is absent although a fixed step ran: it came before OnFirstFrame, and a
    // component gets no fixed steps until its first frame has begun.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnFirstFrame", "r.OnFrame", "r.OnLateFrame"}));
    journal.clear();
    runtime.Step(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnFixedStep", "r.OnFrame", "r.OnLateFrame"}));
    journal.clear();
    // Switching off and on runs OnDisabled and OnEnabled at once. OnCreated and OnFirstFrame are
    // not repeated, as the journal below shows.
    object->SetActive(false);
    object->SetActive(true);
    // Only marks the object. It still gets the whole next frame, and OnDisabled and OnDestroyed
    // follow after OnLateFrame.
    Destroy(object);
    EXPECT_TRUE(IsAlive(r));
    runtime.Step(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnDisabled", "r.OnEnabled", "r.OnFixedStep", "r.OnFrame",
                                                 "r.OnLateFrame", "r.OnDisabled", "r.OnDestroyed"}));
}

TEST_F(RuntimeTest, InactiveObjectDefersCreationUntilActivated) {
    SceneObject* object = SceneObject::Create("A");
    object->SetActive(false);
    // On an inactive object AddComponent returns a component whose hooks have not run, so code
    // must not count on OnCreated having happened until the object is activated.
    object->AddComponent<Recorder>();
    EXPECT_TRUE(journal.empty());
    object->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnCreated", "r.OnEnabled"}));
}

// Changes the set of objects from inside a frame hook, while the runtime is going through
// components. Each branch works once: spawned becomes set after the first, and victim tests false
// once its object has died.
class Spawner : public Component {
public:
    Ref<SceneObject> spawned;
    Ref<SceneObject> victim;
    bool victimAliveAfterDestroy = false;
    void OnFrame() override {
        if (!spawned) {
            SceneObject* o = SceneObject::Create("Spawned");
            o->AddComponent<Recorder>("s");
            spawned = o;
        }
        if (victim) {
            Destroy(victim.Get());
            // Read straight after Destroy, in the same hook, to show that destruction waits and
            // references stay valid for the rest of the frame.
            victimAliveAfterDestroy = victim.IsAlive();
        }
    }
};

TEST_F(RuntimeTest, ObjectsCreatedAndDestroyedDuringAFrame) {
    SceneObject* host = SceneObject::Create("Host");
    SceneObject* victim = SceneObject::Create("Victim");
    auto* vr = victim->AddComponent<Recorder>("v");
    // Added after the victim's recorder, so "v.OnFrame" is already in the journal when the spawner
    // creates and destroys.
    auto* spawner = host->AddComponent<Spawner>();
    spawner->victim = victim;
    Ref<Recorder> victimRef(vr);
    journal.clear();

    runtime.Step(kFrame);
    // The spawned component is created inside the frame but gets its first frame only in the next one.
    // The victim's hooks still run this frame; it dies at the frame end.
    EXPECT_TRUE(spawner->victimAliveAfterDestroy);
    EXPECT_FALSE(victimRef.IsAlive());
    EXPECT_EQ(journal, (std::vector<std::string>{"v.OnFirstFrame", "v.OnFrame", "s.OnCreated", "s.OnEnabled",
                                                 "v.OnLateFrame", "v.OnDisabled", "v.OnDestroyed"}));
    journal.clear();
    runtime.Step(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"s.OnFirstFrame", "s.OnFrame", "s.OnLateFrame"}));
}

TEST_F(RuntimeTest, WeakReferencesAnswerNotAliveAfterReleaseAndImmediateDestroy) {
    SceneObject* a = SceneObject::Create("A");
    SceneObject* child = SceneObject::Create("Child", a->GetTransform());
    Ref<SceneObject> refA(a), refChild(child);
    Ref<Recorder> comp(child->AddComponent<Recorder>());
    // Takes effect before returning and reaches the whole subtree: the child object and the
    // component on it go with the parent, so all three references turn false without a step.
    DestroyImmediate(a);
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refChild);
    EXPECT_FALSE(comp);
    EXPECT_EQ(runtime.FindObject("A"), nullptr);

    SceneObject* b = SceneObject::Create("B");
    Ref<SceneObject> refB(b);
    Destroy(b, 0.05f);  // first frame end at or after 0.05 s
    // Frame ends fall at 0.02, 0.04 and 0.06 s. The first two are short of 0.05, so the object
    // lives through them and dies at the third.
    runtime.Step(kFrame);
    runtime.Step(kFrame);
    EXPECT_TRUE(refB);
    runtime.Step(kFrame);
    EXPECT_FALSE(refB);
}

TEST_F(RuntimeTest, DestroyingAComponentLeavesTheObject) {
    SceneObject* a = SceneObject::Create("A");
    auto* r = a->AddComponent<Recorder>();
    // Given a component, Destroy removes just that one at the frame end; given an object, it takes
    // the object and its components.
    Destroy(r);
    runtime.Step(kFrame);
    EXPECT_TRUE(IsAlive(a));
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
}

// Routines.

class RoutineHost : public Component {};

// Writes before it waits, so entry 0 appears during StartRoutine or as soon as the routine is
// awaited. It finishes one frame after its last entry, which delays whoever awaits it by that
// frame.
Routine Log(std::string what, int repeat) {
    for (int i = 0; i < repeat; ++i) {
        journal.push_back(what + std::to_string(i));
        co_await WaitForNextFrame{};
    }
}

// Passes through each kind of wait and notes the frame number at every resumption. Started after
// frame 1, it resumes in frame 2 at 0.04 s; 0.1 s more is 0.14 s, frame 7, and the end of that
// same frame follows. The fixed step belongs to frame 8. The nested routine writes in frames 8 and
// 9 and finishes in 10, where this one goes on.
Routine Waits() {
    journal.push_back("start");
    co_await WaitForNextFrame{};
    journal.push_back("next frame " + std::to_string(Time::FrameCount()));
    co_await WaitForSeconds{0.1f};
    journal.push_back("seconds " + std::to_string(Time::FrameCount()));
    co_await WaitForEndOfFrame{};
    journal.push_back("end of frame " + std::to_string(Time::FrameCount()));
    co_await WaitForFixedStep{};
    journal.push_back("fixed " + std::to_string(Time::FrameCount()));
    co_await Log("nested", 2);
    journal.push_back("after nested " + std::to_string(Time::FrameCount()));
}

class HookOrderProbe : public Component {
public:
    void OnFrame() override { journal.push_back("frame " + std::to_string(Time::FrameCount())); }
    void OnLateFrame() override { journal.push_back("late " + std::to_string(Time::FrameCount())); }
};

TEST_F(RuntimeTest, RoutinesResumeInFrameOrderForEachWait) {
    SceneObject* o = SceneObject::Create("Host");
    auto* host = o->AddComponent<RoutineHost>();
    runtime.Step(kFrame);  // frame 1
    host->StartRoutine(Waits());
    EXPECT_EQ(journal, (std::vector<std::string>{"start"}));  // ran at once up to its first wait
    journal.clear();
    runtime.StepFrames(12, kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"next frame 2", "seconds 7", "end of frame 7", "fixed 8",
                                                 "nested0", "nested1", "after nested 10"}));
}

TEST_F(RuntimeTest, RoutinesResumeAfterFrameHooksAndEndOfFrameAfterLateHooks) {
    SceneObject* o = SceneObject::Create("Host");
    o->AddComponent<HookOrderProbe>();
    auto* host = o->AddComponent<RoutineHost>();
    // Started before any step, so the next frame is frame 1. The end-of-frame wait, filed in the
    // middle of that frame, is still served by its end and does not slip to frame 2.
    host->StartRoutine([]() -> Routine {
        co_await WaitForNextFrame{};
        journal.push_back("routine " + std::to_string(Time::FrameCount()));
        co_await WaitForEndOfFrame{};
        journal.push_back("end " + std::to_string(Time::FrameCount()));
    }());
    runtime.Step(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"frame 1", "routine 1", "late 1", "end 1"}));
}

TEST_F(RuntimeTest, TimeScaleZeroHoldsScaledWaitsNotRealOnes) {
    SceneObject* o = SceneObject::Create("Host");
    auto* host = o->AddComponent<RoutineHost>();
    // Stops game time while real time goes on: ten frames add 0.2 s to the real clock and nothing
    // to the scaled one.
    Time::SetTimeScale(0.0f);
    host->StartRoutine([]() -> Routine {
        co_await WaitForSeconds{0.05f};
        journal.push_back("scaled");
    }());
    host->StartRoutine([]() -> Routine {
        co_await WaitForSecondsRealtime{0.05f};
        journal.push_back("real");
    }());
    runtime.StepFrames(10, kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"real"}));
    EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 0.0);
    Time::SetTimeScale(1.0f);
    // Three frames give 0.06 s of scaled time, enough for the 0.05 s wait. The held timer was
    // kept, not dropped, while time stood still.
    runtime.StepFrames(3, kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(RuntimeTest, ConditionAndCustomWaits) {
    // A wait defined by its user. KeepWaiting returns true to go on waiting, the opposite sense of
    // the WaitUntil predicate, hence the negation.
    struct Flag : CustomWait {
        bool* flag;
        explicit Flag(bool* f) : flag(f) {}
        bool KeepWaiting() override { return !*flag; }
    };
    bool until = false, whileOn = true, custom = false;
    SceneObject* o = SceneObject::Create("Host");
    auto* host = o->AddComponent<RoutineHost>();
    // The address goes in as a parameter because the coroutine frame copies parameters, whereas
    // the closure object is a temporary that ends with this statement.
    host->StartRoutine([](bool* u) -> Routine {
        co_await WaitUntil{[u] { return *u; }};
        journal.push_back("until");
    }(&until));
    host->StartRoutine([](bool* w) -> Routine {
        co_await WaitWhile{[w] { return *w; }};
        journal.push_back("while");
    }(&whileOn));
    host->StartRoutine([](bool* c) -> Routine {
        co_await Flag(c);
        journal.push_back("custom");
    }(&custom));
    runtime.StepFrames(3, kFrame);
    EXPECT_TRUE(journal.empty());
    // Released a frame ahead of the others, so it comes first in the journal although it was
    // started last.
    custom = true;
    runtime.Step(kFrame);
    // Both remaining conditions are met before the same step. The journal then follows the order
    // the routines were started in, until before while, not the order of these assignments.
    whileOn = false;
    until = true;
    runtime.Step(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"custom", "until", "while"}));
}

TEST_F(RuntimeTest, RoutinesStopOnDeactivationDestructionAndHandleButNotOnDisable) {
    SceneObject* a = SceneObject::Create("A");
    auto* hostA = a->AddComponent<RoutineHost>();
    // The first entry is written inside StartRoutine, so a0 to d0 are there before anything is
    // stopped. A count of 100 keeps the routines from ending by themselves within two frames.
    auto handleA = hostA->StartRoutine(Log("a", 100));
    SceneObject* b = SceneObject::Create("B");
    auto* hostB = b->AddComponent<RoutineHost>();
    auto handleB = hostB->StartRoutine(Log("b", 100));
    SceneObject* c = SceneObject::Create("C");
    auto* hostC = c->AddComponent<RoutineHost>();
    auto handleC = hostC->StartRoutine(Log("c", 100));
    SceneObject* d = SceneObject::Create("D");
    auto* hostD = d->AddComponent<RoutineHost>();
    auto handleD = hostD->StartRoutine(Log("d", 100));

    a->SetActive(false);
    Destroy(b);
    handleC.Stop();
    // Disabling the component is the one change of the four that leaves its routine running;
    // deactivating or destroying the object, or stopping the handle, ends it.
    hostD->SetEnabled(false);
    runtime.StepFrames(2, kFrame);
    EXPECT_FALSE(handleA.IsRunning());
    EXPECT_FALSE(handleB.IsRunning());
    EXPECT_FALSE(handleC.IsRunning());
    EXPECT_TRUE(handleD.IsRunning());
    // b still ran in the frame it was destroyed in; a and c never again.
    EXPECT_EQ(journal, (std::vector<std::string>{"a0", "b0", "c0", "d0", "b1", "d1", "d2"}));
}

TEST_F(RuntimeTest, RoutineThatDestroysItsOwnObjectImmediatelyEndsCleanly) {
    SceneObject* a = SceneObject::Create("A");
    auto* host = a->AddComponent<RoutineHost>();
    auto handle = host->StartRoutine([](SceneObject* self) -> Routine {
        co_await WaitForNextFrame{};
        // The owner dies while its routine is executing. The body runs on to its next co_await and
        // is not resumed after that. From here on self dangles and must not be used.
        DestroyImmediate(self);
        journal.push_back("after destroy");
        co_await WaitForNextFrame{};
        journal.push_back("never");
    }(a));
    runtime.StepFrames(3, kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"after destroy"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RuntimeTest, FailingRoutineIsLoggedAndEnds) {
    LogCapture log;
    SceneObject* a = SceneObject::Create("A");
    auto* host = a->AddComponent<RoutineHost>();
    auto handle = host->StartRoutine([]() -> Routine {
        // Suspends first so that the exception is thrown while the runtime resumes the routine
        // inside a step, not inside StartRoutine. It must be logged and must not escape from
        // StepFrames.
        co_await WaitForNextFrame{};
        throw std::runtime_error("broken routine");
    }());
    runtime.StepFrames(2, kFrame);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(log.Count(LogType::Exception, "broken routine"), 1);
}

// Scenes.

TEST_F(RuntimeTest, AdditiveLoadWithActivationHeldUntilReleased) {
    auto& scenes = runtime.Scenes();
    // Numeric loads index into this list, so LoadScene(0) is "Scenes/Main". The scene's name is
    // the last part of its path, "Main".
    scenes.SetBuildList({"Scenes/Main", "Scenes/Extra"});
    scenes.RegisterBuilder("Scenes/Main", [](Scene&) { SceneObject::Create("MainRoot"); });
    scenes.RegisterBuilder("Scenes/Extra",
                           [](Scene&) { SceneObject::Create("ExtraRoot")->AddComponent<Recorder>("extra"); });
    scenes.LoadScene(0);
    ASSERT_NE(runtime.FindObject("MainRoot"), nullptr);
    auto op = scenes.LoadSceneAsync("Scenes/Extra", LoadSceneMode::Additive);
    // Has to be set before the first step. While it is false the load stops at 0.9 and the builder
    // does not run, so no object of the scene exists yet.
    op->allowSceneActivation = false;
    runtime.StepFrames(5, kFrame);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(runtime.FindObject("ExtraRoot"), nullptr);
    // The next step finishes the load: the builder runs, and isDone turns true. The additive scene
    // joins Main, which stays the active one.
    op->allowSceneActivation = true;
    runtime.Step(kFrame);
    EXPECT_TRUE(op->isDone);
    ASSERT_NE(runtime.FindObject("ExtraRoot"), nullptr);
    EXPECT_NE(runtime.FindObject("MainRoot"), nullptr);
    EXPECT_EQ(scenes.SceneCount(), 2);
    EXPECT_EQ(scenes.GetActiveScene()->name, "Main");
    EXPECT_EQ(runtime.FindObject("ExtraRoot")->GetScene()->name, "Extra");
}

TEST_F(RuntimeTest, LoadingAloneKeepsOnlyKeptObjectsAndTheirRoutines) {
    auto& scenes = runtime.Scenes();
    scenes.SetBuildList({"Scenes/One", "Scenes/Two"});
    scenes.RegisterBuilder("Scenes/One", [](Scene&) { SceneObject::Create("Local"); });
    scenes.RegisterBuilder("Scenes/Two", [](Scene&) { SceneObject::Create("Other"); });
    scenes.LoadScene(0);
    SceneObject* kept = SceneObject::Create("Kept");
    // Without this the object would go with its scene when the next scene is loaded alone, and its
    // routine would end with it.
    kept->KeepAcrossLoads();
    auto* host = kept->AddComponent<RoutineHost>();
    auto handle = host->StartRoutine([]() -> Routine {
        // Runs during StartRoutine, before the first wait, so the routine itself asks for the load
        // and then has to outlast the change of scene to write "survived".
        Runtime::Current().Scenes().LoadScene(1);
        co_await WaitForNextFrame{};
        co_await WaitForNextFrame{};
        journal.push_back("survived");
    }());
    Ref<SceneObject> local(runtime.FindObject("Local"));
    runtime.StepFrames(3, kFrame);
    EXPECT_FALSE(local);
    EXPECT_NE(runtime.FindObject("Other"), nullptr);
    EXPECT_NE(runtime.FindObject("Kept"), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"survived"}));
}

// Notes, as it is switched off, whether its object is still active in the hierarchy.
class ActivityProbe : public Component {
public:
    ENGINE_TYPE(ActivityProbe, Component)
    void OnDisabled() override { activeWhenDisabled = GetSceneObject()->ActiveInHierarchy(); }
    // Starts as true, so the test that expects false also fails if the hook is not called at all.
    bool activeWhenDisabled = true;
};

TEST_F(RuntimeTest, ActiveInHierarchyAnswersEachChangeOfFlagsAndParentsAfterBeingAsked) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* middle = SceneObject::Create("Middle", root->GetTransform());
    SceneObject* leaf = SceneObject::Create("Leaf", middle->GetTransform());
    SceneObject* off = SceneObject::Create("Off");
    off->SetActive(false);
    auto* probe = leaf->AddComponent<ActivityProbe>();
    // Asking before each change matters: if an earlier answer were remembered and not dropped, the
    // checks after the change would still see it.
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    root->SetActive(false);
    EXPECT_FALSE(probe->activeWhenDisabled) << "already inactive in the hooks of the change";
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    EXPECT_FALSE(probe->IsActiveAndEnabled());
    root->SetActive(true);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    EXPECT_TRUE(probe->IsActiveAndEnabled());
    // Only the parent changes; no active flag is touched. The leaf turns inactive through its
    // grandparent, while the old root is unaffected.
    middle->GetTransform()->SetParent(off->GetTransform());
    EXPECT_FALSE(leaf->ActiveInHierarchy()) << "moved under an inactive object";
    EXPECT_TRUE(root->ActiveInHierarchy());
    // Takes the leaf out of middle's subtree. Without this, destroying middle below would destroy
    // the leaf as well.
    leaf->GetTransform()->SetParent(root->GetTransform());
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    DestroyImmediate(middle);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
}

// An object asked after one of its ancestors takes that ancestor's answer; past the depth whose answers are
// remembered on the way, the flags above still count.
TEST_F(RuntimeTest, ActiveInHierarchyOfADeepChainFollowsEveryAncestor) {
    // The index in the vector is also the depth: chain[0] is the root and chain[79] the leaf.
    std::vector<SceneObject*> chain{SceneObject::Create("0")};
    for (int i = 1; i < 80; ++i)
        chain.push_back(SceneObject::Create(std::to_string(i), chain.back()->GetTransform()));
    SceneObject* leaf = chain.back();
    for (int off : {0, 10, 47, 78, 79}) {
        chain[off]->SetActive(false);
        // Asks an object halfway up first, so that its answer is there when the leaf is asked.
        // With 47 switched off, chain[23] is above it and stays active; with 0, chain[0] is the
        // object switched off, and 0 < 0 rightly expects inactive.
        EXPECT_TRUE(chain[off / 2]->ActiveInHierarchy() == (off / 2 < off)) << off;
        EXPECT_FALSE(leaf->ActiveInHierarchy()) << off;
        EXPECT_FALSE(chain[off]->ActiveInHierarchy()) << off;
        // Restores the chain so that each round has a single inactive object.
        chain[off]->SetActive(true);
        EXPECT_TRUE(leaf->ActiveInHierarchy()) << off;
    }
}

TEST_F(RuntimeTest, FindObjectsOfTypeCanIncludeInactive) {
    SceneObject* a = SceneObject::Create("A");
    a->AddComponent<Recorder>();
    SceneObject* b = SceneObject::Create("B");
    b->AddComponent<Recorder>();
    // Deactivated after its recorder was created, so the component exists in full and is left out
    // only because its object is inactive.
    b->SetActive(false);
    EXPECT_EQ(runtime.FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(runtime.FindObjectsOfType<Recorder>(true).size(), 2u);
}

TEST_F(RuntimeTest, ApplicationHooksReachEnabledComponents) {
    struct AppProbe : Component {
        void OnFocusChanged(bool focused) override { journal.push_back(focused ? "focus" : "blur"); }
        void OnPauseChanged(bool paused) override { journal.push_back(paused ? "pause" : "resume"); }
        void OnGuiPass() override { journal.push_back("gui"); }
        void OnQuitting() override { journal.push_back("quit"); }
    };
    SceneObject::Create("On")->AddComponent<AppProbe>();
    // Gets none of the focus, pause or interface calls. It accounts for the second "quit" alone.
    SceneObject::Create("Off")->AddComponent<AppProbe>()->SetEnabled(false);
    runtime.SetFocus(false);
    runtime.SetFocus(false);  // no change, no call
    runtime.SetPaused(true);
    // Adds nothing to the journal, since the interface passes are switched on only after this
    // step. The next step gives two "gui" entries although the runtime is still paused.
    runtime.Step(kFrame);
    runtime.debugGuiEnabled = true;
    runtime.Step(kFrame);
    runtime.Quit();
    // A frame without input has two interface passes, layout and repaint. Quitting reaches every created
    // component, enabled or not.
    EXPECT_EQ(journal, (std::vector<std::string>{"blur", "pause", "gui", "gui", "quit", "quit"}));
    EXPECT_TRUE(runtime.QuitRequested());
}

TEST_F(RuntimeTest, FailingHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void OnFrame() override { throw std::runtime_error("hook broke"); }
    };
    LogCapture log;
    // Created before the recorder, so its exception comes first, and "r.OnFrame" in the journal
    // shows that the remaining components still got their hook.
    SceneObject::Create("T")->AddComponent<Thrower>();
    SceneObject::Create("R")->AddComponent<Recorder>();
    runtime.Step(kFrame);
    EXPECT_EQ(log.Count(LogType::Exception, "hook broke"), 1);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "r.OnFrame"), journal.end());
}

}  // namespace
