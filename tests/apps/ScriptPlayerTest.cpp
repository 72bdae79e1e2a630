#include <gtest/gtest.h>

#include "GameTestFixture.h"
#include "ScriptPlayer.h"
#include "app/shell/GameStart.h"
#include "app/ui/Pointable.h"
#include "app/ui/PointerManager.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "support/ScriptLobby.h"

namespace {

// Plays the script for `frames` frames; answers whether every step ran.
bool PlayScript(engine::Runtime& runtime, const std::string& text, int frames) {
    std::optional<InputScript> script = InputScript::Parse(text, "test.txt");
    EXPECT_TRUE(script.has_value());
    if (!script) return false;
    ScriptPlayer player(runtime, std::move(*script), "test.txt");
    for (int frame = 0; frame < frames; ++frame) {
        player.Before(frame);
        runtime.Step(1.0f / 30.0f);
    }
    return player.Done();
}

// A lobby's corner (tests/support/ScriptLobby.h) whose desk's clicks are counted.
class ScriptPlayerTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        const ScriptLobby lobby = ScriptLobby::Build();
        manager = lobby.manager;
        desk = lobby.desk;
        lobby.pointable->OnPointerClicked.AddListener([this] { ++clicks; });
    }
    // Plays the script for `frames` frames.
    bool Play(const std::string& text, int frames) { return PlayScript(*runtime, text, frames); }

    KTN::PointerManager* manager = nullptr;
    engine::SceneObject* desk = nullptr;
    int clicks = 0;
};

