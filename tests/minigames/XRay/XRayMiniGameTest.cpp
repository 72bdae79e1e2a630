/*
 * Builds the X-ray minigame out of code-made templates and plays it frame by frame through its
 * phases: looking for the frequency, tapping the metal objects, victory. SetUp fills a preset and
 * a window template, and Play runs the minigame and returns the window it opened, on which a test
 * then works. Slider moves and button clicks go in directly, while the animator-driven phases need
 * frames to pass before their effect can be checked. Changes to the preset or the bag template
 * therefore have to come before Play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "GameTestFixture.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Gradient.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "minigames/MinigameTestSupport.h"
#include "minigames/XRay/XRayMiniGameWindow.h"
#include "minigames/core/MiniGame.h"

using namespace XRayMiniGame;

namespace {

// Tests advance time in steps of 0.05 s, so 20 frames make one second.
constexpr float kFrame = 0.05f;

// Makes the gameplay animator's chain Looking, Tapping, Victory, Done. The first two states wait
// for a trigger, which the phase running in them has to set. Victory names no trigger, so its
// short length of 0.1 s is what ends it. The returned pointer is borrowed, because the runtime's
// resources take over the controller.
engine::AnimatorController* XRayGameplay(engine::Runtime& runtime) {
    auto controller = std::make_unique<engine::AnimatorController>();
    for (const char* trigger : {"FrequencyFound", "AllObjectsTapped"})
        controller->parameters.push_back({trigger, engine::AnimatorControllerParameterType::Trigger});
    engine::AnimatorControllerLayer layer;
    layer.defaultState = "Looking";
    layer.states = {minigametest::State("Looking", 1.0f, "LookForFrequency", "Tapping", "FrequencyFound"),
                    minigametest::State("Tapping", 1.0f, "TapAllObjects", "Victory", "AllObjectsTapped"),
                    minigametest::State("Victory", 0.1f, "XRayVictory", "Done", nullptr),
                    minigametest::State("Done", 1.0f, nullptr, "Done", "AllObjectsTapped")};
    // Looking, Tapping and Done loop because they last until a trigger comes, which may take
    // longer than their length of one second. Victory stays unlooped so that it can run out.
    layer.states[0].loop = layer.states[1].loop = layer.states[3].loop = true;
    controller->layers.push_back(layer);
    return static_cast<engine::AnimatorController*>(
        runtime.GetResources().Add("Animation/XRayGameplay", std::move(controller)));
}

// A bag of two soft objects (each with one spawn rectangle), three metal objects, a slider, and a gradient
// from black at 0 to white at 1; the correct frequency is 0.5.
class XRayTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        minigametest::MakeTestMinigame(*runtime, "Base");
        engine::Resources& resources = runtime->GetResources();
        preset = static_cast<XRayMiniGamePreset*>(
            resources.Add("Games/XRayPreset", std::make_unique<XRayMiniGamePreset>()));
        // With 10 s to play and one heart threshold at 1 s, the few seconds a test steps through
        // still leave a win worth one heart.
        preset->gameDuration = 10000;
        preset->heartsTimes = {1000};
        preset->scoreForHeart = {10};
        preset->Description = "none";
        // The tests measure their slider distances from this 0.5: a value of 0.53 is 0.03 away.
        preset->correctPosition = {0.5f, 0.5f};
        engine::SceneObject* object = engine::SceneObject::Create("XRayWindow", minigametest::Templates());
        minigametest::Rect(object, {800, 600});
        object->AddComponent<engine::Canvas>();
        object->AddComponent<engine::Animator>()->runtimeAnimatorController =
            minigametest::WindowController(*runtime, 0.0f);
        minigametest::Rect(engine::SceneObject::Create("Background", object->GetTransform()), {800, 600});
        window = object->AddComponent<XRayMiniGameWindow>();
        // The entry is bound to no level, so the window has to fall back on the preset it finds
        // there.
        window->levelPresets = {{nullptr, {preset}}};
        window->topBarTemplate = minigametest::TopBarTemplate();
        object->AddComponent<engine::GradientEffect>()->gradient.colorKeys = {{engine::Color::black, 0.0f},
                                                                              {engine::Color::white, 1.0f}};
        engine::SceneObject* gameplay = engine::SceneObject::Create("Gameplay", object->GetTransform());
        window->gameplayAnimator = gameplay->AddComponent<engine::Animator>();
        window->gameplayAnimator->runtimeAnimatorController = XRayGameplay(*runtime);
        window->containerSpawnPoint =
            engine::SceneObject::Create("Spawn", object->GetTransform())->GetTransform();
        engine::SceneObject* control = engine::SceneObject::Create("SliderControl", object->GetTransform());
        auto* sliderControl = control->AddComponent<XRayControlSlider>();
        sliderControl->success = engine::SceneObject::Create("Success", control->GetTransform());
        engine::SceneObject* sliderObject = engine::SceneObject::Create("Slider", control->GetTransform());
        minigametest::Rect(sliderObject, {300, 20});
        sliderObject->AddComponent<engine::Slider>();

        engine::SceneObject* bag = engine::SceneObject::Create("Bag", minigametest::Templates());
        minigametest::Rect(bag, {400, 300});
        bag->AddComponent<engine::Image>();
        bagTemplate = bag->AddComponent<XRayContainer>();
        for (const char* name : {"Sweater", "Shoes"}) {
            engine::SceneObject* soft = engine::SceneObject::Create(name, bag->GetTransform());
            minigametest::Rect(soft, {100, 100});
            soft->AddComponent<engine::Image>();
            soft->AddComponent<SoftObject>()->spawnRects = {{-20, -20, 40, 40}};
        }
        preset->containerTemplate = {bagTemplate};
        // AddMetal appends to the preset's list, so the preset has to exist by now. Three metal
        // objects over two soft ones is the uneven case; a test can add a fourth to even it out.
        for (const char* name : {"Knife", "Keys", "Can"}) AddMetal(name);
        // The minigame is stored as an asset and linked to the window template; without that link
        // Run could not start it.
        game = static_cast<MiniGame*>(resources.Add("Games/XRay", std::make_unique<MiniGame>()));
        game->window = window;
    }
    void AddMetal(const char* name) {
        engine::SceneObject* metal = engine::SceneObject::Create(name, minigametest::Templates());
        minigametest::Rect(metal, {30, 30});
        metal->AddComponent<engine::Image>();
        metal->AddComponent<engine::Button>();
        preset->metalObjects.push_back(metal->AddComponent<MetalObject>());
    }
    // Runs the minigame and steps two frames so that the gameplay animator is under way. The
    // result is the opened window and not the template kept in `window`: the search does not find
    // the template, which is why a start that fails gives null here.
    XRayMiniGameWindow* Play() {
        game->Run(nullptr, false, false);
        runtime->StepFrames(2, kFrame);
        return runtime->FindObjectOfType<XRayMiniGameWindow>();
    }
    static bool FrequencyFound(XRayMiniGameWindow* open) {
        return open->sliderControl->success->ActiveSelf();
    }
    // Moves the slider to `value` and steps `seconds`.
    void HoldAt(XRayMiniGameWindow* open, float value, float seconds) {
        open->slider->SetValue(value);
        // Adding 0.5 before the cast rounds to the nearest frame count. For example 0.4 / 0.05 may
        // come out just under 8 in floating point, and plain truncation would then step 7 frames.
        runtime->StepFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame);
    }

    XRayMiniGamePreset* preset = nullptr;
    XRayMiniGameWindow* window = nullptr;
    XRayContainer* bagTemplate = nullptr;
    MiniGame* game = nullptr;
};

// Checks the tolerance and the holding time together. A value 0.03 away is not accepted even after
// 40 frames, while 0.02 away on either side is. The two holds of 0.4 s add up to 0.8 s, which
// would be enough if the second move did not restart the wait; four more frames bring the second
// hold to 0.6 s, past the half second.
TEST_F(XRayTest, TheFrequencyIsFoundOnlyWithinTheToleranceAfterHoldingStillForTheWinDuration) {
    XRayMiniGameWindow* open = Play();
    ASSERT_NE(open, nullptr);
    HoldAt(open, 0.53f, 2.0f);
    EXPECT_FALSE(FrequencyFound(open)) << "0.03 away: never";
    HoldAt(open, 0.52f, 0.4f);
    EXPECT_FALSE(FrequencyFound(open));
    HoldAt(open, 0.48f, 0.4f);  // a move within the tolerance restarts the half second
    EXPECT_FALSE(FrequencyFound(open));
    runtime->StepFrames(4, kFrame);
    EXPECT_TRUE(FrequencyFound(open));
    EXPECT_FALSE(open->slider->interactable);
    // Finding the frequency also makes the metal objects fully visible and tappable, even though
    // the slider stands at 0.48 and not exactly on 0.5.
    for (const auto& metal : open->toFind) {
        EXPECT_FLOAT_EQ(metal->Alpha(), 1.0f);
        EXPECT_TRUE(metal->myButton->interactable);
    }
}

// The fade is linear over a distance of 0.05 on both sides: at 0.525 the distance is 0.025, half
// of that, so alpha is 0.5, and from 0.55 on it is 0. No frame is stepped between setting the
// slider and reading the result, so the change has to be made in the slider's own callback.
TEST_F(XRayTest, MetalObjectsFadeInTowardsTheFrequencyAndThePictureFollowsTheGradient) {
    XRayMiniGameWindow* open = Play();
    const struct {
        float value, alpha;
    } cases[] = {{0.5f, 1.0f}, {0.525f, 0.5f}, {0.475f, 0.5f}, {0.55f, 0.0f}, {0.9f, 0.0f}};
    for (const auto& c : cases) {
        open->slider->SetValue(c.value);
        for (const auto& metal : open->toFind) EXPECT_NEAR(metal->Alpha(), c.alpha, 1e-4f) << c.value;
    }
    // The gradient is read at 1 - 0.25 = 0.75, and from black to white that gives a red of 0.75.
    open->slider->SetValue(0.25f);
    EXPECT_NEAR(open->xrayContainer->myImage->color.r, 0.75f, 1e-4f) << "the gradient at 1 - value";
}

// Four metal objects over two soft ones must come out as two each, in whatever order they are
// handed out. Playing four times guards against an even split that came about only by chance.
TEST_F(XRayTest, EverySoftObjectGetsAMetalObjectBeforeAnyGetsASecond) {
    AddMetal("Coin");
    for (int play = 0; play < 4; ++play) {
        XRayMiniGameWindow* open = Play();
        std::vector<size_t> counts;
        for (const SoftObject* soft : open->xrayContainer->softObjects)
            counts.push_back(soft->spawnedList.size());
        EXPECT_EQ(counts, (std::vector<size_t>{2, 2}));
        EXPECT_EQ(open->toFind.size(), 4u);
        // The play is ended and given three frames to close, so that the next Play finds its own
        // window and not this one.
        open->OnGameFinished();
        runtime->StepFrames(3, kFrame);
    }
}

// Taps go through the button's click event. The list of objects to find shrinks at once, but the
// phase notices the empty list only when a frame is stepped.
TEST_F(XRayTest, TheLastTapEndsTheTapPhaseOnTheNextFrame) {
    std::vector<int> won;
    KTN::GameEventSystem::Events().miniGameSuccess.AddListener(
        KTN::Listener::Of([&](int hearts) { won.push_back(hearts); }), this);
    XRayMiniGameWindow* open = Play();
    HoldAt(open, 0.5f, 1.0f);
    ASSERT_TRUE(FrequencyFound(open));
    std::vector<MetalObject*> metals;
    // The pointers are copied first because a tap removes its object from toFind, which would
    // shift the indices used below.
    for (const auto& metal : open->toFind) metals.push_back(metal.Get());
    metals[2]->myButton->onClick.Invoke();
    metals[2]->myButton->onClick.Invoke();  // a second tap removes nothing more
    metals[0]->myButton->onClick.Invoke();
    runtime->StepFrames(2, kFrame);
    // Two of the three objects are gone by now. Had the double tap counted twice, the list would
    // be empty and the play already over.
    EXPECT_FALSE(open->stopUpdate);
    metals[1]->myButton->onClick.Invoke();
    EXPECT_TRUE(open->toFind.empty());
    runtime->StepFrames(2, kFrame);
    EXPECT_TRUE(open->stopUpdate) << "the victory phase completed the play";
    runtime->StepFrames(4, kFrame);
    EXPECT_EQ(won.size(), 1u);
}

TEST_F(XRayTest, AContainerWithoutSoftObjectsFailsTheStartAndEndsThePlay) {
    // The children are copied into a vector of their own because DestroyImmediate changes the list
    // being walked. This is done on the template before Play, so the bag cloned from it is empty
    // of soft objects as well.
    for (engine::Transform* soft : std::vector<engine::Transform*>(bagTemplate->GetTransform()->Children()))
        engine::DestroyImmediate(soft->GetSceneObject());
    int failed = 0, finished = 0;
    KTN::GameEventSystem::Events().miniGameFailed.AddListener(KTN::Listener::Of([&](MiniGame*) { ++failed; }),
                                                              this);
    KTN::GameEventSystem::Events().miniGameFinished.AddListener(
        KTN::Listener::Of([&](MiniGame*) { ++finished; }), this);
    engine::LogCapture log;
    // The failure comes up during the start, so no window is left to find. The failed and the
    // finished event must still be raised once each, since code waiting for the end of a play
    // depends on them.
    EXPECT_EQ(Play(), nullptr);
    EXPECT_TRUE(log.Contains("XRayPreset: the container Bag(Clone) holds no soft object"));
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(finished, 1);
}

}  // namespace
