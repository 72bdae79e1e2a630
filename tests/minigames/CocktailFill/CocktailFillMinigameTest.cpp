/*
 * Plays a window of hold buttons by calling their pointer handlers directly and stepping frames of
 * 0.05 s. SetUp fills two parallel lists on the template, so button i belongs to image i. Play
 * opens the window and hands back the opened copy's buttons, which gather held time in their
 * timers one after the other. The tests check that time, the layer fill that follows it, and the
 * end events, whose heart count depends on the time left of 10 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "engine/Graphic.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "minigames/CocktailFill/CocktailFillMinigameWindow.h"
#include "minigames/CocktailFill/HoldButton.h"
#include "minigames/DeskTestSupport.h"

using desktest::kFrame;

namespace {

// Three hold buttons of 1.5 s, each with its layer.
class CocktailFillTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        made = desktest::MakeWindow<CocktailFillMinigameWindow, CocktailFillMinigamePreset>(*runtime, "Fill");
        made.preset->CocktailPartFillTime = 1.5f;
        engine::Transform* root = made.object->GetTransform();
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject* object = desktest::Child(root, "Button" + std::to_string(i));
            auto* button = object->AddComponent<HoldButton>();
            button->cursorObject = desktest::Child(object->GetTransform(), "Cursor");
            // Cursors start inactive, so an active one in a test means that the window has offered
            // that button.
            button->cursorObject->SetActive(false);
            made.windowTemplate->cocktails.emplace_back(button);
            auto* layer = desktest::Child(root, "Layer" + std::to_string(i))->AddComponent<engine::Image>();
            layer->SetFillAmount(0.0f);
            made.windowTemplate->cocktailFillImages.emplace_back(layer);
        }
    }
    // The buttons are looked up by name under the opened window, because those kept in the
    // template are not the ones being played.
    CocktailFillMinigameWindow* Play(std::vector<HoldButton*>& buttons) {
        made.game->Run(nullptr, false, false);
        auto* open = runtime->FindObjectOfType<CocktailFillMinigameWindow>();
        buttons.clear();
        for (int i = 0; i < 3; ++i)
            buttons.push_back(open->GetTransform()
                                  ->Find("Button" + std::to_string(i))
                                  ->GetSceneObject()
                                  ->GetComponent<HoldButton>());
        return open;
    }

    desktest::Made<CocktailFillMinigameWindow, CocktailFillMinigamePreset> made;
};

TEST_F(CocktailFillTest, ThreeButtonsHeldWithoutPauseFinishJustOverTheirTimesAndFillTheirLayers) {
    desktest::EndEvents events(this);
    std::vector<HoldButton*> buttons;
    CocktailFillMinigameWindow* open = Play(buttons);
    EXPECT_TRUE(buttons[0]->cursorObject->ActiveSelf());
    EXPECT_FALSE(buttons[1]->cursorObject->ActiveSelf()) << "offered one after the other";
    for (HoldButton* button : buttons) button->OnPointerDown();  // a button not yet offered counts nothing
    // Fetched while the first button is on offer, so that the same image can still be checked
    // after the play has moved on.
    engine::Image* firstLayer = open->currentCoctailImage.Get();
    runtime->StepFrames(10, kFrame);
    EXPECT_FLOAT_EQ(firstLayer->fillAmount(), buttons[0]->GetPressProgress());
    EXPECT_EQ(buttons[1]->timer, 0.0f);
    int frames = 10;
    while (events.seen.empty() && frames < 200) {
        runtime->StepFrames(1, kFrame);
        ++frames;
    }
    const float held = buttons[0]->timer + buttons[1]->timer + buttons[2]->timer;
    EXPECT_GT(held, 4.5f);
    // Each button may run over by at most one frame: 3 x 1.55 s = 4.65 s. That leaves 5.35 s of
    // 10, past the 4 s heart but short of the 6 s one, hence two hearts.
    EXPECT_LE(held, 4.5f + 3 * kFrame + 1e-4f);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"success 2", "finished"})) << "5.35 s left";
    EXPECT_FLOAT_EQ(firstLayer->fillAmount(), 1.0f) << "shown clamped";
}

TEST_F(CocktailFillTest, ALiftKeepsTheTimeHeldAndAButtonPastItsTimeCompletesOnTheNextFrameLifted) {
    std::vector<HoldButton*> buttons;
    Play(buttons);
    HoldButton* first = buttons[0];
    first->OnPointerDown();
    runtime->StepFrames(20, kFrame);
    first->OnPointerUp();
    runtime->StepFrames(10, kFrame);
    EXPECT_NEAR(first->timer, 1.0f, 1e-4f) << "the second is kept";
    first->OnPointerDown();
    while (first->timer <= first->pressTime) runtime->StepFrames(1, kFrame);
    // The loop stops once the timer has passed pressTime, yet that frame does not set finished.
    // The next one does, even though the button is already up.
    first->OnPointerUp();
    EXPECT_FALSE(first->finished);
    runtime->StepFrames(1, kFrame);
    EXPECT_TRUE(first->finished);
    EXPECT_TRUE(buttons[1]->cursorObject->ActiveSelf()) << "the next one offered";
}

TEST_F(CocktailFillTest, AnEmptyListFinishesAtOnceWithTheFullTime) {
    made.windowTemplate->cocktails.clear();
    desktest::EndEvents events(this);
    // Both events arrive inside Run, with no frame stepped, so the recorder must be registered
    // first. The full 10 s lie above the 6 s heart, which gives three.
    made.game->Run(nullptr, false, false);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"success 3", "finished"}));
}

}  // namespace