// A named tap lands on the object's screen point through the pointer manager's pick, like a player's.
TEST_F(ScriptPlayerTest, NamedTapClicksThroughThePointerManager) {
    engine::LogCapture log;
    Play("frame 2 tap Desk\n", 6);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// A blocked pointer manager swallows the scripted tap as it would a player's.
TEST_F(ScriptPlayerTest, BlockedPointerManagerSwallowsTheTap) {
    manager->BlockFor(KTN::PointerManager::Blocker_UI);
    Play("frame 2 tap Desk\n", 6);
    EXPECT_EQ(clicks, 0);
}

// An object that is missing or not active at the step's time is an error line with the script's line.
TEST_F(ScriptPlayerTest, TapOnAnInactiveOrMissingObjectIsAnErrorLine) {
    desk->SetActive(false);
    engine::LogCapture log;
    Play("frame 1 tap Desk\nframe 2 tap Desk/Sign\nframe 3 tap Nowhere\n", 6);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(log.Count(engine::LogType::Error, "test.txt, line 1: no active object 'Desk' to tap"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "test.txt, line 2: no active object 'Desk/Sign' to tap"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "test.txt, line 3: no active object 'Nowhere' to tap"), 1);
}

// A misspelt name, however long the script's line, lists the nearest tappable names; each is compared
// once, by its first 256 characters.
TEST_F(ScriptPlayerTest, AMegabyteOfMisspeltNameListsTheNearestNames) {
    for (const char* name :
         {"Bell", "Door", "Lamp", "Sofa", "Plant", "Clock", "Mirror", "Rug", "Vase", "Shelf"})
        engine::SceneObject::Create(name)->AddComponent<KTN::Pointable>();
    const std::string misspelt = "Dessk" + std::string(4u << 20, 'x');
    engine::LogCapture log;
    Play("frame 1 tap " + misspelt + "\n", 3);
    EXPECT_EQ(log.Count(engine::LogType::Error, "; active tappable objects: Desk, "), 1);
}

// A button of 100 x 100 at `offset` from the centre of a new root canvas, its clicks counted.
engine::Button* CanvasButton(const char* canvasName, const char* name, engine::RenderMode mode,
                             engine::Camera* camera, glm::vec2 offset) {
    engine::SceneObject* root = engine::SceneObject::Create(canvasName);
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->renderMode = mode;
    canvas->worldCamera = camera;
    root->AddComponent<engine::CanvasHitTester>();
    canvas->UpdateRect();
    engine::SceneObject* object = engine::SceneObject::Create(name, root->GetTransform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->sizeDelta = {100, 100};
    rect->SetAnchoredPosition(offset);
    object->AddComponent<engine::Image>();
    return object->AddComponent<engine::Button>();
}

// A named tap on an interface element aims at its rect's centre through its canvas (screen pixels for an
// overlay, the camera for a camera canvas) and clicks it through the event system; an `after` step waits
// that much game time from the step before it.
TEST_F(ScriptPlayerTest, AfterStepsWaitOnGameTimeAndNamedTapsReachInterfaceButtons) {
    int ok = 0, go = 0;
    CanvasButton("Hud", "Ok", engine::RenderMode::ScreenSpaceOverlay, nullptr, {200, 300})
        ->onClick.AddListener([&] { ++ok; });
    engine::Camera* camera = runtime->FindObject("Main Camera")->GetComponent<engine::Camera>();
    CanvasButton("Panel", "Go", engine::RenderMode::ScreenSpaceCamera, camera, {-100, -400})
        ->onClick.AddListener([&] { ++go; });
    std::optional<InputScript> script =
        InputScript::Parse("frame 2 tap Hud/Ok\nafter 500 tap Panel/Go\n", "test.txt");
    ASSERT_TRUE(script.has_value());
    ScriptPlayer player(*runtime, std::move(*script), "test.txt");
    engine::LogCapture log;
    for (int frame = 0; frame < 30; ++frame) {
        player.Before(frame);
        runtime->Step(1.0f / 30.0f);
        if (frame == 3) {
            EXPECT_EQ(ok, 1);
        }
        // Run at frame 2, then 500 ms (15 frames) later: pressed at frame 17, clicked as it lifts at 18.
        if (frame == 17) {
            EXPECT_EQ(go, 0);
        }
    }
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(go, 1);
    EXPECT_EQ(clicks, 0) << "the taps did not reach the scene";
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// An `on` step waits for a printed line starting with its text, printed after the step before ran.
TEST_F(ScriptPlayerTest, AnOnStepRunsOnceItsLinePrintedSinceTheStepBefore) {
    std::optional<InputScript> script =
        InputScript::Parse("frame 1 key Space\non \"Dialogue: Froggy\" tap Desk\n", "test.txt");
    ASSERT_TRUE(script.has_value());
    EXPECT_EQ(script->steps[1].when, InputStep::When::OnPrinted);
    EXPECT_EQ(script->steps[1].printed, "Dialogue: Froggy");
    ScriptPlayer player(*runtime, std::move(*script), "test.txt");
    player.Printed("Dialogue: Froggy: too early");  // before the step before ran
    for (int frame = 0; frame < 6; ++frame) {
        player.Before(frame);
        runtime->Step(1.0f / 30.0f);
    }
    EXPECT_EQ(clicks, 0);
    player.Printed("Dialogue: Hero: not this one");
    player.Before(6);
    runtime->Step(1.0f / 30.0f);
    EXPECT_EQ(clicks, 0);
    player.Printed("Dialogue: Froggy: Morning!");
    for (int frame = 7; frame < 12; ++frame) {
        player.Before(frame);
        runtime->Step(1.0f / 30.0f);
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(player.Done());
}

TEST(InputScriptOn, ABadOnStepIsAnErrorLineWithFileAndLine) {
    struct Case {
        const char* line;
        const char* says;
    };
    for (const Case& c : {Case{"on \"Dialogue: Froggy tap Desk",
                               "test.txt, line 2: the quoted text after 'on' is not terminated"},
                          Case{"on Dialogue tap Desk", "test.txt, line 2: 'on' needs a quoted text"},
                          Case{"on \"\" tap Desk", "test.txt, line 2: the quoted text after 'on' is empty"},
                          Case{"on \"Dialogue\" wave", "test.txt, line 2: 'wave' is not an action"}}) {
        engine::LogCapture log;
        EXPECT_FALSE(InputScript::Parse(std::string("frame 1 key Space\n") + c.line + "\n", "test.txt"))
            << c.line;
        EXPECT_EQ(log.Count(engine::LogType::Error, c.says), 1) << c.line;
    }
}

// Before the game has started its first location (during the splash), a due start step waits: starting a
// level then would make a start object of its own in the splash scene.
class ScriptStartTest : public GameTestFixture {
protected:
    ScriptStartTest() { contentDir = GAME_CONTENT_DIR; }
};

TEST_F(ScriptStartTest, AStartStepWaitsForTheGameToStart) {
    engine::LogCapture log;
    EXPECT_FALSE(PlayScript(*runtime, "frame 1 start Lobby_1\n", 6));
    EXPECT_EQ(runtime->FindObjectOfType<GameStart>(true), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
