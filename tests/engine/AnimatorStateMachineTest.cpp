/*
 * Steps animators through controllers loaded from fixture data and checks which state they are in,
 * how far their time has run and which hooks and events they called. Make builds an object with a
 * HookLog and an Animator, Frames advances the Runtime in steps of 0.1 s, and behaviours and clip
 * events write lines into the HookLog for the tests to compare. SetTrigger, Play and CrossFade
 * leave a request that a later step carries out, so checks on states come after a Frames call. The
 * last tests use bad data and hooks that alter or destroy their own animator.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestTypes.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

using namespace engine;

namespace {

// The opening clip lasts 0.5 s, so each frame moves it by 0.2 of its length: two frames give a
// normalised time of 0.4 and four give 0.8.
constexpr float kFrame = 0.1f;

// What the hooks of an object's behaviours and its animation events did, in order. Its NobodyListens is
// not in its Reflect, so the clip's event of that name cannot reach it.
class HookLog : public Component {
public:
    ENGINE_TYPE(HookLog, Component)
    std::vector<std::string> lines;
    // Filled by HookLogBehaviour when its logUpdates is set, one entry per update hook, in the
    // order of the updates.
    std::vector<float> normalizedTimes;
    void OnHalfOpen(const AnimationEvent& event) { lines.push_back("event " + event.stringParameter); }
    // Leaves a line if it is ever called, so a test can show that it was not by counting
    // "unlisted".
    void NobodyListens() { lines.push_back("unlisted"); }
    static void Reflect(Reflection<HookLog>& r) { r.Add(Method("OnHalfOpen", &HookLog::OnHalfOpen)); }
};

// Logs "enter", "exit" (and, with logUpdates, "update", "move") with its label to the object's HookLog.
class HookLogBehaviour : public StateMachineBehaviour {
public:
    ENGINE_TYPE(HookLogBehaviour, StateMachineBehaviour)
    void Describe(FieldVisitor& v) override {
        // The base fields come first, then the two that controller data can set. The context field
        // is left out, so data cannot fill it.
        StateMachineBehaviour::Describe(v);
        v.Field("label", label);
        v.Field("logUpdates", logUpdates);
    }
    void OnPhaseEnter(Animator& a, const AnimatorStateInfo&, int) override { Write(a, "enter"); }
    void OnPhaseUpdate(Animator& a, const AnimatorStateInfo& state, int) override {
        // Returning here keeps both the line and the time out of the log, so tests that compare
        // whole lists see enter and exit lines alone.
        if (!logUpdates) return;
        Write(a, "update");
        if (HookLog* log = a.GetComponent<HookLog>()) log->normalizedTimes.push_back(state.normalizedTime);
    }
    void OnPhaseMove(Animator& a, const AnimatorStateInfo&, int) override {
        if (logUpdates) Write(a, "move");
    }
    void OnPhaseExit(Animator& a, const AnimatorStateInfo&, int) override { Write(a, "exit"); }

    std::string label;
    bool logUpdates = false;
    std::string context;  // set at run time, per animator

private:
    // An object without a HookLog is allowed: the line is then dropped.
    void Write(Animator& a, const char* hook) {
        if (HookLog* log = a.GetComponent<HookLog>()) log->lines.push_back(std::string(hook) + " " + label);
    }
};

// On entering its state, does what `action` says to its own animator or object.
class MischiefBehaviour : public StateMachineBehaviour {
public:
    ENGINE_TYPE(MischiefBehaviour, StateMachineBehaviour)
    void Describe(FieldVisitor& v) override {
        StateMachineBehaviour::Describe(v);
        v.Field("action", action);
    }
    // Each branch tests for a different word, and an unknown word does nothing. The calls are made
    // while the animator is still inside its own update, which is the situation the test wants.
    void OnPhaseEnter(Animator& a, const AnimatorStateInfo&, int) override {
        if (action == "trigger") a.SetTrigger("close");
        if (action == "play") a.Play("closed");
        if (action == "disable") a.SetEnabled(false);
        if (action == "destroy") Destroy(a.GetSceneObject());
        if (action == "destroyNow") DestroyImmediate(a.GetSceneObject());  // last: this behaviour is gone
    }
    std::string action;
};

// Destroys its object at once when the opening clip reaches its middle.
class Demolisher : public Component {
public:
    ENGINE_TYPE(Demolisher, Component)
    void OnHalfOpen() { DestroyImmediate(GetSceneObject()); }
    static void Reflect(Reflection<Demolisher>& r) { r.Add(Method("OnHalfOpen", &Demolisher::OnHalfOpen)); }
};

class AnimatorStateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Controller data names behaviour types as strings, so the types must be registered before
        // a controller that uses them is played; an unregistered one is skipped with a warning.
        TypeRegistry& registry = TypeRegistry::Global();
        RegisterEngineTypes(registry);
        registry.Register<HookLog>();
        registry.Register<HookLogBehaviour>();
        registry.Register<MischiefBehaviour>();
        registry.Register<Demolisher>();
    }
    // Runs no step, so the returned animator has called no hook yet and a test can still disable
    // it or set its parameters first.
    Animator* Make(const char* name, const char* controller = "Animation/Window") {
        SceneObject* object = SceneObject::Create(name);
        object->AddComponent<HookLog>();
        auto* animator = object->AddComponent<Animator>();
        animator->runtimeAnimatorController = runtime.GetResources().Load<AnimatorController>(controller);
        return animator;
    }
    // Returns a reference into the HookLog, so clear() empties the real log. The animator's object
    // must still exist.
    static std::vector<std::string>& Lines(Animator* animator) {
        return animator->GetComponent<HookLog>()->lines;
    }
    void Frames(int count) { runtime.StepFrames(count, kFrame); }

    // Declared before runtime, so it is constructed first and destroyed last.
    LogCapture log;
    Runtime runtime{datatest::FixtureDir()};
};

// Follows one window through its whole cycle: closed, opening, opened, closing and closed again.
TEST_F(AnimatorStateMachineTest, WindowOpensAtTheUpdateAfterTheTriggerAndClosesAfterEachStatesLength) {
    Animator* window = Make("Window");
    ASSERT_NE(window->runtimeAnimatorController.Get(), nullptr);
    Frames(1);
    EXPECT_EQ(Lines(window), (std::vector<std::string>{"enter closed"}));
    window->SetTrigger("open");
    EXPECT_EQ(Lines(window).size(), 1u) << "a trigger acts at the next update, never inside the call";
    // The frame that takes the transition also advances the new state by 0.1 s, so this frame and
    // the four below add up to the clip's 0.5 s.
    Frames(1);
    EXPECT_EQ(Lines(window), (std::vector<std::string>{"enter closed", "exit closed", "enter opening"}));
    EXPECT_FALSE(window->GetBool("open")) << "the transition consumed its trigger";
    Frames(4);  // the opening clip is 0.5 s: its end is reached now, the exit-time transition fires next
    EXPECT_TRUE(window->GetCurrentAnimatorStateInfo(0).IsName("opening"));
    EXPECT_NEAR(window->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 1e-5f);
    Frames(1);
    EXPECT_EQ(Lines(window).back(), "enter opened");
    EXPECT_EQ(Lines(window)[Lines(window).size() - 2], "exit opening");

    Lines(window).clear();
    window->SetTrigger("close");
    Frames(1);  // a 0.2 s blend into closing: entered now, opened left at the blend's end
    EXPECT_EQ(Lines(window), (std::vector<std::string>{"enter closing"}));
    // During a blend the state being left stays the current one and the state being entered is the
    // next one; closing becomes current when the blend ends. IsName accepts the short name as well
    // as the path with the layer in front.
    EXPECT_TRUE(window->IsInTransition(0));
    EXPECT_TRUE(window->GetCurrentAnimatorStateInfo(0).IsName("opened"));
    EXPECT_TRUE(window->GetNextAnimatorStateInfo(0).IsName("Base Layer.closing"));
    Frames(1);
    EXPECT_EQ(Lines(window), (std::vector<std::string>{"enter closing", "exit opened"}));
    EXPECT_FALSE(window->IsInTransition(0));
    EXPECT_TRUE(window->GetCurrentAnimatorStateInfo(0).IsName("closing"));
    Frames(4);
    EXPECT_EQ(Lines(window).back(), "enter closed");
}

// Compares the two ways of changing state. A cut calls exit and then enter in one update, while a
// blend calls enter at its start and exit at its end.
TEST_F(AnimatorStateMachineTest, CutAndBlendRunTheirHooksInOrder) {
    Animator* poster = Make("Poster", "Animation/Posting");
    auto lines = [&] { return Lines(poster); };
    Frames(1);
    poster->SetTrigger("post");
    Frames(1);
    // Cut: no exit hook on idle (it has no behaviours), then enter; then update and move in the same update.
    EXPECT_EQ(lines(), (std::vector<std::string>{"enter posting", "update posting", "move posting"}));

    Animator* window = Make("Window");
    Frames(1);
    // The 0.3 s blend takes three frames: the first calls enter on opened, and after the third
    // closed has had its exit.
    window->CrossFade("opened", 0.3f);
    EXPECT_EQ(Lines(window), (std::vector<std::string>{"enter closed"}));
    Frames(1);
    EXPECT_EQ(Lines(window), (std::vector<std::string>{"enter closed", "enter opened"}));
    EXPECT_TRUE(window->IsInTransition(0));
    Frames(2);
    EXPECT_EQ(Lines(window), (std::vector<std::string>{"enter closed", "enter opened", "exit closed"}));
    window->Play("opening");
    Frames(1);
    EXPECT_EQ(Lines(window).back(), "enter opening");
    EXPECT_EQ(Lines(window)[Lines(window).size() - 2], "exit opened");
}

// A trigger is a flag and not a counter. It stays set until a transition uses it or ResetTrigger
// clears it, however many frames pass.
TEST_F(AnimatorStateMachineTest, TriggersFireOnceAndResetCancelsThem) {
    Animator* window = Make("Window");
    Frames(1);
    window->SetTrigger("open");
    window->SetTrigger("open");
    Frames(1);
    window->Play("closed");
    Frames(1);
    EXPECT_TRUE(window->GetCurrentAnimatorStateInfo(0).IsName("closed"))
        << "the second set was the same trigger";

    window->SetTrigger("open");
    window->ResetTrigger("open");
    Frames(1);
    EXPECT_TRUE(window->GetCurrentAnimatorStateInfo(0).IsName("closed"));

    window->SetTrigger("forceClose");  // already closed: not entered again, and the trigger is spent
    Lines(window).clear();
    Frames(1);
    EXPECT_TRUE(Lines(window).empty());
    EXPECT_FALSE(window->GetBool("forceClose"));

    window->SetTrigger("close");  // no transition from closed uses it: it stays until used
    Frames(3);
    EXPECT_TRUE(window->GetBool("close"));
    // The waiting "close" does not act in the frame that carries out Play. That frame ends in
    // opened, and the next one starts the blend and spends the trigger.
    window->Play("opened");
    Frames(1);
    EXPECT_TRUE(window->GetCurrentAnimatorStateInfo(0).IsName("opened"));
    Frames(1);
    EXPECT_TRUE(window->IsInTransition(0));
    EXPECT_FALSE(window->GetBool("close"));
    Frames(2);  // the blend into closing is over
    window->SetTrigger("forceClose");
    Frames(1);
    EXPECT_TRUE(window->GetCurrentAnimatorStateInfo(0).IsName("closed")) << "from any state";
}

TEST_F(AnimatorStateMachineTest, ConditionsOnIntsAndFloatsAndBackwardsStates) {
    struct Case {
        const char* parameter;
        float value;
        const char* expected;
    };
    // idle goes to sulking when mood > 2, or mood == 1, or mood != -3 and mood < -2.
    const Case cases[] = {{"mood", 3, "sulking"},    {"mood", 2, "idle"},     {"mood", 1, "sulking"},
                          {"mood", -3, "idle"},      {"mood", -4, "sulking"}, {"mood", 0, "idle"},
                          {"heat", -1, "rewinding"}, {"heat", 0, "idle"}};
    // For -3, mood < -2 holds but mood != -3 fails, so idle stays: both conditions of a transition
    // must hold. For -4 both pass. Mood 2 shows that the greater-than test is strict.
    for (const Case& c : cases) {
        Animator* animator = Make("Customer", "Animation/Posting");
        // Setters check the parameter's kind, so the int and float cases need different calls. The
        // cast loses nothing because the table holds whole numbers.
        if (std::string(c.parameter) == "mood")
            animator->SetInteger(c.parameter, static_cast<int>(c.value));
        else
            animator->SetFloat(c.parameter, c.value);
        // One frame is enough to leave idle, because the conditions are tested in the same update
        // that enters the default state.
        Frames(1);
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(c.expected))
            << c.parameter << " = " << c.value << " should give " << c.expected;
    }
    Animator* rewinding = Make("Rewinder", "Animation/Posting");
    rewinding->SetFloat("heat", -1.0f);
    Frames(3);  // speed -2 plays backwards, twice as fast, while normalised time still rises
    // Three frames of 0.1 s at twice the speed cover 0.6 s. Normalised time measures progress and
    // not the position in the clip, so it is positive although the reported speed keeps its minus
    // sign.
    EXPECT_NEAR(rewinding->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(rewinding->GetCurrentAnimatorStateInfo(0).speed, -2.0f);
}

TEST_F(AnimatorStateMachineTest, DisabledAnimatorRunsNoHookAndSpeedZeroHoldsTime) {
    Animator* window = Make("Window");
    window->SetEnabled(false);
    // A disabled animator still stores the trigger, which is what sends it to opening once it is
    // enabled below.
    window->SetTrigger("open");
    Frames(3);
    // The direct call checks that Update itself does nothing while disabled, whatever the
    // runtime's own stepping does.
    window->Update(kFrame);
    EXPECT_TRUE(Lines(window).empty());

    window->SetEnabled(true);
    window->speed = 0.0f;
    Frames(3);  // enters and takes the transition (conditions are still tested), but time stands still
    EXPECT_TRUE(window->GetCurrentAnimatorStateInfo(0).IsName("opening"));
    EXPECT_FLOAT_EQ(window->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // One frame of 0.1 s at speed 2 is 0.2 s of the 0.5 s clip, hence 0.4. The animator's speed is
    // reported as speedMultiplier, apart from the state's own speed.
    window->speed = 2.0f;
    Frames(1);
    EXPECT_NEAR(window->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(window->GetCurrentAnimatorStateInfo(0).speedMultiplier, 2.0f);
}

TEST_F(AnimatorStateMachineTest, UnscaledAnimatorAdvancesWhileTimeScaleIsZero) {
    Animator* paused = Make("PauseMenu");
    paused->updateMode = AnimatorUpdateMode::UnscaledTime;
    Animator* scaled = Make("Game");
    Time::SetTimeScale(0.0f);
    paused->Play("opening");
    scaled->Play("opening");
    // Only updateMode differs between the two. The unscaled one moves 3 x 0.1 s through the 0.5 s
    // clip and reaches 0.6, while the other's time is multiplied by zero.
    Frames(3);
    EXPECT_NEAR(paused->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(scaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorStateMachineTest, RebindRestartsAtTheDefaultStateWithDefaultParameters) {
    Animator* window = Make("Window");
    Frames(1);
    window->SetTrigger("open");
    Frames(3);
    window->SetTrigger("close");
    // Rebind resets the state and the parameters inside the call, so the queries below need no
    // frame. The enter hook still waits for the next update.
    window->Rebind();
    EXPECT_TRUE(window->GetCurrentAnimatorStateInfo(0).IsName("closed"));
    EXPECT_FLOAT_EQ(window->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_FALSE(window->GetBool("close"));
    // Drops the lines logged so far, so the comparison shows that the next update calls the enter
    // hook of closed and nothing else.
    Lines(window).clear();
    Frames(1);
    EXPECT_EQ(Lines(window), (std::vector<std::string>{"enter closed"}));
}

TEST_F(AnimatorStateMachineTest, DeclaredHashIsTheFullPathHashAndUpdatesSeeNormalisedTimeRise) {
    Animator* poster = Make("Poster", "Animation/Posting");
    Frames(1);
    const AnimatorStateInfo idle = poster->GetCurrentAnimatorStateInfo(0);
    // The full path is the layer's name, a dot and the state's name; the short hash leaves out the
    // layer.
    EXPECT_EQ(idle.fullPathHash, Animator::StringToHash("Base Layer.idle"));
    EXPECT_EQ(idle.shortNameHash, Animator::StringToHash("idle"));
    EXPECT_TRUE(idle.loop);
    poster->SetTrigger("post");
    // 25 frames make 2.5 s, half a second more than the state lasts, so the last updates see its
    // time held at 1.
    Frames(25);  // the 2 s posting state
    const AnimatorStateInfo posting = poster->GetCurrentAnimatorStateInfo(0);
    // A literal, so that a change to the hash function shows here. Comparing with StringToHash
    // would still pass if both sides changed together.
    EXPECT_EQ(posting.fullPathHash, -1695943162);
    EXPECT_TRUE(posting.IsName("posting"));
    EXPECT_FLOAT_EQ(posting.length, 2.0f);
    EXPECT_FLOAT_EQ(posting.normalizedTime, 1.0f) << "a state that does not loop holds at its end";
    const std::vector<float>& seen = poster->GetComponent<HookLog>()->normalizedTimes;
    ASSERT_FALSE(seen.empty());
    // is_sorted accepts equal neighbours, which is needed because the time repeats once it is held
    // at 1.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_LT(seen.front(), 0.9f);
    EXPECT_GE(seen.back(), 0.9f);
    const std::vector<AnimatorClipInfo> clips = poster->GetCurrentAnimatorClipInfo(0);
    EXPECT_TRUE(clips.empty()) << "a state with a length and no clip plays no clip";
}

TEST_F(AnimatorStateMachineTest, BehavioursAreMadePerAnimator) {
    Animator* first = Make("First");
    Animator* second = Make("Second");
    // No frame has run, so the behaviours must be available before the animator's first update.
    std::vector<HookLogBehaviour*> mine = first->GetBehaviours<HookLogBehaviour>();
    ASSERT_EQ(mine.size(), 4u);
    EXPECT_EQ(mine[1]->label, "opening") << "fields come from the controller's data";
    for (HookLogBehaviour* behaviour : mine) behaviour->context = "first window";
    // An empty context and no pointer in common show that two animators with the same controller
    // share no behaviour object.
    for (HookLogBehaviour* behaviour : second->GetBehaviours<HookLogBehaviour>()) {
        EXPECT_TRUE(behaviour->context.empty());
        EXPECT_EQ(std::find(mine.begin(), mine.end(), behaviour), mine.end());
    }
    EXPECT_TRUE(first->GetBehaviours<MischiefBehaviour>().empty());
}

TEST_F(AnimatorStateMachineTest, ClipsPlayingAndTheirWeightsDuringABlend) {
    Animator* window = Make("Window");
    // Loading by path gives the same clip object that the controller's state plays, so the
    // pointers can be compared.
    const AnimationClip* open = runtime.GetResources().Load<AnimationClip>("Animation/WindowOpen");
    Frames(1);
    window->Play("opening");
    Frames(1);
    ASSERT_EQ(window->GetCurrentAnimatorClipInfo(0).size(), 1u);
    EXPECT_EQ(window->GetCurrentAnimatorClipInfo(0)[0].clip, open);
    EXPECT_FLOAT_EQ(window->GetCurrentAnimatorClipInfo(0)[0].weight, 1.0f);
    window->Play("closed");
    Frames(1);
    window->CrossFade("opening", 0.2f);
    Frames(1);  // the blend starts and runs one frame: halfway
    // 0.1 s of a 0.2 s blend gives the next state's clip a weight of 0.5. The current list is
    // empty because closed, the state being left, plays no clip.
    ASSERT_EQ(window->GetNextAnimatorClipInfo(0).size(), 1u);
    EXPECT_NEAR(window->GetNextAnimatorClipInfo(0)[0].weight, 0.5f, 1e-5f);
    EXPECT_TRUE(window->GetCurrentAnimatorClipInfo(0).empty());
}

TEST_F(AnimatorStateMachineTest, AnimationEventsCallListedMethodsAndAnUnlistedOneWarnsOnceCallingNothing) {
    Animator* window = Make("Window");
    Frames(1);
    window->Play("opening");
    // Two frames bring the clip to 0.2 s, before either of its events is due.
    Frames(2);
    EXPECT_EQ(log.Count(LogType::Warning, "NobodyListens"), 0);
    EXPECT_EQ(std::count(Lines(window).begin(), Lines(window).end(), "event half"), 0);
    Frames(1);  // 0.3 s into the clip: the event at 0.25 s
    EXPECT_EQ(std::count(Lines(window).begin(), Lines(window).end(), "event half"), 1);
    Frames(2);
    EXPECT_EQ(log.Count(LogType::Warning,
                        "Animator on 'Window': state 'opening' of controller 'Window': no component has the "
                        "animation event method 'NobodyListens' among its registered methods"),
              1);
    // Playing the state again starts its clip from zero, so the event at 0.25 s fires a second
    // time, but the warning about the unlisted method is not repeated.
    window->Play("opening");
    Frames(6);
    EXPECT_EQ(std::count(Lines(window).begin(), Lines(window).end(), "event half"), 2);
    EXPECT_EQ(log.Count(LogType::Warning, "NobodyListens"), 1);
    EXPECT_EQ(std::count(Lines(window).begin(), Lines(window).end(), "unlisted"), 0)
        << "a method its type does not list is not reachable by name";
}

TEST_F(AnimatorStateMachineTest, AnEventThatDestroysItsObjectEndsThatUpdateOnly) {
    Animator* doomed = Make("Doomed");
    doomed->GetSceneObject()->AddComponent<Demolisher>();
    Animator* other = Make("Other");
    // A Ref turns false once its animator is destroyed, so it can be tested afterwards. The raw
    // pointer must not be used after the frames below.
    Ref<Animator> watched(doomed);
    Frames(1);
    doomed->Play("opening");
    other->Play("opening");
    // The third frame passes 0.25 s and destroys the first object during its own update. The other
    // animator must still get all four frames: 0.4 s of 0.5 s is 0.8.
    Frames(4);
    EXPECT_FALSE(watched);
    EXPECT_EQ(std::count(Lines(other).begin(), Lines(other).end(), "event half"), 1);
    EXPECT_NEAR(other->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.8f, 1e-5f);
}

TEST_F(AnimatorStateMachineTest, BadDataWarnsNamingObjectControllerAndStateAndIsSkipped) {
    Animator* broken = Make("Broken", "Animation/Broken");
    // Two frames and still three warnings: each bad entry is reported once and not at every
    // update.
    Frames(2);
    EXPECT_EQ(log.Count(LogType::Warning, "'Broken'"), 3);
    EXPECT_TRUE(
        log.Contains("state 'stuck' of controller 'Broken': transition to 'start' has neither conditions"));
    EXPECT_TRUE(log.Contains("state 'start' of controller 'Broken': transition to missing state 'nowhere'"));
    EXPECT_TRUE(
        log.Contains("state 'start' of controller 'Broken': unregistered behaviour type 'NoSuchBehaviour'"));
    EXPECT_EQ(Lines(broken), (std::vector<std::string>{"enter start"}))
        << "the registered behaviour still runs";

    Animator* window = Make("Window");
    // Drops the earlier warnings, so those found below come from the two calls, which warn at once
    // without waiting for a frame.
    log.Clear();
    window->Play("ajar");
    window->CrossFade("ajar", 0.5f);
    EXPECT_TRUE(log.Contains("Animator on 'Window': Play: no state 'ajar' in controller 'Window'"));
    EXPECT_TRUE(log.Contains("CrossFade: no state 'ajar'"));
    Frames(1);
    EXPECT_TRUE(window->GetCurrentAnimatorStateInfo(0).IsName("closed"));
}

// Hooks that change their own animator mid-update must not crash, skip other animators or call the dead.
TEST_F(AnimatorStateMachineTest, HooksThatChangeOrDestroyTheirAnimatorLeaveTheOthersRunning) {
    for (const char* action : {"trigger", "play", "disable", "destroy", "destroyNow"}) {
        auto* controller = runtime.GetResources().Load<AnimatorController>("Animation/Window");
        // A copy of the window whose opening state also plays a mischief behaviour.
        auto made = std::make_unique<AnimatorController>();
        made->parameters = controller->parameters;
        made->layers = controller->layers;
        auto mischief = std::make_shared<MischiefBehaviour>();
        mischief->action = action;
        // Placed at the front so that the mischief runs before the state's HookLogBehaviour.
        // Whether "enter opening" is logged then tells if the animator went on calling hooks.
        made->layers[0].states[1].behaviours.insert(made->layers[0].states[1].behaviours.begin(),
                                                    {"MischiefBehaviour", mischief});
        // Each action gets its own path, since every round adds a controller to the same runtime's
        // resources.
        const std::string path = std::string("Animation/Mischief_") + action;
        runtime.GetResources().Add(path, std::move(made));

        // The troublemaker is created between two plain windows, so an update loop upset by its
        // removal would show in a neighbour.
        Animator* before = Make("Before");
        Animator* troublemaker = Make("Troublemaker", path.c_str());
        Animator* after = Make("After");
        Ref<Animator> watched(troublemaker);
        Frames(1);
        for (Animator* a : {before, troublemaker, after}) a->SetTrigger("open");
        Frames(2);
        for (Animator* a : {before, after}) {
            EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("opening")) << action;
            EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-5f) << action;
        }
        // An empty Ref is accepted for the two destroying actions alone; the other three must
        // leave the animator alive.
        if (Animator* survivor = watched.Get()) {
            EXPECT_EQ(std::count(Lines(survivor).begin(), Lines(survivor).end(), "enter opening"),
                      std::string(action) == "disable" ? 0 : 1)
                << action << ": the mischief runs first; a disabled animator calls no further hook";
        } else {
            EXPECT_TRUE(std::string(action).starts_with("destroy")) << action;
        }
        for (Animator* a : {before, after}) Destroy(a->GetSceneObject());
        // The troublemaker may be gone already, hence the check. The frame after it lets the
        // round's objects go before the next round makes its own.
        if (watched) Destroy(watched->GetSceneObject());
        Frames(1);
    }
}

}  // namespace
