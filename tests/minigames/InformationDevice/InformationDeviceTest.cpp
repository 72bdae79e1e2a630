/*
 * Checks the flight-board minigame from building the board to the end of a play. Each test starts
 * from the parts in made: changes to the preset or the window template go in before the game runs,
 * and the open window is then looked up in the scene. Taps are sent straight to a button's click
 * event, with customerDestinationIndex telling right from wrong, and stepping frames plays out the
 * flashes, the delayed buttons and the delayed ending. The last test uses the preset's Selector
 * alone, without a window.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "engine/Button.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "minigames/DeskWindows.h"
#include "minigames/InformationDevice/InformationDeviceMiniGame.h"

using namespace InformationDevice;
using desktest::kFrame;

namespace {

// A board of four flights from the patterns (A, A), (A, B), (B, A), (B, B) over four destinations and
// four times, and the customer's pass.
class InformationDeviceTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        made = desktest::MakeInformationDevice(*runtime);
    }
    InformationDeviceMiniGame* Play() {
        made.game->Run(nullptr, false, false);
        runtime->StepFrames(3, kFrame);
        // Null when no window came up, which is what the failing starts below expect.
        return runtime->FindObjectOfType<InformationDeviceMiniGame>();
    }
    // Destination and time together identify a flight. Two flights may share one of them, so
    // comparing one alone could find several matches.
    static std::string Shown(const FlightButton* button) {
        return button->destination->text + " " + button->boardTime->text;
    }
    static void Tap(FlightButton* button) { button->myButton->onClick.Invoke(); }
    int Wrong(const InformationDeviceMiniGame* open) const {
        // Gives the index of a button that is not the customer's: 0, or 1 when the customer's own
        // is 0. A customer at 3, for example, gets 0.
        return open->customerDestinationIndex == 0 ? 1 : 0;
    }

    desktest::Made<InformationDeviceMiniGame, DeviceMinigamePreset> made;
};

TEST_F(InformationDeviceTest, SharedTokensShareDestinationsAndThePassMatchesOneButtonWithHallsInBoardOrder) {
    for (int play = 0; play < 4; ++play) {
        InformationDeviceMiniGame* open = Play();
        ASSERT_NE(open, nullptr);
        ASSERT_EQ(open->buttons.size(), 4u);
        std::map<char, std::string> byToken;
        int matches = 0;
        for (size_t i = 0; i < 4; ++i) {
            const FlightButton* button = open->buttons[i].Get();
            EXPECT_EQ(button->hallText->text, std::string("Hall ") + static_cast<char>('A' + i));
            matches += Shown(button) == Shown(open->customerPass.Get()) ? 1 : 0;
        }
        for (const PossibleFlight& flight : made.preset->DestinationChoices) {
            // emplace keeps the first name stored under a token and returns that entry, so the
            // second pattern with 'A' is compared with the destination of the first. The picked
            // destinations are read back from the preset.
            const auto it = byToken.emplace(flight.destinationToken, flight.selectedDestination.name).first;
            EXPECT_EQ(it->second, flight.selectedDestination.name) << "one token, one destination";
        }
        EXPECT_NE(byToken['A'], byToken['B']);
        EXPECT_EQ(matches, 1) << "the pass matches exactly one flight";
        // The pass knows its hall from the start, index 2 being Hall C, but the group that shows
        // it stays hidden until the right tap.
        EXPECT_EQ(open->customerPass->hallText->text,
                  std::string("Hall ") + static_cast<char>('A' + open->customerDestinationIndex));
        EXPECT_FALSE(open->customerPass->hallGroup->ActiveSelf());
        open->OnGameFinished();
        runtime->StepFrames(2, kFrame);
    }
}

TEST_F(InformationDeviceTest, TheButtonsAppearOneByOne) {
    made.preset->showButtonDelay = 200;
    // Run is called directly because Play would step three frames before the first count. With 200
    // ms between them the buttons are due at 0, 200, 400 and 600 ms.
    made.game->Run(nullptr, false, false);
    auto* open = runtime->FindObjectOfType<InformationDeviceMiniGame>();
    auto shown = [&] {
        int n = 0;
        for (const auto& button : open->buttons) n += button->GetSceneObject()->ActiveSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shown(), 1);
    runtime->StepFrames(5, kFrame);
    EXPECT_EQ(shown(), 2);
    runtime->StepFrames(8, kFrame);
    EXPECT_EQ(shown(), 4);
}

TEST_F(InformationDeviceTest, WrongTapsCostTimeAndNeverEndTheGameTheRightOneCountsTheTimeAtTheTap) {
    desktest::EndEvents events(this);
    InformationDeviceMiniGame* open = Play();
    // With the countdown stopped only a tap can lower timeLeft: three times 500 takes 6200 to
    // 4700. The taps hit one button with no frame between them, and each still costs its share.
    open->StopUpdate();
    open->timeLeft = 6200;
    for (int i = 0; i < 3; ++i) Tap(open->buttons[static_cast<size_t>(Wrong(open))].Get());
    EXPECT_EQ(open->timeLeft, 4700) << "5 % of 10 s a tap";
    runtime->StepFrames(10, kFrame);
    EXPECT_TRUE(events.seen.empty());
    open->timeLeft = 4100;
    // The countdown has to run again here, or its stop at the right tap could not be seen.
    open->ResumeUpdate();
    FlightButton* right = open->buttons[static_cast<size_t>(open->customerDestinationIndex)].Get();
    Tap(right);
    runtime->StepFrames(5, kFrame);
    Tap(right);  // its flash left it enabled
    EXPECT_EQ(open->timeLeft, 4100) << "the countdown stops at the right tap";
    // Eleven frames after the first right tap but only six after the second, so the hall is timed
    // from the first; the repeated tap does not restart the wait.
    runtime->StepFrames(6, kFrame);
    EXPECT_TRUE(open->customerPass->hallGroup->ActiveSelf()) << "the hall shows after 0.5 s";
    EXPECT_TRUE(events.seen.empty());
    runtime->StepFrames(21, kFrame);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"success 2", "finished"}))
        << "once, 1.5 s after the tap";
}

TEST_F(InformationDeviceTest, AFlashBlendsEveryTextFromTheFirstTextsColourAndAShortCurveDoesNothing) {
    InformationDeviceMiniGame* open = Play();
    FlightButton* wrong = open->buttons[static_cast<size_t>(Wrong(open))].Get();
    // Two different colours, so that equal ones during the flash show a common start, the black of
    // the first text.
    wrong->myTexts[0]->color = engine::Color::black;
    wrong->myTexts[1]->color = engine::Color::blue;
    // With this off the button is disabled at the tap and stays so after the flash has ended.
    wrong->errorClic.keepEnabledAfterPlay = false;
    Tap(wrong);
    EXPECT_FALSE(wrong->myButton->interactable);
    runtime->StepFrames(2, kFrame);
    EXPECT_EQ(wrong->myTexts[0]->color, wrong->myTexts[1]->color) << "both start from the first's colour";
    runtime->StepFrames(5, kFrame);
    EXPECT_EQ(wrong->myTexts[1]->color, engine::Color::red) << "the flash colours stay";
    EXPECT_FALSE(wrong->myButton->interactable);

    size_t otherIndex = 0;
    // Looks for an untouched button, since the first is now red and disabled. With the customer at
    // 0 and the wrong button at 1 it stops at 2; with four buttons there is one to find.
    while (static_cast<int>(otherIndex) == Wrong(open) ||
           static_cast<int>(otherIndex) == open->customerDestinationIndex)
        ++otherIndex;
    FlightButton* other = open->buttons[otherIndex].Get();
    // A single key spans no time, so there is no flash to play and the tap leaves colour and
    // button as they were.
    other->errorClic.curve = engine::AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f}});
    const engine::Color before = other->myTexts[0]->color;
    Tap(other);
    runtime->StepFrames(2, kFrame);
    EXPECT_TRUE(other->myButton->interactable);
    EXPECT_EQ(other->myTexts[0]->color, before);
}

// Too few patterns, destinations or times, or a board of no flight, end the start with their message.
TEST_F(InformationDeviceTest, TooFewPatternsDestinationsOrTimesEndTheStartWithTheirMessage) {
    struct Case {
        int patterns, destinations, times, displayCount;
        const char* said;
    };
    // Each case cuts one value short and leaves the others full, so its message can be traced to
    // that one shortage. Two destinations would cover the tokens A and B, yet the start asks for
    // four.
    const std::vector<Case> cases = {
        {3, 4, 4, 4, "Not enough destination choices to select from (3 < 4)"},
        {4, 2, 4, 4, "Not enough actual destinations to select from in game window (2 < 4)"},
        {4, 4, 1, 4, "Not enough actual boarding times to select from in game window (1 < 4)"},
        {4, 4, 4, 0, "shows no flight (displayCount 0)"},
    };
    // Full copies, because the loop shortens the originals; each case is cut from these and not
    // from what the case before it left.
    const auto patterns = made.preset->DestinationChoices;
    const auto destinations = made.windowTemplate->destinations;
    const auto times = made.windowTemplate->boardTimes;
    for (const Case& c : cases) {
        made.preset->DestinationChoices.assign(patterns.begin(), patterns.begin() + c.patterns);
        made.windowTemplate->destinations.assign(destinations.begin(), destinations.begin() + c.destinations);
        made.windowTemplate->boardTimes.assign(times.begin(), times.begin() + c.times);
        made.preset->displayCount = c.displayCount;
        // A new capture for each case, so a message logged earlier cannot satisfy the check.
        engine::LogCapture log;
        EXPECT_EQ(Play(), nullptr) << c.said;
        EXPECT_TRUE(log.Contains(c.said)) << c.said;
    }
}

TEST_F(InformationDeviceTest, ASelectorGivesATokenItsValueAgainAndRunsOut) {
    DeviceMinigamePreset::Selector<int> selector({1, 2});
    const int a = selector.PickOne('a');
    EXPECT_EQ(selector.PickOne('a'), a);
    const int b = selector.PickOne('b');
    // Which value comes first is left open, so the two are compared as a set.
    EXPECT_EQ(std::set<int>({a, b}), (std::set<int>{1, 2}));
    // EXPECT_THROW looks at the type only. The inner catch checks the text and then throws again,
    // so that the macro still sees the exception.
    EXPECT_THROW(
        {
            try {
                // Even the known token 'a' throws now: both values are given out, and running out
                // takes precedence over a value picked earlier.
                selector.PickOne('a');
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "Out of Selectable");
                throw;
            }
        },
        std::runtime_error);
}

}  // namespace
