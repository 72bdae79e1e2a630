/*
 * Plays a small timeline through a director and compares the hooks its graph nodes receive with
 * the expected order and weights. Recording behaviours append a line per logged hook to one
 * process-wide list, which the tests clear before a step and then compare whole. Weights and bound
 * objects stay on the nodes and are read from there, which works only while the graph exists,
 * between Play and Stop. Time moves by fixed frames of the runtime or by SetTime, which runs a
 * pass at once. The last test reads a timeline from JSON and checks its error lines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TempContentFixture.h"
#include "engine/Log.h"
#include "engine/PlayableDirector.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/TimelineAsset.h"
#include "engine/TypeRegistry.h"

using namespace engine;

namespace {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}
// Run after each recorded call with its text, when set.
std::function<void(const std::string&)>& AfterCall() {
    static std::function<void(const std::string&)> after;
    return after;
}

// Writes each hook it gets, with its name and the weight or bound object where the hook has one.
struct Recorder : PlayableBehaviour {
    std::string name = "clip";
    void Describe(FieldVisitor& v) override { v.Field("name", name); }
    // The call is stored before the hook runs, so calls that the hook sets off land behind it. The
    // text handed over is a reference into the vector: a hook must finish reading it before
    // causing another call, since a push may move the elements.
    void Log(const std::string& what) {
        Calls().push_back(what + " " + name);
        if (AfterCall()) AfterCall()(Calls().back());
    }
    void OnBehaviourCreated(Playable&) override { Log("OnBehaviourCreated"); }
    void OnBehaviourDestroyed(Playable&) override { Log("OnBehaviourDestroyed"); }
    void OnTimelineStarted(Playable&) override { Log("OnTimelineStarted"); }
    void OnTimelineStopped(Playable&) override { Log("OnTimelineStopped"); }
    // The weight is stored only after Log returns, so a pause made from inside an AfterCall hook
    // has its weight overwritten here.
    void OnClipStarted(Playable&, const FrameData& info) override {
        Log("OnClipStarted");
        weight = info.weight;
    }
    void OnClipPaused(Playable&, const FrameData& info) override {
        Log("OnClipPaused");
        weight = info.weight;
    }
    // Adds nothing to Calls(), which keeps the expected lists independent of the number of passes.
    // For the mixer, input i is the track's clip i, so inputWeights holds the clip weights in
    // track order.
    void MixFrame(Playable& playable, const FrameData&, Object* bound) override {
        boundSeen = bound;
        mixed = true;
        inputWeights.clear();
        for (int i = 0; i < playable.GetInputCount(); ++i) inputWeights.push_back(playable.GetInputWeight(i));
    }
    float weight = -1.0f;
    // A marker to compare, not to dereference: a later nullptr proves that MixFrame ran and was
    // given no object.
    Object* boundSeen = reinterpret_cast<Object*>(1);
    // Only ever set to true, so false means that no pass has mixed this node since its creation.
    bool mixed = false;
    std::vector<float> inputWeights;
};

class RecordedClip : public PlayableAssetOf<Recorder> {
public:
    ENGINE_TYPE(RecordedClip, PlayableAsset)
    ClipCaps clipCaps() const override { return ClipCaps::Blending; }
    Playable* CreateClipBehaviour(PlayableGraph& graph, SceneObject* owner) override {
        Calls().push_back("CreateClipBehaviour " + template_.name);
        return PlayableAssetOf<Recorder>::CreateClipBehaviour(graph, owner);
    }
};

class RecordedTrack : public TrackAsset {
public:
    ENGINE_TYPE(RecordedTrack, TrackAsset)
    bool AcceptsClip(const PlayableAsset& asset) const override {
        return dynamic_cast<const RecordedClip*>(&asset) != nullptr;
    }
    Playable* CreateMixer(PlayableGraph& graph, SceneObject*, int inputCount) override {
        Calls().push_back("CreateMixer");
        auto mixer = std::make_unique<Recorder>();
        mixer->name = "mixer";
        return graph.Create(std::move(mixer), inputCount);
    }
};

// A power of two, so summed frame times are exact in binary: 14 frames give precisely 1.75 s, and
// weights can be compared with EXPECT_EQ.
constexpr float kFrame = 0.125f;

// A 4 s timeline of one track: "A" from 0 to 2 s easing in over 1 s, "B" from 1.5 s to 3.5 s.
class PlayableGraphTest : public ::testing::Test {
protected:
    PlayableGraphTest() {
        // Both statics survive the previous test. A hook left in AfterCall could still hold the
        // this pointer of a fixture that is gone.
        Calls().clear();
        AfterCall() = nullptr;
        timeline.duration = 4.0;
        track = timeline.CreateTrack<RecordedTrack>("Track");
        TimelineClip& a = track->CreateClip<RecordedClip>(0.0, 2.0);
        a.easeInDuration = 1.0;
        a.Asset<RecordedClip>()->template_.name = "A";
        track->CreateClip<RecordedClip>(1.5, 2.0).Asset<RecordedClip>()->template_.name = "B";
        director = SceneObject::Create("Director")->AddComponent<PlayableDirector>();
        director->playableAsset = &timeline;
    }
    // Gives the behaviour of the clip at index, or the mixer's for a negative index. Nothing is
    // checked for null here, so call it only after Play and before Stop.
    Recorder* Node(int index) const {
        Playable* mixer = director->GetMixer(track);
        return index < 0 ? mixer->GetBehaviour<Recorder>() : mixer->GetInput(index)->GetBehaviour<Recorder>();
    }
    void Frames(int count) { runtime.StepFrames(count, kFrame); }

    Runtime runtime;
    TimelineAsset timeline;
    RecordedTrack* track = nullptr;
    PlayableDirector* director = nullptr;
};

TEST_F(PlayableGraphTest, PlayBuildsTheGraphInOrderAndWeightsFollowTheEasesAndOverlaps) {
    director->Play();
    Frames(2);
    // All nodes are made first, the mixer ahead of its clips; then each hook goes round them in
    // that order. B is not started, as it begins at 1.5 s and the time is 0.25 s.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"CreateMixer", "CreateClipBehaviour A", "CreateClipBehaviour B",
                                        "OnBehaviourCreated mixer", "OnBehaviourCreated A",
                                        "OnBehaviourCreated B", "OnTimelineStarted mixer",
                                        "OnTimelineStarted A", "OnTimelineStarted B", "OnClipStarted A"}));
    EXPECT_EQ(Node(-1)->inputWeights, (std::vector<float>{0.25f, 0.0f})) << "a quarter into the ease-in";
    EXPECT_TRUE(Node(0)->mixed);
    EXPECT_FALSE(Node(1)->mixed) << "an inactive clip is not mixed";

    Frames(12);  // 1.75 s: both clips cross-fade over their 0.5 s overlap
    EXPECT_EQ(Node(-1)->inputWeights, (std::vector<float>{0.5f, 0.5f}));
    Frames(4);  // 2.25 s
    EXPECT_EQ(Node(-1)->inputWeights, (std::vector<float>{0.0f, 1.0f}));
}

// The director skips MixFrame only on behaviours known to keep the empty one: one inherited from a base
// between is still called, and a behaviour handed over as a plain pointer is always called.
TEST(PlayableGraphMixing, OnlyBehavioursKnownToKeepTheEmptyMixFrameAreSkipped) {
    struct Inherited : Recorder {};
    PlayableGraph graph(nullptr);
    EXPECT_FALSE(graph.Create<PlayableBehaviour>()->MixesFrames());
    EXPECT_TRUE(graph.Create<Recorder>()->MixesFrames());
    EXPECT_TRUE(graph.Create<Inherited>()->MixesFrames());
    // The same class as in the first check gives the opposite answer, because the pointer's static
    // type does not settle what it points to.
    EXPECT_TRUE(graph.Create(std::make_unique<PlayableBehaviour>())->MixesFrames());
}

TEST_F(PlayableGraphTest, ClipsPauseWithWeightZeroAtTheirEndAndWithTheirWeightOnPause) {
    director->Play();
    Frames(4);  // 0.5 s
    Calls().clear();
    // Pause calls the hooks at once, without waiting for a frame. B was not playing yet, so it
    // gets OnTimelineStopped but no OnClipPaused.
    director->Pause();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"OnClipPaused A", "OnTimelineStopped mixer",
                                                 "OnTimelineStopped A", "OnTimelineStopped B"}));
    EXPECT_EQ(Node(0)->weight, 0.5f);
    Frames(3);
    EXPECT_EQ(director->time, 0.5) << "a paused graph holds";

    Calls().clear();
    director->Resume();
    Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"OnTimelineStarted mixer", "OnTimelineStarted A",
                                                 "OnTimelineStarted B", "OnClipStarted A"}));
    Calls().clear();
    Frames(12);  // 2.125 s: A has ended
    EXPECT_EQ(Calls(), (std::vector<std::string>{"OnClipStarted B", "OnClipPaused A"}));
    EXPECT_EQ(Node(0)->weight, 0.0f);

    Calls().clear();
    // Stop pauses what still plays, stops the nodes, then destroys them. A was paused at its end
    // and is not paused again.
    director->Stop();
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"OnClipPaused B", "OnTimelineStopped mixer", "OnTimelineStopped A",
                                        "OnTimelineStopped B", "OnBehaviourDestroyed mixer",
                                        "OnBehaviourDestroyed A", "OnBehaviourDestroyed B"}));
    EXPECT_EQ(director->GetGraph(), nullptr);
}

// Weights at the edges of the eases, met both by a pass that starts clips and by the passes between edges.
TEST_F(PlayableGraphTest, WeightsAreExactAtTheEdgesOfTheEases) {
    // Added before Play, so that the graph has an input 2 for it. The ease-out runs from 3.75 s to
    // 4 s: at 3.875 s half the weight is left.
    TimelineClip& c = track->CreateClip<RecordedClip>(3.5, 0.5);  // after B, no ease-in, ease-out 0.25 s
    c.easeOutDuration = 0.25;
    director->Play();
    // At 1.625 s a quarter of the 0.5 s overlap is done, which gives 0.75 and 0.25. At 3.5 s B is
    // already over and the third clip has full weight: a clip's start counts as inside it, its end
    // as outside.
    const struct {
        double time;
        std::vector<float> weights;
    } cases[] = {
        {0.0, {0.0f, 0.0f, 0.0f}},     {1.0, {1.0f, 0.0f, 0.0f}},  {1.5, {1.0f, 0.0f, 0.0f}},
        {1.625, {0.75f, 0.25f, 0.0f}}, {2.0, {0.0f, 1.0f, 0.0f}},  {3.0, {0.0f, 1.0f, 0.0f}},
        {3.5, {0.0f, 0.0f, 1.0f}},     {3.75, {0.0f, 0.0f, 1.0f}}, {3.875, {0.0f, 0.0f, 0.5f}},
        {4.0, {0.0f, 0.0f, 0.0f}},
    };
    // The second round starts by going back from 4 s to 0. That first case gets no pass before it,
    // which keeps the written time from turning negative.
    for (const bool stepped : {false, true}) {
        for (const auto& [time, weights] : cases) {
            // Stepped: a first pass just before `time` lets the pass at `time` be one between edges.
            if (stepped && time > 0.0) director->SetTime(time - 1e-9);
            director->SetTime(time);
            EXPECT_EQ(Node(-1)->inputWeights, weights) << "at " << time << (stepped ? " stepped" : "");
        }
    }
}

TEST_F(PlayableGraphTest, WritingTheTimeStartsOnlyTheClipsActiveThereAndUnboundMixersGetNone) {
    director->Play();
    Calls().clear();
    // Lies past B's end at 3.5 s. The empty list also shows that Play itself runs the created and
    // started hooks but starts no clip, or A would be paused here.
    director->SetTime(timeline.duration - 2.0 / timeline.frameRate);
    EXPECT_EQ(Calls(), (std::vector<std::string>{})) << "no clip is active near the end";
    director->SetTime(3.0);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"OnClipStarted B"})) << "A was passed over";
    EXPECT_EQ(Node(-1)->boundSeen, nullptr);
    EXPECT_EQ(Node(1)->boundSeen, nullptr);

    SceneObject* bound = SceneObject::Create("Bound");
    director->SetGenericBinding(track, bound);
    // At speed 0 the time stands still but frames still run passes, which is how a binding made
    // after Play reaches the mixer.
    director->speed = 0.0;
    Frames(2);
    EXPECT_EQ(director->time, 3.0) << "speed 0 holds";
    EXPECT_EQ(Node(-1)->boundSeen, bound);
}

TEST_F(PlayableGraphTest, AHookThatPausesTheDirectorMidPassLeavesTheRestOfThePassToTheClipsAsTheyStand) {
    director->Play();
    // The calls that Pause logs come back through this hook too; none equals the text tested for,
    // so the recursion ends there.
    AfterCall() = [this](const std::string& call) {
        if (call == "OnClipStarted B") director->Pause();
    };
    Calls().clear();
    // This time lies in the overlap, so one pass starts A and then B. The pause made inside B's
    // start runs all its hooks before the pass goes on to mixing.
    director->SetTime(1.75);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"OnClipStarted A", "OnClipStarted B", "OnClipPaused A",
                                                 "OnClipPaused B", "OnTimelineStopped mixer",
                                                 "OnTimelineStopped A", "OnTimelineStopped B"}));
    EXPECT_TRUE(Node(-1)->mixed);
    EXPECT_FALSE(Node(0)->mixed) << "paused clips are not mixed";
    EXPECT_FALSE(Node(1)->mixed);

    // Resumed at the same time, both clips start again and mix; later passes leave them playing.
    AfterCall() = nullptr;
    Calls().clear();
    director->Resume();
    director->SetTime(1.75);
    director->SetTime(1.8);
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"OnTimelineStarted mixer", "OnTimelineStarted A",
                                        "OnTimelineStarted B", "OnClipStarted A", "OnClipStarted B"}));
    EXPECT_TRUE(Node(0)->mixed);
    EXPECT_TRUE(Node(1)->mixed);
    // Of the 0.5 s overlap 0.2 s are left, and 0.2 / 0.5 = 0.4. As 1.8 has no exact binary form,
    // the comparison allows a tolerance.
    EXPECT_FLOAT_EQ(Node(-1)->inputWeights[0], 0.4f) << "weights move between passes";
}

TEST_F(PlayableGraphTest, ActivationTracksHoldTheirObjectActiveDuringClips) {
    SceneObject* door = SceneObject::Create("Door");
    auto* activation = timeline.CreateTrack<ActivationTrack>("Door");
    // Active from 0.5 s to 1 s. The checks fall at 0.125 s, 0.625 s and 1.125 s: before, within
    // and after the clip.
    activation->CreateClip<ActivationPlayableAsset>(0.5, 0.5);
    director->SetGenericBinding(activation, door);
    director->Play();
    Frames(1);
    EXPECT_FALSE(door->ActiveSelf());
    Frames(4);
    EXPECT_TRUE(door->ActiveSelf());
    Frames(4);
    EXPECT_FALSE(door->ActiveSelf());
    director->Stop();
    EXPECT_TRUE(door->ActiveSelf()) << "its state of before comes back with the graph's end";
}

// Timelines from content: what cannot play is left out with an error line naming file and field.
class TimelineReading : public TempContentFixture {};

TEST_F(TimelineReading, BadClipsAndTracksAreLeftOutWithAnErrorLine) {
    TypeRegistry::Global().Register<RecordedTrack>();
    TypeRegistry::Global().Register<RecordedClip>();
    auto clip = [](const std::string& timing, const std::string& type) {
        return "{" + timing + R"(, "asset": {"type": ")" + type + R"(", "template": {"name": "x"}}})";
    };
    // Only the first of the five clips can play. The others have, in turn, a negative start, an
    // ease-in longer than the clip, an unknown type and an asset that AcceptsClip refuses.
    Write("Resources/Bad.asset.json",
          R"({"type": "TimelineAsset", "fields": {"duration": 2, "frameRate": 0, "tracks": [
              {"type": "RecordedTrack", "name": "T", "clips": [)" +
              clip(R"("start": 0, "duration": 1)", "RecordedClip") + "," +
              clip(R"("start": -1, "duration": 1)", "RecordedClip") + "," +
              clip(R"("start": 0, "duration": 1, "easeInDuration": 2)", "RecordedClip") + "," +
              clip(R"("start": 0, "duration": 1)", "NoSuchClip") + "," +
              clip(R"("start": 0, "duration": 1)", "ActivationPlayableAsset") + R"(]},
              {"type": "NoSuchTrack", "name": "U"}]}})");
    Runtime runtime(content);
    LogCapture log;
    auto* timeline = runtime.GetResources().Load<TimelineAsset>("Bad");
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->frameRate, 60.0);
    ASSERT_EQ(timeline->GetOutputTracks().size(), 1u);
    EXPECT_EQ(timeline->GetOutputTracks()[0]->clips.size(), 1u);
    // The indices in these messages are positions in the file, counted before anything is dropped:
    // the second clip is clips[1], although only one clip remains.
    for (const char* line :
         {"field 'frameRate': a frame rate of 0 or less; 60 is used",
          "field 'tracks[0].clips[1]': track 'T' has a negative or non-finite time",
          "field 'tracks[0].clips[2]': track 'T' has eases longer than the clip",
          "unknown clip type 'NoSuchClip'", "a clip asset ActivationPlayableAsset of another track's kind",
          "field 'tracks[1].type': Unknown track type NoSuchTrack"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(log.Count(LogType::Error, line), 1);
        EXPECT_EQ(log.Count(LogType::Error, "Bad"), log.Count(LogType::Error)) << "each line names the file";
    }
}

}  // namespace
