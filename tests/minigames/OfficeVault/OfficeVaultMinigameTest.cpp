/*
 * Plays the office vault minigame from start to end through a window built in code. SetUp fills a
 * window template, Play() runs the game and returns the open window, and the tests then click its
 * keys and step frames of 0.05 s. Changes to the template or the preset therefore have to come
 * before Play(), while the code digits, the step and the displays are read from the window it
 * returns. Right keys move the step along the displays, lost hearts change the pulses and the
 * beeps, and the fourth right key leads to the end events after a short pause.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/data/GameParameters.h"
#include "app/ui/ColorPulse.h"
#include "engine/AudioClip.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "framework/AudioTestFixture.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"
#include "minigames/DeskTestSupport.h"
#include "minigames/OfficeVault/OfficeVaultMinigameWindow.h"
#include "minigames/OfficeVault/OfficeVaultParts.h"

using namespace office;
using desktest::kFrame;

namespace {

// A vault window with four displays (each with a calm and an alarm pulse of speed 1), a dial, the angles of
// the digits 1 to 9 (40 degrees each) and nine keys; the beeps are heard through an audio manager.
class OfficeVaultTest : public audiotest::AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        made = desktest::MakeWindow<OfficeVaultMinigameWindow, OfficeVaultMinigamePreset>(*runtime, "Vault");
        MakeAudioManager(30);
        GameParameters* parameters = GameParameters::Instance();
        parameters->miniGameAMG = mixer.AddGroup("Minigames");
        clip = std::make_unique<engine::AudioClip>("Beep", 100.0f);
        red.sounds.push_back({clip.get(), 1.0f, 1.0f, true});
        yellow.sounds.push_back({clip.get(), 1.0f, 1.0f, true});
        // The parameters receive the addresses of red and yellow, which is why the two sounds are
        // fixture members. Playing() relies on the same addresses to tell them apart.
        parameters->OfficeSafePulsingLightRedSFX = &red;
        parameters->OfficeSafePulsingLightYellowSFX = &yellow;

        OfficeVaultMinigameWindow* window = made.windowTemplate;
        engine::Transform* root = made.object->GetTransform();
        // Without a start delay, the two frames stepped by Play() are enough for the keys to
        // count.
        window->startGameDelay = 0.0f;
        // The order of this list is the order of the code: display 0 shows the first digit to
        // enter and display 3 the last.
        for (int i = 0; i < 4; ++i) {
            engine::SceneObject* object = desktest::Child(root, "Pad" + std::to_string(i));
            auto* pad = object->AddComponent<OfficeVaultMinigameKeypad>();
            pad->text = desktest::Child(object->GetTransform(), "Digit")->AddComponent<engine::Text>();
            pad->padImage = object->AddComponent<engine::Image>();
            pad->normalGlow = desktest::Child(object->GetTransform(), "Calm")->AddComponent<ColorPulse>();
            pad->attentionGlow = desktest::Child(object->GetTransform(), "Alarm")->AddComponent<ColorPulse>();
            window->keypads.emplace_back(pad);
        }
        engine::SceneObject* dialObject = desktest::Child(root, "Dial");
        auto* dial = dialObject->AddComponent<OfficeVaultMinigameDial>();
        dial->rt = dialObject->GetComponent<engine::RectTransform>();
        window->dial = dial;
        for (int digit = 1; digit <= 9; ++digit) window->rotationData.push_back({digit, 40.0f * digit});
        for (int digit = 1; digit <= 9; ++digit) {
            engine::SceneObject* object = desktest::Child(root, "Key" + std::to_string(digit));
            auto* key = object->AddComponent<OfficeVaultMinigameKey>();
            key->keyNumber = digit;
            // This names the template, yet the tests click keys of the opened window and see that
            // window's step move. Opening must therefore redirect the reference to the new window.
            key->minigame = window;
            key->key = object->AddComponent<engine::Image>();
            key->pressedSprite = &pressed;
        }
    }
    // Returns the open window, or null when the start failed. The lookup is by type, so a window
    // of an earlier play has to be gone before the next call.
    OfficeVaultMinigameWindow* Play() {
        made.game->Run(nullptr, false, false);
        runtime->StepFrames(2, kFrame);
        return runtime->FindObjectOfType<OfficeVaultMinigameWindow>();
    }
    // Finds a key by its object name, which the opened window shares with the template. The digit
    // must be 1 to 9, since the result of Find is used without a check.
    OfficeVaultMinigameKey* Key(OfficeVaultMinigameWindow* open, int digit) const {
        return open->GetTransform()
            ->Find("Key" + std::to_string(digit))
            ->GetSceneObject()
            ->GetComponent<OfficeVaultMinigameKey>();
    }
    // Counts the sounds in the player's current list that are this very object. A beep that began
    // earlier still counts while it stays in the list, so the number is a running total and not
    // the beeps of the latest frames.
    int Playing(const KTN::SFX& sound) const {
        int count = 0;
        for (const auto& playing : KTN::SFXSingletonPlayer::Instance()->CurrentlyPlaying())
            count += playing.sfx.Get() == &sound ? 1 : 0;
        return count;
    }

    desktest::Made<OfficeVaultMinigameWindow, OfficeVaultMinigamePreset> made;
    std::unique_ptr<engine::AudioClip> clip;
    KTN::SFX red, yellow;
    engine::Sprite pressed;
};

TEST_F(OfficeVaultTest, TheCodeIsFourDifferentDigitsFromOneToNineShownOnTheDisplays) {
    // The digits are drawn anew for each play, so several plays are checked instead of one.
    for (int play = 0; play < 6; ++play) {
        OfficeVaultMinigameWindow* open = Play();
        ASSERT_NE(open, nullptr);
        const std::set<int> digits(open->numbers.begin(), open->numbers.end());
        // A set drops duplicates: a code such as 3 5 3 8 would leave three entries, so a size of
        // four proves that all digits differ. Its first and last entries are then the smallest and
        // the largest digit.
        EXPECT_EQ(digits.size(), 4u);
        EXPECT_GE(*digits.begin(), 1);
        EXPECT_LE(*digits.rbegin(), 9);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(open->keypads[i]->text->text, std::to_string(open->numbers[i]));
        // Ends the play by hand, and the frames after it let the window go before Play() looks for
        // the next one.
        open->OnGameFinished();
        runtime->StepFrames(3, kFrame);
    }
}

TEST_F(OfficeVaultTest, OnlyTheExpectedKeyCountsAndTheFirstDigitIsTheFirstDisplays) {
    OfficeVaultMinigameWindow* open = Play();
    const int first = open->keypads[0]->number;
    EXPECT_EQ(open->CurrentNumber(), first);
    for (int digit = 1; digit <= 9; ++digit)
        if (digit != first) Key(open, digit)->OnClick();
    // Eight wrong keys in a row have neither moved the step nor marked the display, so a wrong
    // click is simply passed over.
    EXPECT_EQ(open->step, 0);
    for (int digit = 1; digit <= 9; ++digit)
        EXPECT_EQ(Key(open, digit)->key->sprite.Get(), nullptr) << "no press shown";
    EXPECT_FALSE(open->keypads[0]->correct);
    Key(open, first)->OnClick();
    EXPECT_EQ(open->step, 1);
    EXPECT_TRUE(open->keypads[0]->correct);
    EXPECT_EQ(Key(open, first)->key->sprite.Get(), &pressed);
    EXPECT_EQ(open->CurrentNumber(), open->keypads[1]->number);
}

TEST_F(OfficeVaultTest, AfterAHeartIsLostUndoneDisplaysPulseFasterAndTheBeepsTurnRedOnceASecond) {
    OfficeVaultMinigameWindow* open = Play();
    Key(open, open->keypads[0]->number)->OnClick();
    // The first key is already entered by now, which leaves display 0 done and displays 1 to 3
    // still waiting when the hearts go.
    runtime->StepFrames(30, kFrame);  // 1.5 s: one calm beep
    EXPECT_EQ(Playing(yellow), 1);
    EXPECT_EQ(Playing(red), 0);
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.miniGameHeartDepleted.Invoke(1);
    // The speed rises by the base speed of 1 with each of the two losses: 2 here, and 3 after the
    // next one.
    EXPECT_FLOAT_EQ(open->keypads[1]->attentionGlow->Speed(), 2.0f);
    EXPECT_TRUE(open->keypads[1]->attentionGlow->Pulsing());
    EXPECT_FALSE(open->keypads[0]->attentionGlow->Pulsing()) << "an entered display stays quiet";
    events.miniGameHeartDepleted.Invoke(0);
    EXPECT_FLOAT_EQ(open->keypads[3]->attentionGlow->Speed(), 3.0f);
    // 62 frames are 3.1 s, which brings the play to about 4.7 s. Red beeps fall at about 3 s and 4
    // s and the next would come at 5 s, hence two. The yellow count stays at one because the calm
    // wait is finished but not followed by another calm beep.
    runtime->StepFrames(62, kFrame);  // the wait begun calm ends at 3 s, then one a second
    EXPECT_EQ(Playing(red), 2);
    EXPECT_EQ(Playing(yellow), 1);
}

TEST_F(OfficeVaultTest, TheFourthKeyStopsTheTimerAndThePlayEndsOnceAFifthOfASecondAndMoreLater) {
    struct Case {
        bool successSwitch;
        std::vector<std::string> events;
        int succeed;
    };
    // The switch decides only whether a success event with its score comes before the finish. The
    // final score of 30 is the same in both cases.
    const Case cases[] = {{false, {"finished"}, 0}, {true, {"success 3", "finished"}, 3}};
    for (const Case& c : cases) {
        made.preset->ShouldTriggerSuccessEvent = c.successSwitch;
        desktest::EndEvents events(this);
        OfficeVaultMinigameWindow* open = Play();
        for (int i = 0; i < 4; ++i) Key(open, open->keypads[i]->number)->OnClick();
        // Read directly after the fourth click, so even a single frame of further countdown would
        // break the comparison below.
        const int left = open->timeLeft;
        // Three frames are 0.15 s, still inside the pause of 0.2 s. The four frames further down
        // bring it to 0.35 s, when the events must have come.
        runtime->StepFrames(3, kFrame);
        Key(open, open->keypads[3]->number)->OnClick();  // again, during the unlock pause
        EXPECT_EQ(open->timeLeft, left) << "stopped at the fourth key";
        EXPECT_TRUE(events.seen.empty());
        runtime->StepFrames(4, kFrame);
        EXPECT_EQ(events.seen, c.events);
        EXPECT_EQ(made.game->SucceedEventScore, c.succeed);
        EXPECT_EQ(made.game->FinalScore, 30);
        runtime->StepFrames(10, kFrame);
        EXPECT_EQ(events.seen, c.events) << "finished once";
        // The recorder lives only for one turn of the loop and listens in the fixture's name. Its
        // listeners are removed here so that the next play reports only to its own recorder.
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
    }
}

TEST_F(OfficeVaultTest, AWindowWithoutFourDisplaysOrAnAngleForEveryDigitCannotStart) {
    struct Case {
        bool dropDisplay;
        const char* fault;
    };
    for (const Case& c :
         {Case{false, "rotationData has no entry for the digit 7"}, Case{true, "needs 4 keypads"}}) {
        // SetUp runs once for the whole loop, so both lists are copied here and put back at the
        // end of each case. Otherwise the second case would still lack the angle for 7.
        auto angles = made.windowTemplate->rotationData;
        auto pads = made.windowTemplate->keypads;
        // Three displays remain in one case and eight angles in the other. The missing 7 has to be
        // reported whatever code is drawn, so the start must check all nine digits and not just
        // the four in use.
        if (c.dropDisplay)
            made.windowTemplate->keypads.pop_back();
        else
            std::erase_if(made.windowTemplate->rotationData, [](const auto& r) { return r.Number == 7; });
        // The capture has to exist before Play(), because the exception is logged during the
        // start.
        engine::LogCapture capture;
        Play();
        EXPECT_EQ(capture.Count(engine::LogType::Exception, c.fault), 1) << c.fault;
        runtime->StepFrames(2, kFrame);
        EXPECT_EQ(runtime->FindObjectOfType<OfficeVaultMinigameWindow>(), nullptr);
        made.windowTemplate->rotationData = angles;
        made.windowTemplate->keypads = pads;
    }
}

}  // namespace
