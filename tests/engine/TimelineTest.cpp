/*
 * Checks how PlayableDirector plays a timeline and how TimelineAsset and directors load from JSON
 * content. The playback tests step a Runtime in quarter-second frames and compare the director's
 * time, its state and the recorded order of its played and stopped callbacks. The loading tests
 * write an asset and a scene to a content folder first, then start a Runtime on that folder and
 * read the results back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempContentFixture.h"
#include "engine/Log.h"
#include "engine/PlayableDirector.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/TimelineAsset.h"
#include "engine/TypeRegistry.h"

using namespace engine;

namespace {

// Frame times are exact binary fractions so times compare exactly.
constexpr float kFrame = 0.25f;

// Runs one director on a one-second timeline, four frames long; other lasts eight frames. Members
// are initialised before the constructor body, so the runtime exists by the time the scene object
// is created.
class PlayableDirectorTest : public ::testing::Test {
protected:
    PlayableDirectorTest() {
        timeline.SetName("Intro");
        timeline.duration = 1.0;
        other.duration = 2.0;
        director = SceneObject::Create("Director")->AddComponent<PlayableDirector>();
        director->playableAsset = &timeline;
        // Both callbacks append to one list, so a test can check their order as well as their
        // number.
        director->played.push_back([this](PlayableDirector&) { events.push_back("played"); });
        director->stopped.push_back([this](PlayableDirector&) { events.push_back("stopped"); });
    }
    void Frames(int count) { runtime.StepFrames(count, kFrame); }
    bool Playing() const { return director->state() == PlayState::Playing; }

    Runtime runtime;
    TimelineAsset timeline;
    TimelineAsset other;
    PlayableDirector* director = nullptr;
    std::vector<std::string> events;
};

TEST_F(PlayableDirectorTest, PlaysForItsDurationThenStopsAtTimeZero) {
    director->Play();
    EXPECT_TRUE(Playing());
    EXPECT_EQ(director->time, 0.0);
    Frames(3);
    EXPECT_EQ(director->time, 0.75);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(events, (std::vector<std::string>{"played"}));

    // The fourth frame reaches the duration of 1.0, and within that same frame the director stops
    // and goes back to 0, so 1.0 is not seen from outside.
    Frames(1);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(director->time, 0.0);
    EXPECT_EQ(events, (std::vector<std::string>{"played", "stopped"}));
    Frames(2);
    EXPECT_EQ(director->time, 0.0) << "a stopped director stays at its start";
}

TEST_F(PlayableDirectorTest, AtTheEndHoldKeepsTheLastTimeAndLoopWraps) {
    struct Case {
        DirectorWrapMode mode;
        int frames;
        double time;
    };
    // Nine frames make 2.25 seconds, which Hold keeps at 1.0. Under Loop, five frames make 1.25
    // and wrap to 0.25, while eight make exactly two rounds and land on 0.0.
    for (const Case& c : {Case{DirectorWrapMode::Hold, 4, 1.0}, Case{DirectorWrapMode::Hold, 9, 1.0},
                          Case{DirectorWrapMode::Loop, 5, 0.25}, Case{DirectorWrapMode::Loop, 8, 0.0}}) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << static_cast<int>(c.mode) << ", " << c.frames << " frames");
        // The cases share one director that is still playing from the case before; Stop puts its
        // time back to 0 so that the frame counts start afresh.
        director->Stop();
        director->extrapolationMode = c.mode;
        director->Play();
        Frames(c.frames);
        EXPECT_EQ(director->time, c.time);
        EXPECT_TRUE(Playing());
    }
}

TEST_F(PlayableDirectorTest, PauseHoldsTimeResumeGoesOnAndStopEndsIt) {
    director->Play();
    Frames(1);
    director->Pause();
    Frames(3);
    EXPECT_EQ(director->time, 0.25);
    EXPECT_FALSE(Playing());

    director->Resume();
    Frames(1);
    EXPECT_EQ(director->time, 0.5);
    director->Pause();
    director->Play();
    Frames(1);
    EXPECT_EQ(director->time, 0.75) << "Play after Pause goes on from where it was";

    director->Stop();
    EXPECT_EQ(director->time, 0.0);
    director->Resume();
    Frames(1);
    EXPECT_FALSE(Playing()) << "a stopped director does not resume";
    EXPECT_EQ(director->time, 0.0);
    // Play, Resume and the second Play give only two played entries between them, and the refused
    // Resume after Stop adds nothing behind stopped.
    EXPECT_EQ(events, (std::vector<std::string>{"played", "played", "stopped"}));
}

TEST_F(PlayableDirectorTest, TimeScaleZeroHoldsGameTimeDirectorButNotUnscaledOne) {
    auto* unscaled = SceneObject::Create("Unscaled")->AddComponent<PlayableDirector>();
    unscaled->timeUpdateMode = DirectorUpdateMode::UnscaledGameTime;
    // This director has no playableAsset set, so Play is handed its timeline. The two-second one
    // is needed: the test runs it to 1.25, past the end of the other.
    unscaled->Play(&other);
    director->Play();
    Time::SetTimeScale(0.0f);
    Frames(3);
    EXPECT_EQ(director->time, 0.0);
    // A time scale of zero freezes the time but does not count as a pause.
    EXPECT_TRUE(Playing());
    EXPECT_EQ(unscaled->time, 0.75);

    Time::SetTimeScale(0.5f);
    Frames(2);
    // Two frames at half scale add 2 x 0.125 to game time, while the unscaled director gains the
    // full 0.5 on top of 0.75.
    EXPECT_EQ(director->time, 0.25);
    EXPECT_EQ(unscaled->time, 1.25);
}

TEST_F(PlayableDirectorTest, AnotherTimelineStartsFromZeroAndNoTimelinePlaysNothing) {
    director->Play();
    Frames(2);
    director->Play(&other);
    EXPECT_EQ(director->time, 0.0);
    EXPECT_EQ(director->duration(), 2.0);
    // Five frames reach 1.25, beyond the first timeline's 1.0, so a director still using the old
    // duration would have stopped.
    Frames(5);
    EXPECT_EQ(director->time, 1.25) << "the second timeline's own duration counts";

    director->Stop();
    LogCapture log;
    director->Play(nullptr);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(log.Count(LogType::Warning, "Director on 'Director' has no timeline to play"), 1);
    // Play(nullptr) also clears the timeline set before, leaving no duration to report.
    EXPECT_EQ(director->duration(), 0.0);
}

TEST_F(PlayableDirectorTest, InactiveDirectorHoldsItsTime) {
    director->Play();
    Frames(1);
    director->GetSceneObject()->SetActive(false);
    Frames(2);
    EXPECT_EQ(director->time, 0.25);
    director->GetSceneObject()->SetActive(true);
    // Playback goes on from 0.25 without another Play; the two inactive frames are not caught up.
    Frames(1);
    EXPECT_EQ(director->time, 0.5);
}

TEST_F(PlayableDirectorTest, GenericBindingAnswersNoneOnceTheObjectIsDestroyed) {
    TrackAsset* track = timeline.CreateTrack("Walk");
    SceneObject* hero = SceneObject::Create("Hero");
    EXPECT_EQ(director->GetGenericBinding(track), nullptr);
    director->SetGenericBinding(track, hero);
    EXPECT_EQ(director->GetGenericBinding(track), hero);
    // Bindings are looked up by the key object, so one that was never bound answers null even
    // while the track has a binding.
    EXPECT_EQ(director->GetGenericBinding(&timeline), nullptr);
    // A binding does not keep its object alive, and the lookup must notice the destruction instead
    // of returning the old pointer.
    DestroyImmediate(hero);
    EXPECT_EQ(director->GetGenericBinding(track), nullptr);
}

class TimelineData : public TempContentFixture {
protected:
    void SetUp() override {
        TempContentFixture::SetUp();
        // Covers the loader's cases: tracks with no type, which load as plain tracks, groups
        // nested two deep, and a type that is not registered.
        Write("Resources/Cinematics/Intro.asset.json", R"({"type": "TimelineAsset", "fields": {
            "duration": 4.5, "tracks": [
              {"name": "Camera", "clips": [{"start": 0.5, "duration": 2, "displayName": "Pan"}]},
              {"type": "GroupTrack", "name": "Hero", "tracks": [
                {"type": "TrackAsset", "name": "Walk"},
                {"type": "GroupTrack", "name": "Props", "tracks": [{"name": "Hat"}]}]},
              {"type": "NoSuchTrack", "name": "Odd"}]}})");
        // The scene names the asset by its path under Resources, without the .asset.json ending.
        // The enum fields are stored as numbers: 1 is Hold in the first and UnscaledGameTime in
        // the second.
        Write("Scenes/Cinema.scene.json",
              R"({"objects": [{"id": 1, "name": "CinematicDirector", "components": [
            {"id": 2, "type": "PlayableDirector", "fields": {"playableAsset": {"asset": "Cinematics/Intro"},
             "extrapolationMode": 1, "timeUpdateMode": 1}}]}]})");
    }
};

TEST_F(TimelineData, TracksLoadAsATreeAndOutputTracksSkipGroups) {
    Runtime runtime(content);
    LogCapture log;
    auto* timeline = runtime.GetResources().Load<TimelineAsset>("Cinematics/Intro");
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->duration, 4.5);
    EXPECT_EQ(log.Count(LogType::Error, "Unknown track type NoSuchTrack in 'Intro'; the track is left out"),
              1);

    std::vector<std::string> names;
    std::vector<std::string> parents;
    // Groups are left out but their children are visited in place, depth first, so Walk and Hat
    // follow Camera. A top-level track has the timeline itself as its parent.
    for (TrackAsset* track : timeline->GetOutputTracks()) {
        names.push_back(track->GetName());
        parents.push_back(track->GetParent()->GetName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Camera", "Walk", "Hat"}));
    EXPECT_EQ(parents, (std::vector<std::string>{"Intro", "Hero", "Props"}));

    const TrackAsset& camera = *timeline->GetRootTracks()[0];
    ASSERT_EQ(camera.clips.size(), 1u);
    EXPECT_EQ(camera.clips[0].start, 0.5);
    EXPECT_EQ(camera.clips[0].end(), 2.5);
    EXPECT_EQ(camera.clips[0].displayName, "Pan");
    // Groups are skipped only among the output tracks; the root list still holds them.
    EXPECT_EQ(TypeRegistry::Global().NameOf(*timeline->GetRootTracks()[1]), "GroupTrack");
}

TEST_F(TimelineData, DirectorLoadsFromASceneAndPlaysItsTimeline) {
    Runtime runtime(content);
    runtime.Scenes().SetBuildList({"Scenes/Cinema"});
    runtime.Scenes().LoadScene(0);
    SceneObject* object = runtime.FindObject("CinematicDirector");
    ASSERT_NE(object, nullptr);
    auto* director = object->GetComponent<PlayableDirector>();
    ASSERT_NE(director, nullptr);
    ASSERT_TRUE(director->playableAsset);
    EXPECT_EQ(director->playableAsset->GetName(), "Intro");
    EXPECT_EQ(director->extrapolationMode, DirectorWrapMode::Hold);
    EXPECT_EQ(director->timeUpdateMode, DirectorUpdateMode::UnscaledGameTime);
    EXPECT_EQ(director->state(), PlayState::Paused) << "a director waits to be started";

    director->Play();
    // Twenty frames make 5.0 seconds, past the duration of 4.5, so the Hold mode loaded from the
    // scene keeps the time at the end.
    runtime.StepFrames(20, kFrame);
    EXPECT_EQ(director->time, 4.5);
}

}  // namespace
