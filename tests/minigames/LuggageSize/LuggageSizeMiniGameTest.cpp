/*
 * Plays the luggage turning game frame by frame and checks how many objects must be tapped, how a
 * touch turns the luggage and how long it must stay upright. The fixture builds a window template,
 * a preset, a luggage and the game that ties them together. Play runs that game and returns the
 * opened copy, so a test changes the preset or luggage before Play and reads the result from the
 * returned window. Tests of the turning call TapAll first, because the rotation phase follows once
 * no object is left to tap.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameTestFixture.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "minigames/LuggageSize/LuggageSizeMiniGameWindow.h"
#include "minigames/MinigameTestSupport.h"
#include "minigames/core/MiniGame.h"
#include "stations/Luggage.h"

using namespace LuggageSizeMiniGame;

namespace {

// Waits are counted in frames of this length, 20 to a second, so another value shifts the moments
// at which the tests look.
constexpr float kFrame = 0.05f;

// Triggers lead from Ordering to Rotating and from there to Victory. Victory has no trigger, so it
// leaves by exit time after 0.1 s, which is two frames.
engine::AnimatorController* LuggageGameplay(engine::Runtime& runtime) {
    auto controller = std::make_unique<engine::AnimatorController>();
    for (const char* trigger : {"rotate", "correct"})
        controller->parameters.push_back({trigger, engine::AnimatorControllerParameterType::Trigger});
    engine::AnimatorControllerLayer layer;
    layer.defaultState = "Ordering";
    layer.states = {minigametest::State("Ordering", 1.0f, "LuggagePutInOrder", "Rotating", "rotate"),
                    minigametest::State("Rotating", 1.0f, "LuggageRotateCorrectly", "Victory", "correct"),
                    minigametest::State("Victory", 0.1f, "LuggageVictory", "Done", nullptr),
                    minigametest::State("Done", 1.0f, nullptr, "Done", "correct")};
    // The looping states can wait for their trigger as long as it takes. Victory, index 2, is left
    // out because it ends by running out once.
    layer.states[0].loop = layer.states[1].loop = layer.states[3].loop = true;
    controller->layers.push_back(layer);
    return static_cast<engine::AnimatorController*>(
        runtime.GetResources().Add("Animation/LuggageGameplay", std::move(controller)));
}

// A suitcase whose form for the game has three objects to tap (each with a linked sticker), tilted 90
// degrees at the start, played with the cheat luggage.
class LuggageSizeTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        // Called for its side effects: it registers the test types, adds empty game parameters if
        // none are loaded and makes the canvas tagged MainCanvas. The game Base that it returns is
        // not played here.
        minigametest::MakeTestMinigame(*runtime, "Base");
        engine::Resources& resources = runtime->GetResources();
        preset = static_cast<LuggageSizeMiniGamePreset*>(
            resources.Add("Games/SizePreset", std::make_unique<LuggageSizeMiniGamePreset>()));
        preset->gameDuration = 10000;
        preset->heartsTimes = {1000};
        preset->scoreForHeart = {10};
        preset->Description = "none";
        // Equal ends leave only one tilt to draw, so the tests can compute with a start of exactly
        // 90 degrees.
        preset->rotationRanges = {{90.0f, 90.0f}};
        engine::SceneObject* object = engine::SceneObject::Create("SizeWindow", minigametest::Templates());
        minigametest::Rect(object, {800, 600});
        object->AddComponent<engine::Canvas>();
        object->AddComponent<engine::Animator>()->runtimeAnimatorController =
            minigametest::WindowController(*runtime, 0.0f);
        minigametest::Rect(engine::SceneObject::Create("Background", object->GetTransform()), {800, 600});
        // This is the template, which stays under the inactive Templates. Changes to it count only
        // if made before Play.
        window = object->AddComponent<LuggageSizeMiniGameWindow>();
        window->levelPresets = {{nullptr, {preset}}};
        window->topBarTemplate = minigametest::TopBarTemplate();
        engine::SceneObject* gameplay = engine::SceneObject::Create("Gameplay", object->GetTransform());
        window->gameplayAnimator = gameplay->AddComponent<engine::Animator>();
        window->gameplayAnimator->runtimeAnimatorController = LuggageGameplay(*runtime);
        engine::SceneObject* holder = engine::SceneObject::Create("Holder", object->GetTransform());
        window->luggageTransform = minigametest::Rect(holder, {300, 200});
        window->luggageOutline = holder->AddComponent<engine::Image>();
        game = static_cast<MiniGame*>(resources.Add("Games/SizeUp", std::make_unique<MiniGame>()));
        game->window = window;

        engine::SceneObject* form = engine::SceneObject::Create("Suitcase", minigametest::Templates());
        minigametest::Rect(form, {300, 200});
        auto* manager = form->AddComponent<ObjectToTapManager>();
        for (const char* name : {"Strap", "Tag", "Zip"}) {
            engine::SceneObject* tap = engine::SceneObject::Create(name, form->GetTransform());
            tap->SetActive(false);
            auto* object = tap->AddComponent<ObjectToTap>();
            // The sticker hangs on the form and not on the object, so switching the object off
            // does not hide it; that has to happen through linkedObjects.
            object->linkedObjects = {engine::SceneObject::Create("Sticker", form->GetTransform())};
            manager->objectsToTap.push_back(object);
        }
        luggage = static_cast<Luggage*>(resources.Add("Luggage/Suitcase", std::make_unique<Luggage>()));
        luggage->miniGames = {{game, form}};
        // Play starts the game with nullptr, so the luggage has to come from this slot.
        window->cheatLuggage = luggage;
        KTN::GameEventSystem::Events().miniGameFinished.AddListener(
            KTN::Listener::Of([this](MiniGame*) { ++finished; }), this);
    }
    // Returns null when the start fails: the template is no match for the search, as it lies under
    // an inactive parent.
    LuggageSizeMiniGameWindow* Play() {
        game->Run(nullptr, false, false);
        runtime->StepFrames(2, kFrame);
        return runtime->FindObjectOfType<LuggageSizeMiniGameWindow>();
    }
    // Taps every object left: the rotation phase follows.
    void TapAll(LuggageSizeMiniGameWindow* open) {
        while (open->AnyObjectToTap()) open->objectsToTap.front()->Tap();
        // Gives the gameplay animator time to pass from Ordering to Rotating, whose behaviour
        // handles the upright check.
        runtime->StepFrames(2, kFrame);
    }
    // The position is used as screen pixels, the unit of the injected touches, so offsets such as
    // (100, 0) can be added directly.
    glm::vec2 Centre(LuggageSizeMiniGameWindow* open) const {
        return glm::vec2(open->luggageTransform->GetTransform()->GetPosition());
    }
    void Step(int frames = 1) { runtime->StepFrames(frames, kFrame); }

    LuggageSizeMiniGamePreset* preset = nullptr;
    LuggageSizeMiniGameWindow* window = nullptr;
    MiniGame* game = nullptr;
    Luggage* luggage = nullptr;
    int finished = 0;
};

TEST_F(LuggageSizeTest, TheButtonCountGivesAtLeastOneObjectAndHidesTheSurplusWithTheirLinkedObjects) {
    // The count is held between 1 and the number of objects on the form: 0 is raised to 1 and 5 is
    // cut to 3.
    const struct {
        int count;
        size_t objects;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {5, 3}};
    for (const auto& c : cases) {
        preset->buttonCount = c.count;
        LuggageSizeMiniGameWindow* open = Play();
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->objectsToTap.size(), c.objects) << c.count;
        const auto* manager = open->luggageInstance->GetComponent<ObjectToTapManager>();
        // Walks the form's full list and not the window's shortened one, so the surplus is checked
        // too. For a count of 2, Strap and Tag are active, while Zip and its sticker are not.
        for (size_t i = 0; i < manager->objectsToTap.size(); ++i) {
            const ObjectToTap* object = manager->objectsToTap[i];
            EXPECT_EQ(object->GetSceneObject()->ActiveSelf(), i < c.objects) << c.count << " object " << i;
            EXPECT_EQ(object->linkedObjects[0]->ActiveSelf(), i < c.objects) << c.count << " linked " << i;
        }
        EXPECT_NEAR(open->GetRotationAngle(), 90.0f, 1e-3f) << "tilted at once";
        open->OnGameFinished();
        // Lets the window close before the next round, where Play could otherwise find the old
        // copy.
        Step(3);
    }
}

TEST_F(LuggageSizeTest, ATouchNearTheCentreDoesNotTurnAndOneFartherOutTurnsWithTheFinger) {
    LuggageSizeMiniGameWindow* open = Play();
    TapAll(open);
    engine::Input& input = runtime->GetInput();
    const glm::vec2 centre = Centre(open);
    input.InjectPointerDown(centre + glm::vec2(30, 0));
    // The press needs a frame of its own, so that the touch is seen to begin 30 px from the centre
    // and not where the finger goes next.
    Step();
    input.InjectPointerMove(centre + glm::vec2(0, 100));
    Step(10);
    EXPECT_NEAR(open->GetRotationAngle(), 90.0f, 1e-3f) << "began within 50 px";
    input.InjectPointerUp(centre + glm::vec2(0, 100));
    Step();
    input.InjectPointerDown(centre + glm::vec2(100, 0));
    Step();
    input.InjectPointerMove(centre + glm::vec2(0, 100));  // a quarter turn counter-clockwise
    // The finger goes from 0 to 90 degrees around the centre, which added to the tilt of 90 gives
    // 180. Three seconds leave the luggage time to get there.
    Step(60);
    EXPECT_NEAR(open->GetRotationAngle(), 180.0f, 0.5f);
}

TEST_F(LuggageSizeTest, UprightIsWithinFiveDegreesAndMustBeHeldHalfASecond) {
    LuggageSizeMiniGameWindow* open = Play();
    TapAll(open);
    const std::vector<LuggageRotateCorrectly*> phases =
        open->gameplayAnimator->GetBehaviours<LuggageRotateCorrectly>();
    ASSERT_EQ(phases.size(), 1u);
    LuggageRotateCorrectly* rotate = phases[0];
    // Both limits are exclusive and the band wraps through 0: 357 is 3 degrees off and passes,
    // while 5 and 355 are exactly 5 off and fail.
    const struct {
        float angle;
        bool upright;
    } cases[] = {{357.0f, true}, {4.9f, true}, {5.0f, false}, {355.0f, false}, {180.0f, false}};
    for (const auto& c : cases) {
        open->SetRotationAngle(c.angle, 1.0f);
        // Any value other than 0.5 would do as a marker: it shows whether CheckRotation put the
        // full hold back.
        rotate->correctAngleTimeOut = 0.3f;
        rotate->CheckRotation();
        // Outside the band the hold starts over at its full 0.5 s.
        EXPECT_EQ(rotate->correctAngleTimeOut != 0.5f, c.upright) << c.angle;
    }
    open->SetRotationAngle(3.0f, 1.0f);
    Step(1);
    // Drops whatever the checks above left, so the hold is counted from its full length.
    rotate->correctAngleTimeOut = 0.5f;
    Step(6);  // 0.3 s upright
    open->SetRotationAngle(20.0f, 1.0f);
    Step(1);  // out of the band: the hold starts over
    open->SetRotationAngle(-2.0f, 1.0f);
    // Had the hold not started over, 0.3 s and 0.4 s would add up to more than 0.5 s and the timer
    // would have stopped by now.
    Step(8);
    EXPECT_FALSE(open->stopUpdate) << "0.4 s since it came back";
    Step(4);
    EXPECT_TRUE(open->stopUpdate) << "held: the timer stops";
    Step(4);
    EXPECT_EQ(finished, 1);
}

TEST_F(LuggageSizeTest, ALuggageWithoutAFormOrAPresetWithoutTiltsFailsTheStartAndTheClockGoesOn) {
    int failed = 0;
    KTN::GameEventSystem::Events().miniGameFailed.AddListener(KTN::Listener::Of([&](MiniGame*) { ++failed; }),
                                                              this);
    luggage->miniGames.clear();
    {
        engine::LogCapture log;
        EXPECT_EQ(Play(), nullptr);
        EXPECT_TRUE(log.Contains("Could not find a luggage representation of Suitcase for minigame SizeUp"));
    }
    // The luggage still has no form here, yet the message about the tilts is expected, so the
    // set-up must report missing ranges even then.
    preset->rotationRanges.clear();
    engine::LogCapture log;
    EXPECT_EQ(Play(), nullptr);
    EXPECT_TRUE(log.Contains("SizePreset has no rotationRanges"));
    // A failed start raises both events, failed and finished, once per Play.
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(finished, 2);
}

}  // namespace
