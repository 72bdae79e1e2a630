/*
 * Plays the champagne minigame frame by frame, from the opening of its window to its success or
 * failure events. The fixture builds a window template, a preset and an animator graph; Play opens
 * a window from them, and TapAt steps frames until the glass is nearly at a chosen level and then
 * injects a press. The pouring runs in a behaviour of the graph's Fill state, so the graph's
 * triggers and the order of its transitions decide what follows a tap. The amount asked for lives
 * outside the fixture, so tests write it before Play where it matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "characters/CustomerOrderStates.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "minigames/Champagne/ChampagneMiniGameWindow.h"
#include "minigames/Champagne/Glass.h"
#include "minigames/DeskTestSupport.h"

using namespace ChampagneMiniGame;

namespace {

// The value is 1/16, a power of two, so a sum such as 0.1875 + 0.0625 = 0.25 has no rounding error
// and a tap can land exactly on an end of the range.
constexpr float kStep = 0.0625f;  // a frame whose fill steps add up exactly

// A champagne window with three spawn places, the pouring place, a glass template and the gameplay graph
// Preparing (0.1 s) -> Fill; Fill -(serve)-> Destroy -> Preparing; Fill -(missed)-> ThrowAway -> Fill;
// Preparing -(success)-> Victory -> Done. The preset pours two glasses whose good range is 0.25 to 0.5.
class ChampagneTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        made = desktest::MakeWindow<ChampagneMiniGameWindow, ChampagnePreset>(*runtime, "Champagne");
        // The resources take ownership through the unique_ptr; the fixture keeps a plain pointer,
        // and both preset entries share this one range.
        range = static_cast<FillRange*>(
            runtime->GetResources().Add("Games/Range", std::make_unique<FillRange>()));
        range->range = 0.25f;
        made.preset->fillData.resize(2);
        for (FillData& entry : made.preset->fillData) {
            entry.fillRange = range;
            // The height is the upper end of the good range, and the range extends downwards from
            // it: 0.5 - 0.25 = 0.25 is the lowest level that still serves.
            entry.fillHeight = 0.5f;
        }
        ChampagneMiniGameWindow* window = made.windowTemplate;
        engine::Transform* root = made.object->GetTransform();
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject* place = engine::SceneObject::Create("Place" + std::to_string(i), root);
            place->GetTransform()->localPosition = {100.0f * i, 0, 0};
            window->glassSpawnPositions.emplace_back(place->GetTransform());
        }
        window->glassFillPosition = engine::SceneObject::Create("Pour", root)->GetTransform();
        engine::SceneObject* glass = engine::SceneObject::Create("Glass", minigametest::Templates());
        auto glassController = std::make_unique<engine::AnimatorController>();
        for (const char* trigger : {"success", "error"})
            glassController->parameters.push_back(
                {trigger, engine::AnimatorControllerParameterType::Trigger});
        engine::AnimatorControllerLayer still;
        still.defaultState = "Still";
        still.states = {minigametest::State("Still", 1.0f, nullptr, "Still", "success")};
        glassController->layers.push_back(still);
        glass->AddComponent<engine::Animator>()->runtimeAnimatorController =
            static_cast<engine::AnimatorController*>(
                runtime->GetResources().Add("Animation/Glass", std::move(glassController)));
        window->glassTemplate = glass->AddComponent<Glass>();

        auto controller = std::make_unique<engine::AnimatorController>();
        for (const char* trigger : {"serve", "missed", "success"})
            controller->parameters.push_back({trigger, engine::AnimatorControllerParameterType::Trigger});
        engine::AnimatorControllerLayer layer;
        layer.defaultState = "Preparing";
        using minigametest::State;
        // The arguments are the state's name, its length in seconds, its behaviour, the next state
        // and the trigger that leads there. With a null trigger the move follows once the length
        // has passed, so Preparing gives way after two frames of 0.0625 s.
        layer.states = {State("Preparing", 0.1f, "PreparingGlassState", "Fill", nullptr),
                        State("Fill", 1.0f, "FillGlassState", "Destroy", "serve"),
                        State("Destroy", 0.1f, "DestroyGlassState", "Preparing", nullptr),
                        State("ThrowAway", 0.1f, "ThrowAwayState", "Fill", nullptr),
                        State("Victory", 0.1f, "ChampagneVictoryState", "Done", nullptr),
                        State("Done", 1.0f, nullptr, "Done", "success")};
        // Indexes 1 and 5 are Fill and Done, which wait for a trigger and not for their end. The
        // indexes must be kept in step with the list above.
        layer.states[1].loop = layer.states[5].loop = true;
        engine::AnimatorStateTransition success{"Victory",
                                                {{engine::AnimatorConditionMode::If, "success", 0.0f}}};
        // Inserted at the front so that Victory is considered before the timed move to Fill;
        // behind it, a won play could go on to pour again.
        layer.states[0].transitions.insert(layer.states[0].transitions.begin(), success);
        layer.states[1].transitions.push_back(
            {"ThrowAway", {{engine::AnimatorConditionMode::If, "missed", 0.0f}}});
        controller->layers.push_back(layer);
        auto* gameplay = engine::SceneObject::Create("Gameplay", root)->AddComponent<engine::Animator>();
        gameplay->runtimeAnimatorController = static_cast<engine::AnimatorController*>(
            runtime->GetResources().Add("Animation/Champagne", std::move(controller)));
        window->gameplayAnimator = gameplay;
    }
    ChampagneMiniGameWindow* Play() {
        made.game->Run(nullptr, false, false);
        runtime->StepFrames(1, kStep);
        return runtime->FindObjectOfType<ChampagneMiniGameWindow>();
    }
    // front() needs a FillGlassState in the graph, which SetUp attaches to Fill. Its fillAmount is
    // the level TapAt steers by.
    FillGlassState* Filling(ChampagneMiniGameWindow* open) const {
        return open->gameplayAnimator->GetBehaviours<FillGlassState>().front();
    }
    bool InFill(ChampagneMiniGameWindow* open) const {
        return open->gameplayAnimator->GetCurrentAnimatorStateInfo(0).IsName("Fill");
    }
    // Waits for the fill phase, then taps in the frame whose fill step reaches `fill` (past 1: overflows).
    void TapAt(ChampagneMiniGameWindow* open, float fill) {
        // Forty frames are 2.5 s, far more than the 0.1 s states ahead of Fill need; the bound
        // keeps a play that never gets there from hanging the test.
        for (int i = 0; i < 40 && !InFill(open); ++i) runtime->StepFrames(1, kStep);
        // A failed ASSERT returns from this helper only, and the calling test runs on.
        ASSERT_TRUE(InFill(open));
        // The loop stops one step short of the target, because the frame that sees the press also
        // pours. For 0.25 it stops at 0.1875 and the press frame reaches 0.25; for 1.0625 it stops
        // at 1.0 and the press frame overflows.
        FillGlassState* phase = Filling(open);
        while (phase->fillAmount + kStep < fill) runtime->StepFrames(1, kStep);
        runtime->GetInput().InjectPointerDown({10, 10});
        runtime->StepFrames(1, kStep);
        runtime->GetInput().InjectPointerUp({10, 10});
        runtime->StepFrames(1, kStep);
    }

    desktest::Made<ChampagneMiniGameWindow, ChampagnePreset> made;
    FillRange* range = nullptr;
};

TEST_F(ChampagneTest, ATapAtEitherEndOfTheRangeServesAndOneServedGlassEndsThePlayWhileNoneIsAsked) {
    for (float fill : {0.5f, 0.25f}) {
        // The accessor returns a reference to a value that outlives a play, so both passes set it.
        // With 0 asked for, one glass is still needed, although the preset has two entries.
        BarCustomCheckoutState::ChampagneNeededAmount() = 0;
        desktest::EndEvents events(this);
        ChampagneMiniGameWindow* open = Play();
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->gameNeededCounter, 1);
        TapAt(open, fill);
        EXPECT_EQ(open->gameCounter, 1) << fill;
        EXPECT_EQ(events.seen, (std::vector<std::string>{"success 3", "finished"})) << fill;
        runtime->StepFrames(5, kStep);
        // The listeners are registered for the fixture, which outlives the pass, so they are
        // removed before the next EndEvents registers again.
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
    }
}

TEST_F(ChampagneTest, TapsOutsideTheRangeAndOverflowsMissWithoutCostingTime) {
    desktest::EndEvents events(this);
    ChampagneMiniGameWindow* open = Play();
    runtime->StepFrames(3, kStep);  // opened and counting down
    const int before = open->timeLeft;
    const long long firstFrame = runtime->Time().frameCount;
    TapAt(open, 0.125f);
    EXPECT_EQ(open->gameCounter, 0);
    TapAt(open, 1.0625f);  // the step past 1 and the tap in one frame
    EXPECT_EQ(open->gameCounter, 0);
    EXPECT_TRUE(events.seen.empty());
    // A frame is 62.5 ms, of which the countdown takes 62 whole milliseconds. A time penalty for
    // either miss would make the loss larger than 62 times the frames.
    EXPECT_EQ(before - open->timeLeft, 62 * (runtime->Time().frameCount - firstFrame))
        << "only the timer takes time: 62 ms a frame";
    TapAt(open, 0.375f);
    EXPECT_EQ(open->gameCounter, 1) << "the same glass poured again, then served";
}

TEST_F(ChampagneTest, ThreeAskedForWithOneEntryPourThreeCopiesFromTheLastPlace) {
    // One entry for three glasses: the start grows the preset's own list to three, and the added
    // entries share the first one's range.
    made.preset->fillData.resize(1);
    BarCustomCheckoutState::ChampagneNeededAmount() = 3;
    desktest::EndEvents events(this);
    ChampagneMiniGameWindow* open = Play();
    ASSERT_EQ(made.preset->fillData.size(), 3u);
    EXPECT_EQ(open->gameNeededCounter, 3);
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(made.preset->fillData[j].fillRange, range);
        EXPECT_EQ(made.preset->fillData[j].glass->GetTransform()->GetParent(),
                  open->glassSpawnPositions[j].Get());
    }
    EXPECT_EQ(open->GetCurrentGlass(), made.preset->fillData[2].glass.Get()) << "the last place first";
    for (int served = 1; served <= 3; ++served) {
        TapAt(open, 0.375f);
        EXPECT_EQ(open->gameCounter, served);
    }
    EXPECT_EQ(events.seen, (std::vector<std::string>{"success 3", "finished"}));
    // Both calls come after the third glass has ended the play, so the event list has to stay at
    // two.
    open->FastFinish();
    open->OnGameCorrect(nullptr, "minigameClickParticlesPool", false);
    EXPECT_EQ(events.seen.size(), 2u) << "a second finish finishes nothing";
}

TEST_F(ChampagneTest, ATimeOutWithoutAHeartFails) {
    desktest::EndEvents events(this);
    ChampagneMiniGameWindow* open = Play();
    ASSERT_NE(open, nullptr);
    // 170 frames of 62 ms are 10,540 ms, enough for the countdown to run out with no glass served.
    runtime->StepFrames(170, kStep);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"failed", "finished"}));
    // The preset outlives the play, so its entries must not go on pointing at the glasses of a
    // closed window.
    EXPECT_FALSE(made.preset->fillData[0].glass) << "the glasses are let go";
}

TEST_F(ChampagneTest, APresetWithoutEntriesOrPlacesForThemCannotStart) {
    struct Case {
        size_t entries;
        size_t places;
        const char* fault;
    };
    const Case cases[] = {{0, 3, "has no fillData"},
                          {3, 2, "has 3 fillData entries for 2 glassSpawnPositions"}};
    for (const Case& c : cases) {
        BarCustomCheckoutState::ChampagneNeededAmount() = 0;
        made.preset->fillData.resize(c.entries);
        made.windowTemplate->glassSpawnPositions.resize(c.places);
        engine::LogCapture capture;
        Play();
        EXPECT_EQ(capture.Count(engine::LogType::Exception, "ChampagnePreset " + std::string(c.fault)), 1)
            << c.fault;
        // Play's result is ignored above; what counts is that no window is left two frames later.
        runtime->StepFrames(2, kStep);
        EXPECT_EQ(runtime->FindObjectOfType<ChampagneMiniGameWindow>(), nullptr);
    }
}

}  // namespace
