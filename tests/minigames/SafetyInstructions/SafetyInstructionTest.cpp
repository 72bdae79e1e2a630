/*
 * Plays the safety instruction minigame from a window template built in code, and checks taps,
 * gesture popups, stacked notes, the hero's pose and the ways a play ends. SetUp builds the
 * template, preset and animator; a test then fills the preset's instructions and calls Play, which
 * runs the game and returns the opened window. From there the tests work on that window's own
 * instructionsToPlay: tapping both buttons opens the swipe's popup, finishing it starts the move,
 * and stepping frames brings the next turn or the end. Changes to the preset or the template have
 * to come before Play.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/Character.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/PointerEvents.h"
#include "engine/Text.h"
#include "minigames/SafetyInstructions/SafetyInstructionMiniGame.h"
#include "minigames/gestures/DrawingTestSupport.h"
#include "minigames/gestures/SimpleGameRunner.h"

using namespace SafetyInstructions;
using gesturetest::kFrame;

namespace {

// A trigger condition ignores its threshold, so 0 is just a filler. Controller uses this for the
// second way out of a state, as the State helper takes one destination and one trigger.
engine::AnimatorStateTransition On(const char* to, const char* trigger) {
    engine::AnimatorStateTransition out;
    out.destinationState = to;
    out.conditions.push_back({engine::AnimatorConditionMode::If, trigger, 0.0f});
    return out;
}

// A safety window "Safety" with three note slots (Slot0..2 at y = 0, 100, 200, the last children of the
// notes' root) and instruction templates of two buttons and one swipe each, whose move lasts 0.2 s. The
// gameplay animator waits for "start", plays the play phase, leaves it on "done" for one frame and goes to
// the victory (0.1 s) on "victory".
class SafetyInstructionTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        gesturetest::SetUpGestures(*runtime);
        // Listening starts before a game runs, so that the log also holds events sent while the
        // window is opening, such as the immediate win of an empty preset.
        events.Listen(this);
        engine::Resources& resources = runtime->GetResources();
        preset = static_cast<SafetyInstructionPreset*>(
            resources.Add("Games/SafetyPreset", std::make_unique<SafetyInstructionPreset>()));
        preset->gameDuration = 20000;
        // One heart worth 40 points: the winning tests therefore expect "finished 40", and a lost
        // play "finished 0".
        preset->heartsTimes = {2000};
        preset->scoreForHeart = {40};
        preset->Description = "none";
        engine::SceneObject* window = engine::SceneObject::Create("SafetyWindow", minigametest::Templates());
        minigametest::Rect(window, {800, 600});
        window->AddComponent<engine::Canvas>();
        window->AddComponent<engine::Animator>()->runtimeAnimatorController =
            minigametest::WindowController(*runtime, 0.0f);
        minigametest::Rect(engine::SceneObject::Create("Background", window->GetTransform()), {800, 600});
        windowTemplate = window->AddComponent<SafetyInstructionWindow>();
        windowTemplate->levelPresets = {{nullptr, {preset}}};
        windowTemplate->topBarTemplate = minigametest::TopBarTemplate();
        auto* gameplay = gesturetest::Child("Gameplay", window)->AddComponent<engine::Animator>();
        gameplay->runtimeAnimatorController = Controller();
        windowTemplate->gameplayAnimator = gameplay;
        windowTemplate->instructionsRoot = gesturetest::Child("Instructions", window)->GetTransform();
        engine::SceneObject* notes = gesturetest::Child("Notes", window, {0, -300, 0});
        windowTemplate->postItsRoot = notes->GetTransform();
        // The order of creation is the order of the children, and the notes test relies on it:
        // Slot2, the last child, is at y = 200 and takes the first instruction's note.
        for (int i = 0; i < 3; ++i)
            gesturetest::Child(("Slot" + std::to_string(i)).c_str(), notes, {0, 100.0f * i, 0});
        engine::SceneObject* note = gesturetest::Child("Note", window);
        auto* postIt = note->AddComponent<PostIt>();
        postIt->heroImage = drawingtest::Picture("Hero", note);
        postIt->title = gesturetest::Child("Title", note)->AddComponent<engine::Text>();
        windowTemplate->postItTemplate = postIt;
        game = static_cast<MiniGame*>(resources.Add("Games/Safety", std::make_unique<MiniGame>()));
        game->window = windowTemplate;
        // A game of a single stroke, shared by the instructions that Instruction makes, so tapping
        // the last button opens exactly one popup.
        swipe = drawingtest::Strokes(*runtime, "Safety", 1);
    }
    // Builds the gameplay animator and hands it to the resources, which own it from then on.
    // Between lasts 0.01 s, less than a frame of 0.02 s, so that the play phase is entered anew
    // for the next instruction almost at once.
    engine::AnimatorController* Controller() {
        auto controller = std::make_unique<engine::AnimatorController>();
        for (const char* trigger : {"start", "done", "victory"})
            controller->parameters.push_back({trigger, engine::AnimatorControllerParameterType::Trigger});
        engine::AnimatorControllerLayer layer;
        layer.defaultState = "Idle";
        layer.states = {minigametest::State("Idle", 1.0f, nullptr, "Play", "start"),
                        minigametest::State("Play", 1.0f, "SafetyInstructionPlayState", "Between", "done"),
                        minigametest::State("Between", 0.01f, nullptr, "Play", nullptr),
                        minigametest::State("Victory", 0.1f, "SafetyInstructionVictory", "Done", nullptr),
                        minigametest::State("Done", 1.0f, nullptr, "Done", "victory")};
        // Index 1 is Play in the list above, which gives it two exits: "done" for the next
        // instruction and "victory" for the end. Reordering the states means changing these
        // indices and those of the loops below.
        layer.states[1].transitions.push_back(On("Victory", "victory"));
        // The looping states are those that stay until a trigger comes; Between and Victory move
        // on by themselves when their length is over.
        layer.states[0].loop = layer.states[1].loop = layer.states[4].loop = true;
        controller->layers.push_back(layer);
        return static_cast<engine::AnimatorController*>(
            runtime->GetResources().Add("Animation/SafetyGameplay", std::move(controller)));
    }
    // Makes an instruction template with its buttons as children, which the played instruction
    // later offers as myButtons. The title is the name with "safety_" in front, so "Mask" gives
    // "safety_Mask", the text expected on its note.
    SafetyInstruction* Instruction(const char* name) {
        engine::SceneObject* object = engine::SceneObject::Create(name, minigametest::Templates());
        auto* instruction = object->AddComponent<SafetyInstruction>();
        for (const char* button : {"Button0", "Button1"})
            gesturetest::Child(button, object)->AddComponent<engine::Button>();
        instruction->simpleGame = swipe;
        instruction->displayDuration = 200;
        instruction->title = std::string("safety_") + name;
        return instruction;
    }
    // Runs the game without a customer and steps three frames, enough for the window to open and
    // the first turn to begin. The result is null when the start failed, so tests that use the
    // window check it first.
    SafetyInstructionWindow* Play() {
        game->Run(nullptr, false, false);
        runtime->StepFrames(3, kFrame);
        return runtime->FindObjectOfType<SafetyInstructionWindow>();
    }
    // Calls the click handler directly, so the result depends on the button's own state and not on
    // screen position or on what lies over it.
    static void Tap(engine::Button* button) {
        engine::PointerEventData data;
        button->OnPointerClick(data);
    }
    std::vector<BaseGesture*> Popups() const { return runtime->FindObjectsOfType<BaseGesture>(); }
    // The buttons tapped, the swipe finished and the move played.
    void Perform(SafetyInstruction* instruction) {
        // Tapping again is harmless when the buttons have been tapped already: the count below
        // still has to be one popup.
        for (engine::Button* button : instruction->myButtons) Tap(button);
        // A failed assertion in this helper returns from the helper only; the calling test goes
        // on.
        ASSERT_EQ(Popups().size(), 1u);
        Popups().front()->CheatFinish();
        runtime->StepFrames(13, kFrame);  // the 0.2 s move, then the next turn
    }
    // World height of the instruction's note. Tests subtract the height of the notes' root, which
    // leaves the slot's own y of 0, 100 or 200.
    static float NoteY(const SafetyInstruction* instruction) {
        return instruction->postIt->GetTransform()->GetPosition().y;
    }

    SafetyInstructionPreset* preset = nullptr;
    SafetyInstructionWindow* windowTemplate = nullptr;
    MiniGame* game = nullptr;
    SimpleGame* swipe = nullptr;
    drawingtest::MinigameEvents events;
};

TEST_F(SafetyInstructionTest, TheGesturesStartAtTheLastButtonAndATappedButtonTakesNoMoreTaps) {
    preset->instructions = {Instruction("Mask")};
    SafetyInstructionWindow* window = Play();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->instructionsToPlay.size(), 1u);
    SafetyInstruction* mask = window->instructionsToPlay[0];
    ASSERT_EQ(mask->myButtons.size(), 2u);
    EXPECT_TRUE(mask->myButtons[0]->GetSceneObject()->ActiveSelf()) << "its turn shows the buttons";
    int allTapped = 0;
    mask->onAllButtonsClicked.AddListener([&] { ++allTapped; });
    // The second tap on the same button must not count: of two buttons one is left, and no popup
    // opens yet.
    Tap(mask->myButtons[0]);
    Tap(mask->myButtons[0]);
    EXPECT_EQ(mask->buttonsToClick, 1);
    EXPECT_TRUE(Popups().empty());
    Tap(mask->myButtons[1]);
    EXPECT_EQ(allTapped, 1);
    EXPECT_EQ(Popups().size(), 1u);
    EXPECT_NE(mask->runner.Get(), nullptr);
    Perform(mask);  // taps that no longer count, then the swipe and the move
    runtime->StepFrames(10, kFrame);
    ASSERT_FALSE(events.log.empty());
    EXPECT_EQ(events.log.back(), "finished 40") << "the last instruction done wins";
}

TEST_F(SafetyInstructionTest, APresetWithoutInstructionsWinsAsThePlayBegins) {
    Play();
    runtime->StepFrames(10, kFrame);
    // No tap or gesture is needed here, and the window may be gone when Play returns, so only the
    // event log is checked.
    EXPECT_EQ(events.log, (std::vector<std::string>{"success 1", "finished 40"}));
}

TEST_F(SafetyInstructionTest, NotesStackFromTheLastSlotAndMoveUpHalfASecondAfterTheMove) {
    preset->instructions = {Instruction("Mask"), Instruction("Belt"), Instruction("Exit")};
    SafetyInstructionWindow* window = Play();
    ASSERT_NE(window, nullptr);
    // A copy of the list, because the window removes an instruction once it is done; all[1] and
    // all[2] keep their meaning after the list has shrunk to two.
    const std::vector<SafetyInstruction*> all = window->instructionsToPlay;
    ASSERT_EQ(all.size(), 3u);
    const float root = window->postItsRoot->GetPosition().y;
    EXPECT_FLOAT_EQ(NoteY(all[0]) - root, 200.0f) << "the first note in the last slot child";
    EXPECT_FLOAT_EQ(NoteY(all[1]) - root, 100.0f);
    EXPECT_FLOAT_EQ(NoteY(all[2]) - root, 0.0f);
    EXPECT_EQ(all[0]->postIt->title->text, "safety_Mask");
    for (engine::Button* button : all[0]->myButtons) Tap(button);
    Popups().front()->CheatFinish();
    runtime->StepFrames(11, kFrame);  // the move's 0.2 s and its end
    ASSERT_EQ(window->instructionsToPlay.size(), 2u);
    // 31 frames of 0.02 s are 0.62 s in all, about 0.4 s after the 0.2 s move ended, so the
    // half-second delay still holds the notes in place.
    runtime->StepFrames(20, kFrame);  // 0.4 s: not yet
    EXPECT_FLOAT_EQ(NoteY(all[1]) - root, 100.0f);
    // 66 frames make 1.32 s, more than the 0.2 s move, the 0.5 s delay and the 0.5 s slide
    // together, which end at about 1.2 s.
    runtime->StepFrames(35, kFrame);  // past the delay and the 0.5 s move
    EXPECT_FLOAT_EQ(NoteY(all[1]) - root, 200.0f) << "slot 0";
    EXPECT_FLOAT_EQ(NoteY(all[2]) - root, 100.0f) << "slot 1";
    EXPECT_FALSE(all[0]->GetSceneObject()->ActiveSelf()) << "the first left with its note";
}

TEST_F(SafetyInstructionTest, TheGesturesTakeTheHeroFromRestAndTheFilmingCameraFollowsTheirProgress) {
    // Hero and camera are added to the template before Play; the expectations then read them from
    // the opened window, not from these objects.
    engine::SceneObject* heroObject = gesturetest::Child("Hero", windowTemplate->GetSceneObject());
    heroObject->AddComponent<Character>()->characterAnimator = heroObject->AddComponent<engine::Animator>();
    windowTemplate->heroCharacter = heroObject->GetComponent<Character>();
    windowTemplate->RTTCamera =
        gesturetest::Child("Film", windowTemplate->GetSceneObject())->AddComponent<engine::Camera>();
    preset->instructions = {Instruction("Mask")};
    SafetyInstructionWindow* window = Play();
    ASSERT_NE(window, nullptr);
    Character* hero = window->heroCharacter;
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->AnimateInMinigames()) << "at rest";
    for (engine::Button* button : window->instructionsToPlay[0]->myButtons) Tap(button);
    BaseGesture* popup = Popups().front();
    // Progress is set by hand to 0.3 and then 0.6, so the test fixes only that the camera turns on
    // somewhere between the two, while the hero has left rest by the first.
    popup->TotalProgress(0.3f);
    EXPECT_FALSE(hero->AnimateInMinigames()) << "the pose follows the gestures";
    EXPECT_FALSE(window->RTTCamera->IsEnabled());
    popup->TotalProgress(0.6f);
    EXPECT_TRUE(window->RTTCamera->IsEnabled());
    popup->CheatFinish();
    runtime->StepFrames(13, kFrame);
    EXPECT_TRUE(hero->AnimateInMinigames()) << "at rest after the move";
}

TEST_F(SafetyInstructionTest, ATimeOutDuringTheGesturesClosesTheirPopupAndEndsThePlay) {
    preset->instructions = {Instruction("Mask")};
    SafetyInstructionWindow* window = Play();
    for (engine::Button* button : window->instructionsToPlay[0]->myButtons) Tap(button);
    ASSERT_EQ(Popups().size(), 1u);
    // 10 ms are less than one 20 ms frame, so the time runs out in the steps that follow, while
    // the popup is still open.
    window->timeLeft = 10;
    runtime->StepFrames(3, kFrame);
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(events.log, (std::vector<std::string>{"failed", "finished 0"}));
}

TEST_F(SafetyInstructionTest, MoreInstructionsThanNoteSlotsFailTheStart) {
    preset->instructions = {Instruction("A"), Instruction("B"), Instruction("C"), Instruction("D")};
    // Capturing begins before Play, as the exception is logged during the start. Each instruction
    // needs a slot of its own: three fit, four do not, and no window stays open.
    engine::LogCapture log;
    EXPECT_EQ(Play(), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Exception, "has 3 note slots for 4 safety instructions"), 1);
}

}  // namespace
