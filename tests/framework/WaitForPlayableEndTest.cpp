/*
 * Plays a short timeline through a director and checks the frame in which a routine waiting for
 * its end goes on. Making the wait is what starts the playback; from then on the routine asks it
 * once per frame whether to keep waiting. Frames are stepped by hand at a fixed length, so the
 * expected frame numbers can be counted out exactly. Other tests cover the binding of tracks by a
 * controller and a director that is null or destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/PlayableDirector.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/TimelineAsset.h"
#include "framework/WaitForPlayableEnd.h"
#include "story/cinematics/DirectorController.h"

using engine::PlayableDirector;
using engine::Routine;
using KTN::WaitForPlayableEnd;

namespace {

struct Host : engine::Component {};
// The abstract controller made concrete, as each of the game's directors does.
struct StoryDirector : DirectorController {};

Routine PlayThenRecord(PlayableDirector* director, engine::TimelineAsset* timeline,
                       std::vector<long long>* ends) {
    // The wait is made when the routine first runs, which StartRoutine does at once, so the
    // director is already playing when that call returns.
    co_await WaitForPlayableEnd(director, timeline);
    ends->push_back(engine::Time::FrameCount());
}

// A one-second timeline whose one track drives the object "Hero", played in frames of 1/4 s.
class WaitForPlayableEndTest : public ::testing::Test {
protected:
    WaitForPlayableEndTest() {
        timeline.duration = 1.0;
        // The track lies in a group that bears the same name as the scene object the controller is
        // expected to bind to it.
        walk = timeline.CreateTrack<engine::ActivationTrack>(
            "Walk", timeline.CreateTrack<engine::GroupTrack>("Hero"));
        hero = engine::SceneObject::Create("Hero");
        directorObject = engine::SceneObject::Create("CinematicDirector");
        director = directorObject->AddComponent<PlayableDirector>();
        host = engine::SceneObject::Create("Host")->AddComponent<Host>();
    }
    void Frames(int count) { runtime.StepFrames(count, 0.25f); }

    engine::Runtime runtime;
    engine::TimelineAsset timeline;
    engine::TrackAsset* walk = nullptr;
    engine::SceneObject* hero = nullptr;
    engine::SceneObject* directorObject = nullptr;
    PlayableDirector* director = nullptr;
    Host* host = nullptr;
    std::vector<long long> ends;
};

TEST_F(WaitForPlayableEndTest, RoutineGoesOnInTheFrameAfterTheTimelineEnds) {
    host->StartRoutine(PlayThenRecord(director, &timeline, &ends));
    EXPECT_EQ(director->playableAsset.Get(), &timeline);
    EXPECT_EQ(director->state(), engine::PlayState::Playing);

    // Four frames of 0.25 s make up the full second. The director then stops and its time goes
    // back to 0, but the routine has not yet noticed.
    Frames(4);
    EXPECT_EQ(director->time, 0.0) << "the timeline ended in the fourth frame";
    EXPECT_TRUE(ends.empty());
    Frames(1);
    EXPECT_EQ(ends, (std::vector<long long>{5}));
}

TEST_F(WaitForPlayableEndTest, HoldsBeforeTheFirstAdvanceAndWhileTimeScaleIsZero) {
    engine::Time::SetTimeScale(0.0f);
    host->StartRoutine(PlayThenRecord(director, &timeline, &ends));
    // At scale 0 the director stays at time 0, the value it also has after ending, so the wait
    // cannot judge by the time alone.
    Frames(3);
    EXPECT_TRUE(ends.empty()) << "the director plays at time 0 and the wait holds";

    engine::Time::SetTimeScale(1.0f);
    Frames(5);
    // Three held frames, four to play the second and one more for the routine to notice: 3 + 4 + 1
    // = 8.
    EXPECT_EQ(ends, (std::vector<long long>{8}));
}

TEST_F(WaitForPlayableEndTest, ControllerRebindsTheTracksBeforeTheDirectorStarts) {
    directorObject->AddComponent<StoryDirector>();
    engine::Object* boundAtStart = nullptr;
    // Reads the binding at the moment the director starts. Looking only afterwards could not tell
    // whether the track was bound before or after that.
    director->played.push_back([&](PlayableDirector& d) { boundAtStart = d.GetGenericBinding(walk); });

    host->StartRoutine(PlayThenRecord(director, &timeline, &ends));
    EXPECT_EQ(boundAtStart, hero);
}

TEST_F(WaitForPlayableEndTest, WithoutControllerPlaysUnboundAndWithoutDirectorEndsAtOnce) {
    host->StartRoutine(PlayThenRecord(director, &timeline, &ends));
    EXPECT_EQ(director->GetGenericBinding(walk), nullptr);
    EXPECT_EQ(director->state(), engine::PlayState::Playing);

    // Has to exist before the wait is made, because the constructor logs the error.
    engine::LogCapture log;
    WaitForPlayableEnd none(nullptr, &timeline);
    EXPECT_FALSE(none.KeepWaiting());
    EXPECT_EQ(log.Count(engine::LogType::Error, "WaitForPlayableEnd was given no director"), 1);

    engine::DestroyImmediate(directorObject);
    // The director is destroyed in mid-play, and the next frame check lets the routine go on,
    // hence frame 1.
    Frames(1);
    EXPECT_EQ(ends, (std::vector<long long>{1})) << "a destroyed director ends the wait";
}

}  // namespace
