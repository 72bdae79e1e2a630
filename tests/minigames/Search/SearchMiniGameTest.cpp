/*
 * Plays the search minigame, in which a detector is held near hidden objects until they are found,
 * and checks the finding rule, the detector's feedback, the cursor and the ways a play ends. SetUp
 * builds a window template with its hiding areas, object kinds, detector and gameplay animator;
 * Play opens a window from it. The tests then take the hidden positions with Hidden, move the
 * detector with HoldNear and read the result from ToFind, which shrinks with each find. Changes to
 * the template have to come before Play, and positions must be taken before the first find for
 * their indices to fit both objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameTestFixture.h"
#include "app/data/CharacterBodyType.h"
#include "characters/Customer.h"
#include "characters/CustomerParameters.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/VFXPosition.h"
#include "minigames/MinigameTestSupport.h"
#include "minigames/Search/SearchMiniGameWindow.h"
#include "minigames/core/MiniGame.h"
#include "stations/Service.h"

using namespace SearchMiniGame;

namespace {

// Times below are multiples of this 50 ms frame: 0.5 s is ten frames, the victory phase two.
constexpr float kFrame = 0.05f;

// Gameplay phases: wait for "Start", search until "AllFound", celebrate for 0.1 s, then rest. The
// resources own the controller, and the returned pointer is only borrowed.
engine::AnimatorController* SearchGameplay(engine::Runtime& runtime) {
    auto controller = std::make_unique<engine::AnimatorController>();
    for (const char* trigger : {"Start", "AllFound"})
        controller->parameters.push_back({trigger, engine::AnimatorControllerParameterType::Trigger});
    engine::AnimatorControllerLayer layer;
    layer.defaultState = "Idle";
    layer.states = {minigametest::State("Idle", 1.0f, nullptr, "Searching", "Start"),
                    minigametest::State("Searching", 1.0f, "SearchCustomer", "Victory", "AllFound"),
                    minigametest::State("Victory", 0.1f, "SearchVictory", "Done", nullptr),
                    minigametest::State("Done", 1.0f, nullptr, "Done", "AllFound")};
    // The three looping states wait for a trigger. Victory is left out, as it has to end by itself
    // after its 0.1 s.
    layer.states[0].loop = layer.states[1].loop = layer.states[3].loop = true;
    controller->layers.push_back(layer);
    return static_cast<engine::AnimatorController*>(
        runtime.GetResources().Add("Animation/SearchGameplay", std::move(controller)));
}

// A hiding-area set of no size with two more areas 5 units either side, so that the two hidden objects lie
// exactly on two of them; a detector
// of 4 gauge sprites; no customer.
class SearchTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        minigametest::MakeTestMinigame(*runtime, "Base");
        engine::Resources& resources = runtime->GetResources();
        preset = static_cast<SearchMiniGamePreset*>(
            resources.Add("Games/SearchPreset", std::make_unique<SearchMiniGamePreset>()));
        preset->gameDuration = 20000;
        preset->heartsTimes = {1000};
        preset->scoreForHeart = {10};
        preset->Description = "none";
        engine::SceneObject* object = engine::SceneObject::Create("SearchWindow", minigametest::Templates());
        minigametest::Rect(object, {800, 600});
        object->AddComponent<engine::Canvas>();
        object->AddComponent<engine::Animator>()->runtimeAnimatorController =
            minigametest::WindowController(*runtime, 0.0f);
        minigametest::Rect(engine::SceneObject::Create("Background", object->GetTransform()), {800, 600});
        window = object->AddComponent<SearchMiniGameWindow>();
        window->levelPresets = {{nullptr, {preset}}};
        window->topBarTemplate = minigametest::TopBarTemplate();
        engine::SceneObject* gameplay = engine::SceneObject::Create("Gameplay", object->GetTransform());
        window->gameplayAnimator = gameplay->AddComponent<engine::Animator>();
        window->gameplayAnimator->runtimeAnimatorController = SearchGameplay(*runtime);

        engine::SceneObject* areas = engine::SceneObject::Create("Areas", object->GetTransform());
        // A size of zero leaves no room for a random offset inside an area, so a hidden object's
        // position is one of x = -5, 0 or 5 relative to the set.
        areas->AddComponent<engine::RectTransform>()->sizeDelta = {0, 0};
        for (float x : {-5.0f, 5.0f}) {
            engine::SceneObject* area = engine::SceneObject::Create("Area", areas->GetTransform());
            area->AddComponent<engine::RectTransform>()->sizeDelta = {0, 0};
            area->GetTransform()->localPosition = {x, 0, 0};
        }
        // The set is itself a hiding area beside its two children, which makes three places for
        // two objects.
        window->searchPositions = {areas->AddComponent<SearchPositions>()};
        for (const char* name : {"Knife", "Lighter"}) {
            engine::SceneObject* kind = engine::SceneObject::Create(name, minigametest::Templates());
            kind->AddComponent<engine::RectTransform>();
            kind->AddComponent<engine::CanvasGroup>();
            window->searchableObjects.push_back(kind->AddComponent<SearchableObject>());
        }
        engine::SceneObject* indicator = engine::SceneObject::Create("Indicator", minigametest::Templates());
        indicator->AddComponent<engine::RectTransform>();
        window->metallicIndicator = indicator;
        engine::SceneObject* slot = engine::SceneObject::Create("Slot", object->GetTransform());
        window->foundReceptacle = minigametest::Rect(slot, {40, 40});
        engine::SceneObject* detector = engine::SceneObject::Create("Detector", object->GetTransform());
        // Because the detector is inactive in the template, the customer test has to ask for
        // inactive children too when it looks it up.
        detector->SetActive(false);
        auto* meter = detector->AddComponent<Magnetometer>();
        // The sprites are members of the fixture, so these pointers stay valid for the whole test.
        // Their order is that of the gauge's levels, counted from 0.
        meter->activationSprites = {&gauge[0], &gauge[1], &gauge[2], &gauge[3]};
        meter->activationImage = detector->AddComponent<engine::Image>();
        game = static_cast<MiniGame*>(resources.Add("Games/Search", std::make_unique<MiniGame>()));
        game->window = window;
        // Counts wins for the whole test, not for one play; the cursor test plays twice and reads
        // it after the first.
        KTN::GameEventSystem::Events().miniGameSuccess.AddListener(KTN::Listener::Of([this](int) { ++won; }),
                                                                   this);
    }
    // Opens the game without a customer, whose body type is then reported as "none". Two frames
    // bring the window to the search phase; null means that it did not stay open.
    SearchMiniGameWindow* Play() {
        game->Run(nullptr, false, false);
        Step(2);
        return runtime->FindObjectOfType<SearchMiniGameWindow>();
    }
    void Step(int frames) { runtime->StepFrames(frames, kFrame); }
    // The detector `offset` from the hidden object i, held for `seconds`.
    void HoldNear(SearchMiniGameWindow* open, const std::vector<glm::vec3>& at, size_t i, glm::vec2 offset,
                  float seconds) {
        // Sets the detector once and lets time pass. The offset is in world units from a position
        // taken earlier, so it works even when that object has been found since.
        open->magnetoMeter->GetTransform()->SetPosition(at[i] + glm::vec3(offset, 0.0f));
        // Adding 0.5 rounds to the nearest frame: 0.3 / 0.05 may come out just below 6, and plain
        // truncation would then step five frames instead of six.
        Step(static_cast<int>(seconds / kFrame + 0.5f));
    }
    // Positions are copied in the order of ToFind, so index i names the same object in both until
    // the first find removes an entry.
    static std::vector<glm::vec3> Hidden(SearchMiniGameWindow* open) {
        std::vector<glm::vec3> out;
        for (const auto& object : open->ToFind) out.push_back(object->GetTransform()->GetPosition());
        return out;
    }
    bool Cursor() { return runtime->GetInput().cursorVisible; }

    SearchMiniGamePreset* preset = nullptr;
    SearchMiniGameWindow* window = nullptr;
    MiniGame* game = nullptr;
    engine::Sprite gauge[4];
    int won = 0;
};

TEST_F(SearchTest, AnObjectIsFoundWithinAQuarterAfterHalfASecondOverItAndANearerOtherRestartsTheCount) {
    SearchMiniGameWindow* open = Play();
    ASSERT_NE(open, nullptr);
    const std::vector<glm::vec3> at = Hidden(open);
    ASSERT_EQ(at.size(), 2u);
    // Neighbouring areas are 5 apart and the outer two 10. That keeps the second object far beyond
    // the small offsets used below, so the nearest object is never in doubt.
    ASSERT_GE(glm::distance(at[0], at[1]), 5.0f - 1e-3f)
        << "two of the three areas (the set's own and its two)";
    // Two seconds is four times the needed half second, so it is the distance alone, 0.26 against
    // a limit of 0.25, that prevents the find.
    HoldNear(open, at, 0, {0.26f, 0}, 2.0f);
    EXPECT_EQ(open->ToFind.size(), 2u) << "at 0.26 the gauge is at its second level";
    EXPECT_EQ(open->magnetoMeter->activation(), 1);
    // Six frames near the first object, 0.3 s, are not enough for a find.
    HoldNear(open, at, 0, {0.2f, 0}, 0.3f);
    HoldNear(open, at, 1, {0.1f, 0}, 0.3f);  // the other object: the count starts over
    // Nine frames, 0.45 s. Added to the earlier 0.3 s this would be 0.75 s and a find, so two
    // objects left proves that the visit to the other one cleared the count.
    HoldNear(open, at, 0, {0.2f, 0}, 0.45f);
    EXPECT_EQ(open->ToFind.size(), 2u);
    // Three more frames bring the unbroken time to 0.6 s, past the half second.
    Step(3);
    ASSERT_EQ(open->ToFind.size(), 1u) << "more than 0.5 s over the same object";
    EXPECT_NEAR(open->ToFind[0]->GetTransform()->GetPosition().x, at[1].x, 1e-3f);
}

TEST_F(SearchTest, FarAwayTheGaugeHidesAndTheBeepAndIndicatorsTakeTheirFarValues) {
    SearchMiniGameWindow* open = Play();
    const std::vector<glm::vec3> at = Hidden(open);
    Magnetometer* meter = open->magnetoMeter.Get();
    // Two frames are enough for the detector to update its feedback. At distance 1 the gauge is
    // off and the sound has reached its far values, while the indicator still fades on a longer
    // range.
    HoldNear(open, at, 0, {1.0f, 0}, 0.1f);
    EXPECT_FALSE(meter->activationImage->IsEnabled());
    EXPECT_FLOAT_EQ(meter->Pitch(), meter->pitchAtDistance1);
    EXPECT_FLOAT_EQ(meter->Volume(), meter->volumeAtDistance1);
    // The fade is linear in the squared distance and ends at 5: here 1 / 5 of the way, so 1 - 0.2
    // = 0.8.
    EXPECT_NEAR(open->ToFind[0]->Indicator()->Alpha(), 0.8f, 1e-4f) << "squared distance 1 of 5";
    // The square root of 5 gives a squared distance of exactly 5, the end of the range, where the
    // far alpha applies.
    HoldNear(open, at, 0, {std::sqrt(5.0f), 0}, 0.1f);
    EXPECT_NEAR(open->ToFind[0]->Indicator()->Alpha(), meter->alphaAtDistance1, 1e-4f);
}

TEST_F(SearchTest, TheCursorHidesWhileSearchingAndTheLastFindWins) {
    EXPECT_TRUE(Cursor());
    int effects = 0;
    KTN::GameEventSystem::Events().vfx.AddListener(KTN::Listener::Of([&](VFXPosition) { ++effects; }), this);
    SearchMiniGameWindow* open = Play();
    EXPECT_FALSE(Cursor());
    // Taken before the first find, so at[1] still names the second object when ToFind has only one
    // entry left.
    const std::vector<glm::vec3> at = Hidden(open);
    // 14 frames, 0.7 s, are past the half second with some margin; each of the two holds gives one
    // find and one visual effect.
    HoldNear(open, at, 0, {0, 0}, 0.7f);
    HoldNear(open, at, 1, {0, 0}, 0.7f);
    EXPECT_TRUE(open->ToFind.empty());
    EXPECT_EQ(effects, 2);
    // The window may be destroyed in the coming frame. The reference tests false then, where a raw
    // pointer would dangle.
    const engine::Ref<SearchMiniGameWindow> window = open;
    Step(1);
    EXPECT_TRUE(Cursor()) << "shown once the search phase ends";
    EXPECT_TRUE(!window || window->stopUpdate) << "stopped, or already closed";
    // Four frames, 0.2 s, cover the 0.1 s victory phase and the end of the game after it.
    Step(4);
    EXPECT_EQ(won, 1);

    open = Play();
    EXPECT_FALSE(Cursor());
    // This close skips the victory phase, so the cursor has to come back by another way than the
    // normal end of the search.
    open->OnGameFinished();  // a close during the search
    Step(3);
    EXPECT_TRUE(Cursor());
}

TEST_F(SearchTest, WithoutAHidingAreaSetForTheBodyTypeTheFirstSetIsUsed) {
    auto* tall = static_cast<CharacterBodyType*>(
        runtime->GetResources().Add("Characters/Tall", std::make_unique<CharacterBodyType>()));
    // The only set now belongs to a body type that a play without a customer does not have, which
    // forces the fallback. The error is logged once, yet both objects are still hidden.
    window->searchPositions[0]->bodyType = tall;
    engine::LogCapture log;
    SearchMiniGameWindow* open = Play();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error, "No positions found for body type none"), 1);
    EXPECT_EQ(open->selectedPositions.Get(), open->searchPositions[0].Get());
    EXPECT_EQ(open->ToFind.size(), 2u);
}

TEST_F(SearchTest, ACustomerWhoseServiceHasNoDetectorCannotBeSearchedAndThePlayEnds) {
    // The detector serves one service and the customer orders the other, so no detector fits. Both
    // services are locals that outlive the play within this test.
    Treatment checkIn, keyRequest;
    // The flag includes inactive children, which is needed as SetUp switched the detector off.
    window->GetSceneObject()->GetComponentsInChildren<Magnetometer>(true)[0]->service = &keyRequest;
    CustomerParameters parameters;
    parameters.orderList = {{nullptr, &checkIn}};
    engine::LogCapture log;  // a bare customer reports it has no character; the search needs none
    Customer* customer = engine::SceneObject::Create("Businessman")->AddComponent<Customer>();
    customer->SetParameters(&parameters);
    int failed = 0, finished = 0;
    KTN::GameEventSystem::Events().miniGameFailed.AddListener(KTN::Listener::Of([&](MiniGame*) { ++failed; }),
                                                              this);
    KTN::GameEventSystem::Events().miniGameFinished.AddListener(
        KTN::Listener::Of([&](MiniGame*) { ++finished; }), this);
    game->Run(customer, false, false);
    Step(2);
    EXPECT_EQ(runtime->FindObjectOfType<SearchMiniGameWindow>(), nullptr);
    EXPECT_TRUE(log.Contains("has no detector for the customer's service"));
    // The refused play still sends both events, once each, so listeners that wait for the end of a
    // minigame are not left waiting.
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Cursor()) << "the search never began";
}

}  // namespace
