/*
 * A video player runs against a temporary content folder, with time advanced by hand in steps of
 * 0.05 s. Play and Prepare only make requests; the following step carries them out and notifies
 * the handlers, and playback time moves from the step after that. Handlers are added under an
 * owning scene object, which is also the key for removing them. The step counts in the tests
 * therefore add one step for each start or failure to those that cover the length of the file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempContentFixture.h"
#include "engine/Log.h"
#include "engine/OffscreenPresenter.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/VideoPlayer.h"

using namespace engine;

namespace {

// Twenty steps make a second, so the 2.5 s file lasts 50 steps.
constexpr float kFrame = 0.05f;

// The content folder comes from the base class, so the runtime is made in SetUp, once the base is
// set up and the files are written, rather than in a constructor.
class VideoPlayerTest : public TempContentFixture {
protected:
    void SetUp() override {
        TempContentFixture::SetUp();
        // The bytes are no real video: length and size come from the JSON sidecar next to the
        // file.
        Write("StreamingAssets/Videos/Intro.mp4", "frames");
        Write("StreamingAssets/Videos/Intro.mp4.video.json",
              R"({"duration": 2.5, "width": 1080, "height": 1920})");
        runtime = std::make_unique<Runtime>(content);
        player = runtime->CreateObject("Video")->AddComponent<VideoPlayer>();
        listener = runtime->CreateObject("Listener");
        // Relative to StreamingAssets, where the files above were written.
        player->SetUrl("Videos/Intro.mp4");
    }
    // Records every notification of the player under `owner`'s name.
    void Record(SceneObject* owner, std::vector<std::string>& into) {
        // The name is copied into the handlers, while the list is captured by reference and so
        // must outlive them or be unsubscribed first.
        const std::string who = owner->GetName();
        player->prepareCompleted.Add(owner,
                                     [&into, who](VideoPlayer&) { into.push_back(who + " prepared"); });
        player->started.Add(owner, [&into, who](VideoPlayer&) { into.push_back(who + " started"); });
        player->loopPointReached.Add(owner, [&into, who](VideoPlayer&) { into.push_back(who + " end"); });
        player->errorReceived.Add(owner, [&into, who](VideoPlayer&, const std::string& message) {
            into.push_back(who + " error: " + message);
        });
    }
    // Unscaled seconds from the start of playback to the end of the file.
    float PlayToTheEnd() {
        int starts = 0, ends = 0;
        player->started.Add(listener, [&starts](VideoPlayer&) { ++starts; });
        player->loopPointReached.Add(listener, [&ends](VideoPlayer&) { ++ends; });
        player->Play();
        // This step only starts playback and leaves the time at zero, so it is not counted in the
        // result.
        runtime->Step(kFrame);
        EXPECT_EQ(starts, 1);
        int frames = 0;
        // The limit stops the loop if the end is never reported; the check below then fails
        // instead of the test hanging.
        while (ends == 0 && frames < 1000) {
            runtime->Step(kFrame);
            ++frames;
        }
        EXPECT_EQ(ends, 1);
        // Both handlers refer to local counters, so they must be removed before this function
        // returns. That also lets it be called again for the next case.
        player->started.Remove(listener);
        player->loopPointReached.Remove(listener);
        return static_cast<float>(frames) * kFrame;
    }

    std::unique_ptr<Runtime> runtime;
    VideoPlayer* player = nullptr;
    SceneObject* listener = nullptr;
};

TEST_F(VideoPlayerTest, PreparesAtTheNextStepAndStartsAtTheStepAfterPlay) {
    std::vector<std::string> seen;
    Record(listener, seen);
    player->Prepare();
    // Prepare has only asked so far; the file is looked at in the next step.
    EXPECT_FALSE(player->isPrepared());
    runtime->Step(kFrame);
    EXPECT_TRUE(player->isPrepared());
    EXPECT_EQ(player->length(), 2.5);
    EXPECT_EQ(player->width(), 1080);
    EXPECT_EQ(player->height(), 1920);
    EXPECT_EQ(seen, std::vector<std::string>({"Listener prepared"}));

    player->Play();
    // The playing state changes at once, but the notification waits for the step.
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(seen.size(), 1u);
    runtime->Step(kFrame);
    EXPECT_EQ(seen, std::vector<std::string>({"Listener prepared", "Listener started"}));
    EXPECT_EQ(player->time(), 0.0);
    runtime->Step(kFrame);
    EXPECT_NEAR(player->time(), kFrame, 1e-6);
}

TEST_F(VideoPlayerTest, EndsAfterItsLengthOfUnscaledTimeOverThePlaybackSpeed) {
    struct Case {
        float speed;
        float timeScale;
        float expected;
    };
    // The expected time is 2.5 s divided by the playback speed. At speed 2 a step covers 0.1 s of
    // video, so 25 steps or 1.25 s pass. The time scale must make no difference, even at zero.
    for (const Case& c :
         {Case{1.0f, 1.0f, 2.5f}, Case{2.0f, 1.0f, 1.25f}, Case{1.0f, 0.0f, 2.5f}, Case{2.0f, 0.0f, 1.25f}}) {
        runtime->Time().timeScale = c.timeScale;
        player->playbackSpeed = c.speed;
        // The previous case left the player at the end of the file, so it is rewound first.
        player->Stop();
        EXPECT_NEAR(PlayToTheEnd(), c.expected, 1e-4) << c.speed << " at time scale " << c.timeScale;
        EXPECT_FALSE(player->isPlaying());
        // Reaching the end leaves the time at the full length; only Stop takes it back to zero.
        EXPECT_EQ(player->time(), 2.5);
    }
}

TEST_F(VideoPlayerTest, PauseHoldsTheTimeStopRewindsAndALoopGoesOn) {
    player->Play();
    // One step to start and ten that advance: 10 * 0.05 = 0.5 s.
    runtime->StepFrames(11, kFrame);
    EXPECT_NEAR(player->time(), 0.5, 1e-5);
    player->Pause();
    EXPECT_FALSE(player->isPlaying());
    runtime->StepFrames(10, kFrame);
    EXPECT_NEAR(player->time(), 0.5, 1e-5);
    player->Play();
    // Resuming costs a starting step too, so three steps add only 0.1 s.
    runtime->StepFrames(3, kFrame);  // the first step starts it again
    EXPECT_NEAR(player->time(), 0.6, 1e-5);
    player->Stop();
    EXPECT_EQ(player->time(), 0.0);
    EXPECT_FALSE(player->isPlaying());

    int ends = 0;
    player->loopPointReached.Add(listener, [&ends](VideoPlayer&) { ++ends; });
    player->isLooping = true;
    player->Play();
    runtime->StepFrames(1 + 120, kFrame);  // 6 s: two ends of a 2.5 s file
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(player->isPlaying());
    // A loop carries on from the start of the file: 6 s less two passes of 2.5 s leaves 1 s.
    EXPECT_NEAR(player->time(), 1.0, 1e-4);
}

TEST_F(VideoPlayerTest, HandlersAreRemovedByOwnerAndSkippedOnceTheirOwnerIsDestroyed) {
    SceneObject* other = runtime->CreateObject("Other");
    std::vector<std::string> seen;
    Record(listener, seen);
    Record(other, seen);
    // Removes this owner's handler from one event only, so its "started" handler still reports
    // below.
    player->prepareCompleted.Remove(listener);
    Destroy(other);
    player->Play();
    runtime->Step(kFrame);
    // Destruction is carried out at the end of the frame: until then the owner's handlers run.
    EXPECT_EQ(seen, std::vector<std::string>({"Other prepared", "Listener started", "Other started"}));
    player->Stop();
    player->Play();
    runtime->Step(kFrame);
    // The second start adds only the listener's entry, because the other owner is gone by then.
    // Within one event, handlers run in the order they were added.
    EXPECT_EQ(seen, std::vector<std::string>(
                        {"Other prepared", "Listener started", "Other started", "Listener started"}));
}

TEST_F(VideoPlayerTest, HandlersMayDestroyThePlayerOrPlayTheNextFile) {
    Write("StreamingAssets/Videos/Next.mp4", "frames");
    // A sidecar with only a duration is enough to play.
    Write("StreamingAssets/Videos/Next.mp4.video.json", R"({"duration": 1})");
    std::vector<std::string> seen;
    // The end of the first file plays the next one; a failing file's handler moves on to a good one.
    player->loopPointReached.Add(listener, [&seen](VideoPlayer& p) {
        seen.push_back("end " + p.url());
        // Without this test the end of the second file would queue the missing one again, and the
        // chain would never finish.
        if (p.url() == "Videos/Intro.mp4") {
            p.SetUrl("Videos/None.mp4");
            p.Play();
        }
    });
    player->errorReceived.Add(listener, [&seen](VideoPlayer& p, const std::string&) {
        seen.push_back("error " + p.url());
        p.SetUrl("Videos/Next.mp4");
        p.Play();
    });
    player->Play();
    // One step starts the first file and 50 play it. One step then fails on the missing file, one
    // starts the next file and 20 play its single second.
    runtime->StepFrames(1 + 50 + 1 + 1 + 20, kFrame);
    EXPECT_EQ(seen, (std::vector<std::string>{"end Videos/Intro.mp4", "error Videos/None.mp4",
                                              "end Videos/Next.mp4"}));

    // A handler that destroys the player at once ends its step there.
    player->started.Add(listener, [](VideoPlayer& p) { DestroyImmediate(p.GetSceneObject()); });
    player->Play();
    runtime->StepFrames(3, kFrame);
    // Looked up through the runtime, because the fixture's player pointer no longer points to a
    // living object.
    EXPECT_EQ(runtime->FindObjectOfType<VideoPlayer>(), nullptr);
}

TEST_F(VideoPlayerTest, UnreadableFileOrSidecarCallsTheErrorHandlerAndNeverPrepares) {
    Write("StreamingAssets/Videos/NoMeta.mp4", "frames");
    Write("StreamingAssets/Videos/BadMeta.mp4", "frames");
    Write("StreamingAssets/Videos/BadMeta.mp4.video.json", R"({"duration": "long"})");
    // Lies one level above StreamingAssets, where the "../" address below leads. That address must
    // be refused for leaving the folder, not reported as missing.
    Write("Secret.mp4.video.json", R"({"duration": 1})");
    struct Case {
        const char* url;
        const char* error;
    };
    const Case cases[] = {
        {"Videos/None.mp4", "Video file 'Videos/None.mp4' not found"},
        {"Videos/NoMeta.mp4", "Video metadata 'Videos/NoMeta.mp4.video.json' not found"},
        {"Videos/BadMeta.mp4", "Video metadata 'Videos/BadMeta.mp4.video.json' has no positive \"duration\""},
        {"../Secret.mp4", "Video file '../Secret.mp4' is refused"},
    };
    LogCapture log;
    for (const Case& c : cases) {
        std::vector<std::string> seen;
        Record(listener, seen);
        player->SetUrl(c.url);
        player->Play();
        // Three steps, though one is enough to fail, so that an error repeated on each step would
        // show up in the list.
        runtime->StepFrames(3, kFrame);
        EXPECT_EQ(seen, std::vector<std::string>({std::string("Listener error: ") + c.error}));
        EXPECT_FALSE(player->isPrepared());
        EXPECT_FALSE(player->isPlaying());
        // The handlers write to a list that ends with this pass of the loop, so all four are
        // removed before it goes.
        player->prepareCompleted.Remove(listener);
        player->started.Remove(listener);
        player->loopPointReached.Remove(listener);
        player->errorReceived.Remove(listener);
    }
    EXPECT_EQ(log.Count(LogType::Error, "Refused streaming-assets path '../Secret.mp4'"), 1);
    // With no error handler the error is a log line.
    player->SetUrl("Videos/None.mp4");
    player->Prepare();
    runtime->Step(kFrame);
    // The first case failed with this same message while a handler was present. A count of one
    // over the whole test shows that a handled error is not logged as well.
    EXPECT_EQ(log.Count(LogType::Error, "Video file 'Videos/None.mp4' not found"), 1);
}

// With no decoder for its pictures, a playing video shows as a placeholder named by its file, at its own
// proportions in the middle of the screen, while it plays.
TEST_F(VideoPlayerTest, APlayingVideoDrawsItsPlaceholderAtItsProportionsWhileItPlays) {
    Screen::SetDevice(200, 200, 160.0f);
    OffscreenPresenter offscreen;
    // The name behind the colour uses the file name without its folder.
    const Color32 black{0, 0, 0, 255}, shown = PlaceholderColor("video Intro.mp4");
    EXPECT_EQ(offscreen.Capture().At(100, 100), black);
    player->Play();
    // The first step starts the video and the second advances it.
    runtime->Step(kFrame);
    runtime->Step(kFrame);
    const Picture& playing = offscreen.Capture();
    EXPECT_EQ(playing.At(100, 100), shown);
    // Height limits the fit: 200 * 1080 / 1920 = 112.5 wide, leaving 43.75 on each side. So x = 60
    // is inside, while 30 and 170 fall in the margins.
    EXPECT_EQ(playing.At(60, 150), shown);  // 1080 x 1920 in 200 x 200: 112 wide, from 44 to 156
    EXPECT_EQ(playing.At(30, 100), black);
    EXPECT_EQ(playing.At(170, 100), black);
    player->Stop();
    // No step has run since Stop, so the placeholder must go at once.
    EXPECT_EQ(offscreen.Capture().At(100, 100), black);
}

}  // namespace
