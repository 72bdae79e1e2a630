#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

// An object that is missing or not active at the step's time is an error line with the script's line; one
// that is there but switched off is said so.
TEST_F(ScriptPlayerTest, TapOnAnInactiveOrMissingObjectIsAnErrorLine) {
    desk->SetActive(false);
    const struct {
        const char* step;
        const char* said;
    } cases[] = {
        {"tap Desk", "'Desk' is not active yet: nothing to tap"},
        {"tap Desk/Sign", "'Desk/Sign' is not active yet: nothing to tap"},
        {"drag Desk 10 0 100", "'Desk' is not active yet: nothing to drag"},
        {"tap Desk/Nothing", "no active object 'Desk/Nothing' to tap"},
        {"tap Nowhere", "no active object 'Nowhere' to tap"},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        Play(std::string("\nframe 1 ") + c.step + "\n", 3);
        EXPECT_EQ(log.Count(engine::LogType::Error, std::string("test.txt, line 2: ") + c.said), 1) << c.step;
    }
    EXPECT_EQ(clicks, 0);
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

TEST_F(ScriptPlayerTest, AnOnStepMatchesALinePastItsGameTimeStamp) {
    std::optional<InputScript> script =
        InputScript::Parse("frame 1 key Space\non \"Minigame: FindKey started\" tap Desk\n", "test.txt");
    ASSERT_TRUE(script.has_value());
    ScriptPlayer player(*runtime, std::move(*script), "test.txt");
    for (int frame = 0; frame < 3; ++frame) {
        player.Before(frame);
        runtime->Step(1.0f / 30.0f);
    }
    player.Printed("   6.369 s  Minigame: FindKey won after 2.1 s");  // another line of the same time
    player.Before(3);
    runtime->Step(1.0f / 30.0f);
    EXPECT_EQ(clicks, 0);
    player.Printed("   6.369 s  Minigame: FindKey started for Family 1");
    for (int frame = 4; frame < 9; ++frame) {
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

// The list names what a tap can reach now: the pointables the pointer manager has registered (none while
// it is blocked, nor a disabled one) and the interactable controls.
TEST_F(ScriptPlayerTest, TheTappableListHoldsWhatATapCanReachNow) {
    engine::Button* ok = CanvasButton("Hud", "Ok", engine::RenderMode::ScreenSpaceOverlay, nullptr, {0, 0});
    const auto listed = [this] {
        std::vector<std::string> paths;
        for (const ScriptPlayer::Tappable& tappable : ScriptPlayer::ListTappable(*runtime))
            paths.push_back(tappable.path.substr(tappable.path.rfind('/') + 1));
        std::sort(paths.begin(), paths.end());
        return paths;
    };
    EXPECT_EQ(listed(), (std::vector<std::string>{"Desk", "Ok"}));
    KTN::Pointable* pointable = desk->GetComponent<KTN::Pointable>();
    ASSERT_NE(pointable, nullptr);
    pointable->SetEnabled(false);
    ok->interactable = false;
    EXPECT_EQ(listed(), std::vector<std::string>{});
    pointable->SetEnabled(true);
    ok->interactable = true;
    manager->BlockFor(KTN::PointerManager::Blocker_UI);
    EXPECT_EQ(listed(), std::vector<std::string>{"Ok"});
}

// The README's examples of input scripts are scripts as written: each of their steps parses (the comments
// after a step stripped, as a reader would), and the kinds of step they show are all there.
TEST(InputScriptReadme, TheReadmesScriptExamplesParse) {
    std::ifstream in(std::filesystem::path(TEST_FIXTURE_DIR).parent_path().parent_path() / "README.md");
    ASSERT_TRUE(in.good());
    const std::string readme{std::istreambuf_iterator<char>(in), {}};
    std::string steps;
    for (const char* after :
         {"An input script is a text file of steps", "writes more steps, which scripts may use"}) {
        const size_t intro = readme.find(after);
        ASSERT_NE(intro, std::string::npos) << after;
        const size_t open = readme.find("```\n", intro);
        const size_t close = readme.find("```", open + 4);
        ASSERT_NE(close, std::string::npos) << after;
        std::istringstream block(readme.substr(open + 4, close - open - 4));
        for (std::string line; std::getline(block, line);) {
            // A comment after a step starts at " # " (the quoted texts and paths hold no such blank).
            if (const size_t comment = line.find(" # "); comment != std::string::npos) line.resize(comment);
            steps += line + "\n";
        }
    }
    engine::LogCapture log;
    const std::optional<InputScript> script = InputScript::Parse(steps, "README.md");
    ASSERT_TRUE(script.has_value()) << steps;
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    std::set<InputStep::Action> actions;
    std::set<InputStep::When> whens;
    for (const InputStep& step : script->steps) {
        actions.insert(step.action);
        whens.insert(step.when);
    }
    EXPECT_EQ(actions.size(), 9u) << steps;
    EXPECT_EQ(whens.size(), 4u) << steps;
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
