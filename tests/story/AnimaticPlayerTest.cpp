/*
 * Plays animatics through TestAnimaticPlayer in simulated time and checks subtitles, prompts,
 * callbacks and events. The fixture writes both videos with a JSON sidecar that gives their
 * length, then builds the player and hooks two global events into ends and finished. A test fills
 * info first, calls PlayAnimatic and steps the runtime in tenths of a second instead of waiting on
 * a clock. Subtitle and prompt checks sit a frame or more to either side of a due time, which
 * leaves room for rounding.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "story/AnimaticEvent.h"
#include "story/AnimaticInfo.h"
#include "story/TestAnimaticPlayer.h"

namespace {

constexpr float kFrame = 0.1f;

// A player with a subtitle text and a prompt controller, the 10 s video "Videos/Long.mp4" and the 2 s
// "Videos/Short.mp4", and counts of what the player reports.
class AnimaticPlayerTest : public GameTestFixture {
protected:
    AnimaticPlayerTest() {
        // The length comes from the sidecar, named after the whole file name plus ".video.json";
        // the .mp4 itself holds just the word "video".
        WriteContent("StreamingAssets/Videos/Long.mp4", "video");
        WriteContent("StreamingAssets/Videos/Long.mp4.video.json", R"({"duration": 10})");
        WriteContent("StreamingAssets/Videos/Short.mp4", "video");
        WriteContent("StreamingAssets/Videos/Short.mp4.video.json", R"({"duration": 2})");
    }
    void SetUp() override {
        GameTestFixture::SetUp();
        engine::SceneObject* object = engine::SceneObject::Create("Start");
        player = object->AddComponent<TestAnimaticPlayer>();
        player->subtitleText = engine::SceneObject::Create("Subtitle")->AddComponent<engine::RichText>();
        player->animaticEventController = object->AddComponent<AnimaticEventController>();
        info.SetName("Animatic");
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = KTN::GameEventSystem::Events();
        events.animaticEnd.AddListener(KTN::Listener::Of([this] { ++ends; }));
        events.animaticFinished.AddListener(KTN::Listener::Of([this](AnimaticEventData* data) {
            // A play that was not skipped gives the bare file name, so comparing this list also
            // checks the Skipped flag.
            finished.push_back(data->Name + (data->Skipped ? " skipped" : ""));
        }));
    }
    // The times stay "mm.ss" text here, so a bad one such as "3 s" comes to light in PlayAnimatic
    // and not in this helper.
    void AddSubtitle(const std::string& text, const std::string& start, const std::string& end) {
        Subtitle& subtitle = info.Subtitles.emplace_back();
        subtitle.Text = text;
        subtitle.startTime = start;
        subtitle.endTime = end;
    }
    // The subtitle shown at each tenth of a second from the play's start, for `seconds`.
    std::vector<std::string> Shown(float seconds) {
        std::vector<std::string> shown;
        // Adding 0.1f again and again drifts a little, so the list may be one entry off from
        // seconds / kFrame; the tests index well inside it.
        for (float t = 0.0f; t < seconds; t += kFrame) {
            runtime->StepFrames(1, kFrame);
            shown.push_back(player->CurrentSubtitle());
        }
        return shown;
    }
    // The added 0.5 rounds to the nearest frame: 3.9 / 0.1 may come out just under 39 and would
    // otherwise be cut to 38.
    void Seconds(float seconds) { runtime->StepFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }

    TestAnimaticPlayer* player = nullptr;
    AnimaticInfo info;
    int ends = 0;
    std::vector<std::string> finished;
};

TEST_F(AnimaticPlayerTest, SubtitlesShowInWholeSecondsOneAfterTheOther) {
    AddSubtitle("First", "00.03", "00.05");
    // Overlaps the first by a second: due at 4 s, while the first holds the text until 5 s.
    AddSubtitle("Second", "00.04", "00.06");
    player->PlayAnimatic("Videos/Long.mp4", {}, false, &info);
    const std::vector<std::string> shown = Shown(8.0f);
    // Frame k shows what stands after (k + 1) tenths of a second.
    EXPECT_EQ(shown[28], "") << "2.9 s";
    EXPECT_EQ(shown[30], "First") << "3.1 s";
    EXPECT_EQ(shown[48], "First") << "4.9 s";
    // The search begins at index 30, where "First" is already up, so it finds the gap after it and
    // not the empty start. The gap lasts one frame, since the entry after it must be "Second".
    const auto last = std::find(shown.begin() + 30, shown.end(), "");
    ASSERT_NE(last, shown.end());
    // Index 49 stands for 5.0 s; the tolerance of 0.11 accepts one frame either way.
    EXPECT_NEAR(static_cast<double>(last - shown.begin() + 1) * kFrame, 5.0, 0.11) << "goes just after 5.0 s";
    EXPECT_EQ(*(last + 1), "Second") << "the second waits for the first";
    EXPECT_EQ(shown[62], "") << "6.3 s";
}

TEST_F(AnimaticPlayerTest, ABadTimeLeavesOutOnlyItsSubtitle) {
    AddSubtitle("Broken", "3 s", "00.05");
    AddSubtitle("Fine", "00.01", "00.02");
    engine::LogCapture log;
    player->PlayAnimatic("Videos/Long.mp4", {}, false, &info);
    // Counted before a frame is stepped, so the times have to be converted inside PlayAnimatic
    // itself.
    EXPECT_EQ(log.Count(engine::LogType::Error, "Animatic: subtitle 0 left out"), 1);
    const std::vector<std::string> shown = Shown(1.5f);
    EXPECT_EQ(shown[10], "Fine");
}

TEST_F(AnimaticPlayerTest, APromptPausesTheVideoAndTheNextWaitsFromTheAnswer) {
    engine::SceneObject* promptObject = engine::SceneObject::Create("Tap");
    // Put together while inactive and moved to the template scene before it is switched on, so it
    // serves as the pattern for the prompts that appear.
    promptObject->SetActive(false);
    auto* prompt = promptObject->AddComponent<AnimaticTap>();
    prompt->button = promptObject->AddComponent<engine::Button>();
    promptObject->SetScene(runtime->Scenes().TemplateScene());
    promptObject->SetActive(true);
    // Both actions share one prompt object, yet the controller ends with two entries, so an
    // appearance gets an instance of its own.
    for (const char* time : {"00.04", "00.10"}) {
        AnimaticEventInfo& action = info.ActionsList.emplace_back();
        action.appearTime = time;
        action.AnimaticEvent = prompt;
    }
    player->PlayAnimatic("Videos/Long.mp4", {}, false, &info);
    AnimaticEventController& prompts = *player->animaticEventController;
    Seconds(3.9f);
    EXPECT_TRUE(prompts.instances.empty());
    Seconds(0.2f);
    ASSERT_EQ(prompts.instances.size(), 1u) << "4 s after the set-up";
    EXPECT_TRUE(player->paused);
    // These idle 3 s must not count. The answer comes about 7.1 s after the start; a wait measured
    // from the start would bring the second prompt at 10 s, only 2.9 s later. Measured from the
    // answer the wait is 10 - 4 = 6 s, so nothing new shows after 5.9 s and the prompt is there
    // after 6.1 s.
    Seconds(3.0f);
    prompts.instances[0]->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(player->paused);
    Seconds(5.9f);
    // Still one, not zero: an answered prompt stays in instances.
    EXPECT_EQ(prompts.instances.size(), 1u);
    Seconds(0.2f);
    EXPECT_EQ(prompts.instances.size(), 2u) << "6 s after the first answer";
}

TEST_F(AnimaticPlayerTest, EachPlayEndsWithItsOwnCallbackAndReportsItsFileOnce) {
    std::vector<std::string> callbacks;
    player->PlayAnimatic(
        "Videos/Short.mp4", [&callbacks] { callbacks.push_back("first"); }, false, nullptr);
    // Three seconds outlast the 2 s video by one, which leaves time for the end to be reported.
    Seconds(3.0f);
    EXPECT_EQ(callbacks, std::vector<std::string>{"first"});
    player->PlayAnimatic(
        "Videos/Short.mp4", [&callbacks] { callbacks.push_back("second"); }, false, nullptr);
    EXPECT_EQ(player->CurrentFile(), "Videos/Short.mp4");
    Seconds(3.0f);
    // A callback kept from the first play would show up here as an extra "first".
    EXPECT_EQ(callbacks, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(finished, (std::vector<std::string>{"Videos/Short.mp4", "Videos/Short.mp4"}));
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimaticPlayerTest, AVideoErrorEndsThePlayAsItsEndDoes) {
    bool called = false;
    engine::LogCapture log;
    // This path was never written, so the error takes the place of the video's end: the callback
    // runs, and animaticEnd and animaticFinished come once each, without the skipped mark.
    player->PlayAnimatic(
        "Videos/Missing.mp4", [&called] { called = true; }, false, nullptr);
    Seconds(1.0f);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Video error "), 1);
    EXPECT_TRUE(called);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(finished, std::vector<std::string>{"Videos/Missing.mp4"});
}

}  // namespace
