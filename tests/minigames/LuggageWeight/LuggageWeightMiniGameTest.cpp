/*
 * Plays the luggage weighing game from the drop on the scale to the stamped bag, and checks the
 * cost of wrong buttons, the printing and dragging of the ticket, the gauge arrow and failed
 * starts. The fixture builds a window template with its gauge, printer, ticket and buttons, and
 * counts four game events. Play opens a copy of that window; the tests then press buttons through
 * its methods, move the ticket with injected touches and step frames to let time pass. Where a
 * test needs exact times, it stops the window's timer and sets timeLeft itself.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "GameTestFixture.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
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
#include "framework/RectTransformExtensions.h"
#include "minigames/LuggageWeight/LuggageWeightMiniGame.h"
#include "minigames/MinigameTestSupport.h"
#include "minigames/core/MiniGame.h"
#include "stations/Luggage.h"

using namespace LuggageWeight;

namespace {

// At 20 frames a second, the frame counts in the tests stand for fixed times: Step(11) is 0.55 s.
constexpr float kFrame = 0.05f;

// A straight line from the origin to (x1, y1): giving both keys the slope y1 / x1 as tangents
// keeps the curve from bending between them. Line(4, 1) has slope 0.25 and yields 0.625 at 2.5. x1
// must not be 0.
engine::AnimationCurve Line(float x1, float y1) {
    return engine::AnimationCurve({{0.0f, 0.0f, y1 / x1, y1 / x1}, {x1, y1, y1 / x1, y1 / x1}});
}

// A scale with buttons A to D (in order), a printer, a ticket and a bag whose form has a stamp place; the
// drawn weight is class C, 2.5, over a 20 s game.
class LuggageWeightTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        minigametest::MakeTestMinigame(*runtime, "Base");
        engine::Resources& resources = runtime->GetResources();
        preset = static_cast<LuggageWeightMiniGamePreset*>(
            resources.Add("Games/WeighPreset", std::make_unique<LuggageWeightMiniGamePreset>()));
        preset->gameDuration = 20000;
        preset->heartsTimes = {1000};
        preset->scoreForHeart = {10};
        preset->Description = "none";
        // With a single entry there is only one class to draw, so the tests know that button 2 is
        // right and the others are wrong.
        preset->weight = {{LuggageWeightCategory::WeightC, 0.5f}};
        preset->movingArrowDuration = 500;
        engine::SceneObject* object = engine::SceneObject::Create("WeighWindow", minigametest::Templates());
        minigametest::Rect(object, {800, 600});
        object->AddComponent<engine::Canvas>();
        object->AddComponent<engine::CanvasHitTester>();
        object->AddComponent<engine::Animator>()->runtimeAnimatorController =
            minigametest::WindowController(*runtime, 0.0f);
        minigametest::Rect(engine::SceneObject::Create("Background", object->GetTransform()), {800, 600});
        window = object->AddComponent<LuggageWeightMiniGame>();
        window->levelPresets = {{nullptr, {preset}}};
        window->topBarTemplate = minigametest::TopBarTemplate();

        engine::SceneObject* gaugeObject = Child("Gauge", object, {0, 200}, {10, 10});
        auto* gauge = gaugeObject->AddComponent<WeightGauge>();
        gauge->gaugeArrow = Child("Arrow", gaugeObject, {0, 0}, {10, 100})->AddComponent<engine::Image>();
        // Each class gets its own curve, because a drawn class without one fails the start.
        for (int c = 0; c < 4; ++c)
            gauge->gaugeMovements.push_back({static_cast<LuggageWeightCategory>(c), Line(1.0f, 1.0f)});
        // Maps the weights 0 to 4 onto 0 to 1, the share of the arrow's half turn.
        gauge->weightDistributionCurve = Line(4.0f, 1.0f);
        window->weightGauge = gauge;
        engine::SceneObject* printer = Child("Printer", object, {300, 200}, {80, 40});
        window->weightTicket = printer->AddComponent<WeightTicket>();
        window->weightTicket->ticketImage = printer->AddComponent<engine::Image>();
        // In milliseconds, like the other durations here: one second of printing leaves the ticket
        // test time to grab the ticket before the frames run out.
        window->weightTicket->printDuration = 1000;
        window->weightTicket->printAnimationSprites = {&frames[0], &frames[1]};
        engine::SceneObject* ticket = Child("Ticket", object, {300, 100}, {80, 40});
        auto* drag = ticket->AddComponent<WeightTicketDragNDrop>();
        drag->ticketImage = ticket->AddComponent<engine::Image>();
        window->weightTicketDragNDrop = drag;
        window->animatedWeightLuggageParent = Child("Scale", object, {-200, 0}, {10, 10})->GetTransform();
        const char* names[] = {"A", "B", "C", "D"};
        // Position in weightButtons and category number agree, so a test can use one number for
        // both. The buttons are 80 wide and 100 apart and do not overlap.
        for (int c = 0; c < 4; ++c) {
            engine::SceneObject* button = Child(names[c], object, {-300.0f + 100.0f * c, -250}, {80, 80});
            button->AddComponent<engine::Image>();
            LuggageWeightMiniGame::WeightButton entry;
            entry.button = button->AddComponent<engine::Button>();
            entry.weightCategory = static_cast<LuggageWeightCategory>(c);
            entry.printAnimationSprites = {&frames[0], &frames[1], &frames[2], &frames[3]};
            window->weightButtons.push_back(entry);
        }
        game = static_cast<MiniGame*>(resources.Add("Games/Weigh", std::make_unique<MiniGame>()));
        game->window = window;

        engine::SceneObject* bag = engine::SceneObject::Create("Bag", minigametest::Templates());
        minigametest::Rect(bag, {200, 200});
        bag->AddComponent<engine::Image>();
        auto* onScale = bag->AddComponent<AnimatedWeightLuggage>();
        onScale->stampImage = Child("Stamp", bag, {20, 20}, {60, 30})->AddComponent<engine::Image>();
        luggage = static_cast<Luggage*>(resources.Add("Luggage/Bag", std::make_unique<Luggage>()));
        luggage->miniGames = {{game, bag}};
        window->cheatLuggage = luggage;
        auto& events = KTN::GameEventSystem::Events();
        // The counters are compared with exact numbers, so an event raised twice fails a test just
        // as a missing one does.
        events.customerLuggageWeighted.AddListener(KTN::Listener::Of([this](Customer*) { ++weighed; }), this);
        events.miniGameFailed.AddListener(KTN::Listener::Of([this](MiniGame*) { ++failed; }), this);
        events.miniGameSuccess.AddListener(KTN::Listener::Of([this](int) { ++won; }), this);
        events.miniGameFinished.AddListener(KTN::Listener::Of([this](MiniGame*) { ++finished; }), this);
    }
    // The place is relative to the parent: the arrow at {0, 0} sits on the gauge, not in the
    // middle of the window.
    static engine::SceneObject* Child(const char* name, engine::SceneObject* parent, glm::vec2 at,
                                      glm::vec2 size) {
        engine::SceneObject* child = engine::SceneObject::Create(name, parent->GetTransform());
        minigametest::Rect(child, size);
        child->GetTransform()->localPosition = {at.x, at.y, 0};
        return child;
    }
    // Two frames have already run when this returns, on top of those a test steps itself. The
    // result is null if the start failed.
    LuggageWeightMiniGame* Play() {
        game->Run(nullptr, false, false);
        Step(2);
        return runtime->FindObjectOfType<LuggageWeightMiniGame>();
    }
    void Step(int frames) { runtime->StepFrames(frames, kFrame); }
    static bool Lit(LuggageWeightMiniGame* open, int i) {
        return open->weightButtons[static_cast<size_t>(i)].button->interactable;
    }
    // Injected touches are in screen coordinates, so the centre of the rectangle is converted
    // first. The component's object must have a RectTransform.
    static glm::vec2 ScreenOf(engine::Component* c) {
        return KTN::RectTransformExtensions::ConvertFromScreenUIOverlayToScreenCoordinates(
                   c->GetComponent<engine::RectTransform>())
            .center();
    }

public:
    // These are public because the spoil functions of the last test reach them through a
    // LuggageWeightTest reference, which C++ does not allow a derived test class to do with
    // protected members.
    LuggageWeightMiniGamePreset* preset = nullptr;
    LuggageWeightMiniGame* window = nullptr;
    MiniGame* game = nullptr;
    Luggage* luggage = nullptr;
    // Only the addresses matter, as distinct animation frames. The window keeps pointers to them,
    // so they live in the fixture and last for the whole test.
    engine::Sprite frames[4];
    int weighed = 0, failed = 0, won = 0, finished = 0;
};

TEST_F(LuggageWeightTest, EachWrongButtonCostsASecondAndStaysDarkAndAtHalfASecondLeftTheGameFailsNextFrame) {
    LuggageWeightMiniGame* open = Play();
    ASSERT_NE(open, nullptr);
    Step(20);  // dropped (0.5 s), every button lit (0.1 s apart)
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Lit(open, i)) << i;
    // With the timer halted, only the penalties change timeLeft, and the exact values 4000 and
    // 3000 can be expected.
    open->StopUpdate();
    open->timeLeft = 5000;
    open->OnButtonPressed(open->weightButtons[0].button.Get());
    EXPECT_EQ(open->GetTimeLeft(), 4000);
    EXPECT_FALSE(Lit(open, 0));
    open->OnWeightButtonPressed(1);
    EXPECT_EQ(open->GetTimeLeft(), 3000);
    open->timeLeft = 500;
    // The time-out is noticed by the running timer and not by the press, so without this the next
    // frame would not fail the game.
    open->ResumeUpdate();
    open->OnWeightButtonPressed(3);
    EXPECT_EQ(open->GetTimeLeft(), 0) << "never below 0";
    EXPECT_EQ(failed, 0);
    Step(1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(weighed, 1) << "the luggage moves on after a time-out too";
    EXPECT_EQ(finished, 1);
}

TEST_F(LuggageWeightTest, TheButtonsGoOnLightingUpAfterTheRightAnswer) {
    LuggageWeightMiniGame* open = Play();
    Step(11);  // 0.55 s: ready, and the first buttons on
    ASSERT_TRUE(Lit(open, 0));
    ASSERT_FALSE(Lit(open, 3));
    open->StopUpdate();
    open->timeLeft = 5000;
    open->OnWeightButtonPressed(2);
    // The buttons light 0.1 s apart and the first is already on, so the last needs at most 0.3 s,
    // which is six frames.
    Step(6);
    EXPECT_TRUE(Lit(open, 3)) << "lit after the right answer";
    open->OnWeightButtonPressed(3);
    // Only the wrong press is charged: 5000 less 1000, with nothing taken for the right answer
    // before it.
    EXPECT_EQ(open->GetTimeLeft(), 4000) << "and a wrong one still costs time";
}

TEST_F(LuggageWeightTest, TheTicketIsTakenWhilePrintingAndFollowsThePointerUntilItEntersTheLuggage) {
    LuggageWeightMiniGame* open = Play();
    Step(20);
    open->OnWeightButtonPressed(2);
    // Only 0.1 s of the one second of printing has passed when the ticket is checked.
    Step(2);
    WeightTicket* printer = open->weightTicket.Get();
    WeightTicketDragNDrop* ticket = open->weightTicketDragNDrop.Get();
    ASSERT_TRUE(printer->IsPrinted());
    ASSERT_TRUE(ticket->dragable) << "ready while its frames still run";
    engine::Input& input = runtime->GetInput();
    const glm::vec2 from = ScreenOf(ticket);
    input.InjectPointerDown(from);
    Step(1);
    EXPECT_TRUE(ticket->IsDragged());
    EXPECT_FALSE(printer->IsPrinted()) << "the printer is emptied";
    // Straight down keeps the ticket on the right of the window, away from the scale on the left,
    // so it does not meet the luggage yet.
    const glm::vec2 aside = from + glm::vec2(0, -150);
    input.InjectPointerMove(aside);
    // The move gets its own frame before the release, so the two are not seen as one.
    Step(1);
    input.InjectPointerUp(aside);
    // One second lets the ticket catch up with the pointer; it is expected within 5 px and not
    // exactly on it.
    Step(20);
    EXPECT_TRUE(ticket->IsDragged()) << "lifting the finger does not end the drag";
    EXPECT_LT(glm::distance(glm::vec2(ticket->GetTransform()->GetPosition()), aside), 5.0f);
    EXPECT_EQ(won, 0);
    // There is no new press: the finger is up and the pointer only moves, yet the ticket follows
    // it into the bag.
    input.InjectPointerMove(ScreenOf(open->weightLuggage.Get()));
    Step(1);
    EXPECT_FALSE(ticket->IsDragged());
    EXPECT_TRUE(open->stopUpdate) << "stamped: the timer stops";
    // The timer stops at the stamp, but the win is counted only after 1.25 s, which leaves time
    // for the ending to play.
    Step(25);
    EXPECT_EQ(won, 1);
    EXPECT_EQ(weighed, 1);
}

TEST_F(LuggageWeightTest, AnArrowSwingOfNoDurationEndsInItsEndPoseOnTheFirstFrame) {
    preset->movingArrowDuration = 0;
    LuggageWeightMiniGame* open = Play();
    Step(12);
    // For a turn about z alone, z is the sine and w the cosine of half the angle, so twice their
    // atan2 gives the signed angle. At -22.5 degrees they are about -0.195 and 0.981.
    const glm::quat arrow = open->weightGauge->gaugeArrow->GetTransform()->localRotation;
    // Weight 2.5 of 4 along the distribution: 90 - 180 x 0.625 degrees.
    EXPECT_NEAR(glm::degrees(2.0f * std::atan2(arrow.z, arrow.w)), -22.5f, 1e-2f);
    // The swing must also be over, not merely show the right pose.
    EXPECT_FALSE(open->weightGauge->shouldUpdate);
}

TEST_F(LuggageWeightTest, BadContentFailsTheStartAndEndsThePlay) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas can capture nothing and get the fixture as an
        // argument.
        void (*spoil)(LuggageWeightTest&);
        const char* line;
    };
    // Each spoil fails the set-up one step earlier than the one before it.
    const Case cases[] = {
        {"no form", [](LuggageWeightTest& t) { t.luggage->miniGames.clear(); },
         "Could not find a luggage representation of Bag for minigame Weigh"},
        {"no gauge curve", [](LuggageWeightTest& t) { t.window->weightGauge->gaugeMovements.resize(2); },
         "the weight class WeightC has no associated gauge curve"},
        {"no weights", [](LuggageWeightTest& t) { t.preset->weight.clear(); },
         "WeighPreset has an empty weight list"},
    };
    int expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The spoils add up, as none is undone. They change the template, the preset and the
        // luggage, so they must come before Play. Cutting the curves to two leaves A and B and
        // takes away the one for class C.
        c.spoil(*this);
        // Each round has its own capture, so a message from an earlier round cannot satisfy the
        // check.
        engine::LogCapture log;
        EXPECT_EQ(Play(), nullptr);
        EXPECT_TRUE(log.Contains(c.line));
        ++expected;
        EXPECT_EQ(failed, expected);
        EXPECT_EQ(finished, expected);
    }
}

}  // namespace
