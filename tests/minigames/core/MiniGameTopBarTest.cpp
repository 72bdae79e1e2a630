/*
 * Tests the minigame's top bar on its own: the timer with its heart markers, the sound and event
 * of a lost heart, and the objective panel. SetUp pops the bar straight from its template under
 * the main canvas, so the tests call InitWithTimes and UpdateWithTimeLeft themselves where a
 * window would do so in play. The first has to come before the second, since it places the markers
 * that the second puts out. Only the panel test runs the minigame, because the panel asks a window
 * whether this is the first play.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/data/GameParameters.h"
#include "app/ui/UI_Helper.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/AudioClip.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/AudioTestFixture.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"
#include "minigames/MinigameTestSupport.h"

namespace {

constexpr float kFrame = 0.05f;

// The test minigame's top bar under the main canvas, with an audio manager and the heart-lost sound.
class MiniGameTopBarTest : public audiotest::AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        MakeAudioManager(8);
        game = minigametest::MakeTestMinigame(*runtime, "Darts", 0.0f);
        GameParameters* parameters = GameParameters::Instance();
        parameters->miniGameAMG = mixer.AddGroup("Minigames");
        clip = std::make_unique<engine::AudioClip>("HeartLost", 1.0f);
        // The sound entry holds a bare pointer to the clip, and the game parameters hold one to
        // heartLost. Both objects are therefore fixture members, and the clip is declared first so
        // that it is destroyed last.
        heartLost.sounds.push_back({clip.get(), 1.0f, 1.0f, true});
        parameters->MinigameLoosingHeartSFX = &heartLost;
        // This bar belongs to no window, so no countdown changes it between the calls a test
        // makes.
        bar = KTN::UI_Helper::PopUITemplateWithAnchors(game.windowTemplate->topBarTemplate,
                                                       game.mainCanvas->GetTransform());
    }
    // The objective panel's animator: the two triggers and the bool, in one state.
    engine::Animator* AddPanel() {
        auto controller = std::make_unique<engine::AnimatorController>();
        using Type = engine::AnimatorControllerParameterType;
        controller->parameters = {{"Show", Type::Trigger}, {"Hide", Type::Trigger}, {"open", Type::Bool}};
        engine::AnimatorControllerLayer layer;
        layer.states.push_back({});
        layer.states.back().name = "Idle";
        controller->layers.push_back(layer);
        auto* asset = static_cast<engine::AnimatorController*>(
            runtime->GetResources().Add("Animation/Panel", std::move(controller)));
        auto* panel =
            engine::SceneObject::Create("Panel", bar->GetTransform())->AddComponent<engine::Animator>();
        panel->runtimeAnimatorController = asset;
        bar->objectiveAnimator = panel;
        // One second of showing is 20 frames here; the tests step 21 to be past it.
        bar->objectiveShowTime = 1.0f;
        return panel;
    }

    // The heart-lost sounds playing now.
    int HeartSounds() const {
        int count = 0;
        for (const auto& playing : KTN::SFXSingletonPlayer::Instance()->CurrentlyPlaying())
            count += playing.sfx.Get() == &heartLost ? 1 : 0;
        return count;
    }

    minigametest::TestMinigame<> game;
    MiniGameTopBar_UI* bar = nullptr;
    std::unique_ptr<engine::AudioClip> clip;
    KTN::SFX heartLost;
};

// The timer is 200 wide, so a threshold of 1000 in 5000 stands at 1000 / 5000 * 200 = 40 and one
// of 3000 at 120. A heart is lost strictly below its time: 3000 changes nothing, 2999 puts the
// heart out.
TEST_F(MiniGameTopBarTest, HeartMarkersStandAtTheirShareOfTheTimersWidthAndGoOutBelowTheirTime) {
    std::vector<int> depleted;
    KTN::GameEventSystem::Events().miniGameHeartDepleted.AddListener(
        KTN::Listener::Of([&](int remaining) { depleted.push_back(remaining); }), this);
    MiniGameTimer_UI* timer = bar->timer_UI.Get();
    bar->InitWithTimes({1000, 3000}, 5000, nullptr);
    ASSERT_EQ(timer->hearts.size(), 2u);
    EXPECT_FLOAT_EQ(timer->hearts[0].second.HeartObject->GetTransform()->localPosition.x, 40.0f);
    EXPECT_FLOAT_EQ(timer->hearts[1].second.HeartObject->GetTransform()->localPosition.x, 120.0f);
    EXPECT_EQ(timer->hearts[0].second.HeartObject->GetTransform()->GetParent(), timer->GetTransform());
    EXPECT_EQ(timer->heartsRemaining, 2);

    const auto full = [](const MiniGameTimer_UI::HeartInfo& heart) {
        return heart.HeartObject->GetTransform()->Find("Icon/Full")->GetSceneObject()->ActiveSelf();
    };
    struct Step {
        int timeLeft;
        std::vector<int> depleted;
    };
    // The lists are cumulative. {1, 0} means the event first reported one heart left and then
    // none, and 500 adds nothing because both hearts are already out.
    for (const Step& step : {Step{3500, {}}, Step{3000, {}}, Step{2999, {1}}, Step{1000, {1}},
                             Step{999, {1, 0}}, Step{500, {1, 0}}}) {
        SCOPED_TRACE(step.timeLeft);
        bar->UpdateWithTimeLeft(step.timeLeft);
        EXPECT_EQ(depleted, step.depleted);
        // The clip lasts a second and no frame passes in this loop, so earlier sounds are still
        // playing and are counted again.
        EXPECT_EQ(HeartSounds(), static_cast<int>(step.depleted.size())) << "one sound per heart lost";
    }
    EXPECT_FALSE(full(timer->hearts[0].second));
    EXPECT_FALSE(timer->hearts[1].second.IsActive);
    // With 500 of 5000 left, the fill is a tenth of the width: 20 of 200.
    EXPECT_EQ(timer->heartsRemaining, 0);
    // The fill shows the share of the time left.
    EXPECT_FLOAT_EQ(timer->timerFillImage->GetComponent<engine::RectTransform>()->rect().width, 20.0f);
}

// Two markers at one time would cost two hearts at once. The second 1000 is therefore left out of
// both the markers and the count of hearts remaining, with an error line to say so.
TEST_F(MiniGameTopBarTest, ARepeatedThresholdKeepsItsFirstMarker) {
    engine::LogCapture log;
    bar->InitWithTimes({1000, 1000, 2000}, 5000, nullptr);
    EXPECT_EQ(bar->timer_UI->hearts.size(), 2u);
    EXPECT_EQ(bar->timer_UI->heartsRemaining, 2);
    EXPECT_EQ(log.Count(engine::LogType::Error, "has a second heart at 1000 ms; it keeps the first"), 1);
}

// Follows the panel through one showing by itself, one by tap and a later play. The first is
// driven by the "Show" and "Hide" triggers, the tapped one by the "open" bool, and both end after
// the show time.
TEST_F(MiniGameTopBarTest, TheObjectivePanelOpensByItselfOnAFirstPlayAndOnATapAfter) {
    engine::Animator* panel = AddPanel();
    game.game->Run(nullptr, false, false);
    runtime->StepFrames(3, kFrame);
    MiniGameWindow* window = game.Open();
    ASSERT_NE(window, nullptr);
    // The bar decides by this answer, so the steps below mean something only if it is true here.
    ASSERT_TRUE(window->IsPlayingForFirstTime());
    bar->InitWithTimes({}, 5000, window);
    EXPECT_TRUE(panel->GetBool("Show"));
    bar->OnClick();  // while it shows: nothing
    EXPECT_FALSE(panel->GetBool("open"));
    runtime->StepFrames(21, kFrame);
    EXPECT_TRUE(panel->GetBool("Hide"));
    bar->OnClick();
    EXPECT_TRUE(panel->GetBool("open"));
    // The tapped panel closes by itself too, again after 21 frames.
    runtime->StepFrames(21, kFrame);
    EXPECT_FALSE(panel->GetBool("open"));

    // Once played, the panel waits for a tap.
    KTN::PlayerData::SaveInt("Minigame_played_Darts", 1);
    // "Show" is still set from the first showing. Without the reset the last check would read that
    // old value.
    panel->ResetTrigger("Show");
    bar->InitWithTimes({}, 5000, window);
    EXPECT_FALSE(panel->GetBool("Show"));
}

}  // namespace
