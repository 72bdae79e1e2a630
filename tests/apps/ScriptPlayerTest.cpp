#include <gtest/gtest.h>

#include "GameTestFixture.h"
#include "ScriptPlayer.h"
#include "app/GameStart.h"
#include "app/ui/Pointable.h"
#include "app/ui/PointerManager.h"
#include "characters/PlaneProj.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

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

// A lobby's corner: the camera with its plane projection, a pointer manager, and a desk with a 1 x 1
// hitbox at (3, 2) whose clicks are counted.
class ScriptPlayerTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        engine::SceneObject* camera = engine::SceneObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->GetTransform()->localPosition = {5, 5, -14};
        auto* lens = camera->AddComponent<engine::Camera>();
        lens->orthographic = true;
        lens->orthographicSize = 6;
        camera->AddComponent<PlaneProj>();
        manager = engine::SceneObject::Create("Pointer")->AddComponent<KTN::PointerManager>();
        desk = engine::SceneObject::Create("Desk");
        engine::SceneObject::Create("Sign", desk->GetTransform());
        desk->GetTransform()->localPosition = {3, 2, 0};
        auto* pointable = desk->AddComponent<KTN::Pointable>();
        pointable->hitboxes = {engine::Rect{-0.5f, -0.5f, 1.0f, 1.0f}};
        pointable->OnPointerClicked.AddListener([this] { ++clicks; });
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
