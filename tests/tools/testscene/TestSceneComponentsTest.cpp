/*
 * Checks the components of the development test scene by building small scenes in code, stepping
 * the runtime in fixed frames and reading back positions, weights, listener tables and announced
 * names. Components are driven by injected keys, by switching their objects on and off, by
 * invoking events of KTN::GameEventSystem or by direct calls. Two derived fixtures hold what their
 * tests share: one counts the listeners an owner has filed, the other sets up three named
 * minigames and records every start in a string. The tests are built only when GAME_DEVELOPMENT is
 * set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "app/ui/PopupManager.h"
#include "characters/AnchorPoint.h"
#include "engine/Canvas.h"
#include "engine/CharacterController.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "hud/ResultScreenPopup.h"
#include "level/objectives/ObjectiveBallon.h"
#include "minigames/core/MiniGame.h"
#include "stations/StartGameWithClient.h"
#include "tools/testscene/TestComponents.h"
#include "tools/testscene/TestMinigames.h"

#if GAME_DEVELOPMENT
namespace {

// Seconds per simulated frame. Frame counts in the tests follow from it: 19 frames are 1.9 s, 21
// frames are 2.1 s.
constexpr float kFrame = 0.1f;

using TestSceneComponentsTest = GameTestFixture;

TEST_F(TestSceneComponentsTest, PlayerControllerWalksOnTheGroundPlaneWithTheAxes) {
    engine::SceneObject* player = engine::SceneObject::Create("Player");
    player->AddComponent<engine::CharacterController>();
    // The mover is added first, because the controller must already have found it when the next
    // line checks, before any frame has run.
    auto* controller = player->AddComponent<PlayerController>();
    ASSERT_NE(controller->characterController.Get(), nullptr);
    engine::SceneObject* still = engine::SceneObject::Create("NoMover");
    still->AddComponent<PlayerController>();

    // Each key is injected once and counts as held in both frames; the expected 2 units need the
    // movement of both.
    runtime->GetInput().InjectKeyDown("RightArrow");
    runtime->GetInput().InjectKeyDown("S");
    runtime->StepFrames(2, kFrame);
    // 10 units a second for two frames of 0.1 s: x right, z down the vertical axis.
    const glm::vec3 moved = player->GetTransform()->GetPosition();
    EXPECT_NEAR(moved.x, 2.0f, 1e-4f);
    EXPECT_NEAR(moved.y, 0.0f, 1e-4f);
    EXPECT_NEAR(moved.z, -2.0f, 1e-4f);
    EXPECT_EQ(still->GetTransform()->GetPosition(), glm::vec3(0.0f)) << "nothing to move without a mover";
}

TEST_F(TestSceneComponentsTest, BlendshapeSetterCopiesEachSliderToItsShapeAndResets) {
    auto mesh = std::make_unique<engine::Mesh>();
    mesh->blendShapeNames = {"smile", "blink"};
    auto* head = engine::SceneObject::Create("Head")->AddComponent<engine::SkinnedMeshRenderer>();
    head->sharedMesh =
        static_cast<engine::Mesh*>(runtime->GetResources().Add("Meshes/Head", std::move(mesh)));
    auto* setter = engine::SceneObject::Create("Setter")->AddComponent<BlendshapeSetter>();
    std::vector<engine::Slider*> sliders;
    for (float value : {30.0f, 70.0f}) {
        auto* slider = engine::SceneObject::Create("Slider")->AddComponent<engine::Slider>();
        // The range is widened before the value is set, so that 30 and 70 lie inside it.
        slider->maxValue = 100.0f;
        slider->SetValue(value);
        sliders.push_back(slider);
        setter->sliders.emplace_back(slider);
    }

    runtime->Step(kFrame);
    EXPECT_FLOAT_EQ(head->GetBlendShapeWeight(0), 0.0f) << "no head set yet";
    // The head is assigned only after one step, which shows that a setter without a head gets
    // through a frame and writes nothing.
    setter->head = head;
    runtime->Step(kFrame);
    EXPECT_FLOAT_EQ(head->GetBlendShapeWeight(0), 30.0f);
    EXPECT_FLOAT_EQ(head->GetBlendShapeWeight(1), 70.0f);

    // The reset moves the sliders only; the weights follow at the next frame. Had it written the
    // weights itself, shape 0 would read 0 below instead of the 30 left from the step before.
    setter->ResetBlendshapes();
    EXPECT_FLOAT_EQ(sliders[1]->value(), 0.0f);
    // The setter's list still has its two entries, so the surviving slider stays at index 1 and
    // goes on driving shape 1.
    engine::DestroyImmediate(sliders[0]->GetSceneObject());
    runtime->Step(kFrame);
    EXPECT_FLOAT_EQ(head->GetBlendShapeWeight(0), 30.0f) << "a destroyed slider sets nothing";
    EXPECT_FLOAT_EQ(head->GetBlendShapeWeight(1), 0.0f);
}

// The game's popup list, for the end-of-shift popup the event test opens.
class TestGameEventSystemTest : public GameTestFixture {
protected:
    // GoogleTest runs the constructor before SetUp, so the path is in place when the base fixture
    // starts.
    TestGameEventSystemTest() { contentDir = GAME_CONTENT_DIR; }
    // Entries filed under `owner` on levelFinished.
    static int Filed(const void* owner) {
        const auto& listeners = KTN::GameEventSystem::Instance().Listeners();
        // The table is keyed by the address of the event. An event without an entry counts as zero
        // listeners.
        const auto found = listeners.find(&KTN::GameEventSystem::Events().levelFinished);
        if (found == listeners.end()) return 0;
        int count = 0;
        for (const auto& entry : found->second) count += entry.context == owner ? 1 : 0;
        return count;
    }
};

TEST_F(TestGameEventSystemTest, ListenersComeWithEnablingAndGoWithDisablingInBothModes) {
    engine::SceneObject::Create("MainCanvas")->AddComponent<engine::Canvas>();
    for (bool useContext : {false, true}) {
        SCOPED_TRACE(useContext ? "in a block" : "one by one");
        engine::SceneObject* object = engine::SceneObject::Create("EventTest");
        // The object is switched off before the component is added, so that useContext can be set
        // before the component is first enabled and files its listeners.
        object->SetActive(false);
        auto* test = object->AddComponent<TestGameEventSystem>();
        test->useContext = useContext;
        // A new capture for each pass keeps the counts of the two modes apart. It spans enabling
        // and disabling, as both are expected to log in block mode.
        engine::LogCapture log;
        object->SetActive(true);
        EXPECT_EQ(Filed(test), 2);
        EXPECT_EQ(log.Count(engine::LogType::Log, "GameEventSystem: listener filed"), useContext ? 2 : 0)
            << "the debug flag is on only around the block";
        EXPECT_FALSE(KTN::GameEventSystem::debug());

        KTN::GameEventSystem::Events().levelFinished.Invoke();
        auto* popup = KTN::PopupManager::GetFromStack<EndOfShiftPopup>();
        ASSERT_NE(popup, nullptr) << "the end-of-shift popup opens at the level's end";
        popup->Close();
        // The last check of the pass searches the same popup stack, so the closed popup needs
        // these frames to be gone by then.
        runtime->StepFrames(3, kFrame);

        object->SetActive(false);
        EXPECT_EQ(Filed(test), 0);
        EXPECT_EQ(log.Count(engine::LogType::Log, "listeners of an owner removed"), useContext ? 1 : 0);
        EXPECT_FALSE(KTN::GameEventSystem::debug());
        // Invoked again after disabling: a listener left behind would open a second popup, which
        // the stack would show.
        KTN::GameEventSystem::Events().levelFinished.Invoke();
        EXPECT_EQ(KTN::PopupManager::GetFromStack<EndOfShiftPopup>(), nullptr) << "no listener is left";
    }
}

TEST_F(TestSceneComponentsTest, TestHideAttributeShowsFieldsAsItsMarkersSay) {
    auto* test = engine::SceneObject::Create("Hide")->AddComponent<TestHideAttribute>();
    // The limit itself still shows the field: 10 is not greater than 10, while 11 hides it.
    test->toto = 10;
    EXPECT_TRUE(test->IsShown("hideIfTotoGreaterThan10"));
    test->toto = 11;
    EXPECT_FALSE(test->IsShown("hideIfTotoGreaterThan10"));
    EXPECT_FALSE(test->IsShown("hiddenBySwitch"));
    test->showHidden = true;
    EXPECT_TRUE(test->IsShown("hiddenBySwitch"));
    EXPECT_TRUE(test->IsShown("toto"));

    EXPECT_FALSE(test->IsShown("foo"));
    test->showAllFoos = true;
    EXPECT_FALSE(test->IsShown("foo")) << "copied to the class-wide switch at the next frame";
    runtime->Step(kFrame);
    EXPECT_TRUE(TestHideAttribute::Foo::showFoos());
    EXPECT_TRUE(test->IsShown("foo"));
    // Switching off takes the same way as switching on: the field changes now, the class-wide
    // switch at the next frame.
    test->showAllFoos = false;
    runtime->Step(kFrame);
    EXPECT_FALSE(test->IsShown("foo"));
}

// A test-minigames button with three bare minigames (they cannot open a window, so each start only
// announces itself) and every announcement recorded by name.
class TestMinigamesTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        button = engine::SceneObject::Create("Minigames")->AddComponent<TestMinigames>();
        // The names are single digits, so the string of starts reads as the order of play: "12"
        // means game 1, then game 2.
        for (const char* name : {"1", "2", "3"}) {
            auto* game = static_cast<MiniGame*>(
                runtime->GetResources().Add(std::string("Minigames/") + name, std::make_unique<MiniGame>()));
            game->SetName(name);
            button->resultGames.emplace_back().gameTemplate = game;
        }
        // Filed with the fixture as owner, which is the handle TearDown uses to remove it.
        KTN::GameEventSystem::Events().aboutToOpenMinigame.AddListener(
            KTN::Listener::Of([this](MiniGame* game) { started += game->GetName(); }), this);
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to leave the event system before the
        // fixture is gone.
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        GameTestFixture::TearDown();
    }
    TestMinigames* button = nullptr;
    std::string started;
};

TEST_F(TestMinigamesTest, EachFinishedWorkStartsTheNextResultGameRoundAfterRound) {
    auto* other = engine::SceneObject::Create("Other")->AddComponent<ProductButton>();
    engine::LogCapture log;
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    // Five announcements follow, but the one for the other button must not count, which leaves
    // four starts.
    events.workFinished.Invoke(button);
    events.workFinished.Invoke(other);
    for (int i = 0; i < 3; ++i) events.workFinished.Invoke(button);
    EXPECT_EQ(started, "1231");
    // The index counts on past the end of the list and is wrapped only when a game is picked: 0,
    // 1, 2 and 3 pick games 1, 2, 3 and, as 3 modulo 3 is 0, game 1 again.
    EXPECT_EQ(button->currentResultGameIndex, 4);

    button->resultGames.clear();
    events.workFinished.Invoke(button);
    EXPECT_EQ(started, "1231") << "nothing to start, nothing divided by zero";
}

TEST_F(TestMinigamesTest, ABalloonShowsAtTheBalloonPointForTwoSecondsAndAClickClosesIt) {
    engine::SceneObject* templates = engine::SceneObject::Create("Templates");
    // The inactive parent keeps the template itself hidden. The balloon shown must be a separate
    // object under the canvas, active there.
    templates->SetActive(false);
    engine::SceneObject* balloonObject = engine::SceneObject::Create("Balloon", templates->GetTransform());
    button->balloonTemplate = balloonObject->AddComponent<ObjectiveBallon>();
    button->canvas = engine::SceneObject::Create("Canvas")->GetTransform();
    button->balloonPoint.Add(button, AnchorPoint(), "balloonPoint");
    std::vector<std::string> clicks;
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.gameButtonClicked.AddListener(KTN::Listener::Of([&](GameButton*) { clicks.push_back("game"); }),
                                         this);
    events.productClicked.AddListener(KTN::Listener::Of([&](ProductButton*) { clicks.push_back("product"); }),
                                      this);

    button->ShowBalloon();
    ObjectiveBallon* shown = button->currentBalloon.Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, button->balloonTemplate);
    EXPECT_TRUE(shown->GetSceneObject()->ActiveInHierarchy());
    EXPECT_EQ(shown->GetSceneObject()->GetTransform()->GetParent(), button->canvas);
    const glm::vec3 point = button->balloonPoint.WorldPosition();
    // Only x and y come from the balloon point; the depth is fixed at -10.
    EXPECT_EQ(shown->GetSceneObject()->GetTransform()->GetPosition(), glm::vec3(point.x, point.y, -10.0f));
    // The checks stand one frame to either side of the 2 second limit, at 1.9 s and 2.1 s, so
    // rounding in the summed frame times cannot decide the result.
    runtime->StepFrames(19, kFrame);
    EXPECT_EQ(button->currentBalloon.Get(), shown);
    runtime->StepFrames(2, kFrame);
    EXPECT_EQ(button->currentBalloon.Get(), nullptr) << "closed after 2 seconds";

    button->SetBalloon(true);
    EXPECT_NE(button->currentBalloon.Get(), nullptr);
    button->OnClicked();
    // Both listeners write to one list, so this also checks the order: a click is announced as a
    // game button first and as a product second.
    EXPECT_EQ(clicks, (std::vector<std::string>{"game", "product"}));
}

TEST_F(TestMinigamesTest, MinigameLauncherStartsItsGameOnTheKeyJ) {
    auto* launcher = engine::SceneObject::Create("Launcher")->AddComponent<MinigameLauncher>();
    launcher->resultGame = button->resultGames[1];
    // A frame without the key must start nothing, so the later start can only come from J.
    runtime->Step(kFrame);
    EXPECT_EQ(launcher->aGame, nullptr);
    runtime->GetInput().InjectKeyDown("J");
    // The key stays down for three frames, yet a single "2" is expected: the launcher reacts to
    // the press, not to the held key.
    runtime->StepFrames(3, kFrame);
    EXPECT_EQ(started, "2") << "once, on the frame the key went down";
    ASSERT_NE(launcher->aGame, nullptr);
    // The started game must point at the launcher's own member, not at the entry in the button's
    // list from which it was assigned.
    EXPECT_EQ(launcher->aGame->gameToStart, &launcher->resultGame);
}

}  // namespace
#endif
