/*
 * Exercises development-only components and the dialog that guards deletion of player data. Tests
 * build small scenes in code, then drive them through direct calls, activation, events or runtime
 * steps. Results are read back from fields, captured log lines, files on disk or the settings
 * store. Many checks report only by logging, so a LogCapture has to exist before the call under
 * test. The fixtures add what a group needs: a working folder, owned sprites and materials, or a
 * dialog template with stored keys.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "GameTestFixture.h"
#include "TestSupport.h"
#include "app/MenuFixture.h"
#include "app/ui/PopupManager.h"
#include "app/ui/RichTextPopupDialog.h"
#include "characters/Hero.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "tools/CheatManager.h"
#include "tools/testscene/LDSharedSettings.h"
#include "tools/testscene/LevelDesignChecks.h"
#include "tools/testscene/MiniGameCheatLauncher.h"
#include "tools/testscene/TestComponents.h"

#if GAME_DEVELOPMENT
namespace {

using TestComponentsTest = GameTestFixture;

// Each setter reads its own input field, derives the other side and writes it to the other field,
// with fractions cut off rather than rounded. Width 1000 gives 1000 * 9 / 16 = 562.5, so 562;
// height 1000 gives 1000 * 16 / 9 = 1777.8, so 1777.
TEST_F(TestComponentsTest, CharacterBenchmarkKeepsTheSixteenByNineShape) {
    auto* benchmark = engine::SceneObject::Create("Benchmark")->AddComponent<CharacterBenchmark>();
    benchmark->inputWidth = engine::SceneObject::Create("Width")->AddComponent<engine::InputField>();
    benchmark->inputHeight = engine::SceneObject::Create("Height")->AddComponent<engine::InputField>();

    benchmark->inputWidth->SetText("1000");
    benchmark->SetScreenSizeFromWidth();
    EXPECT_EQ(benchmark->height, 562);
    EXPECT_EQ(benchmark->inputHeight->text(), "562");
    EXPECT_EQ(engine::Screen::width(), 1000);
    EXPECT_EQ(engine::Screen::height(), 562);

    benchmark->inputHeight->SetText("1000");
    benchmark->SetScreenSizeFromHeight();
    EXPECT_EQ(benchmark->width, 1777);
    EXPECT_EQ(benchmark->inputWidth->text(), "1777");
    EXPECT_EQ(benchmark->screenSize, glm::vec2(1777.0f, 1000.0f));

    engine::LogCapture log;
    // Text that isn't a number logs one error and leaves the last valid size in place.
    benchmark->inputHeight->SetText("tall");
    benchmark->SetScreenSizeFromHeight();
    EXPECT_EQ(log.Count(engine::LogType::Error, "height"), 1);
    EXPECT_EQ(benchmark->width, 1777);
}

// The static steps reach all mockups in the scene, including inactive ones, and clamp the result.
// From 0.9 one increase stops at 1, and five decreases are enough to get from 1 down to 0. Only
// the sprite's alpha changes, so red stays 1. ShowHideMockup flips each object's own active state,
// which is why the two swap.
TEST_F(TestComponentsTest, MockupAlphaStaysWithinZeroAndOneOnEveryMockup) {
    engine::SceneObject* shown = engine::SceneObject::Create("Mockup");
    auto* mockup = shown->AddComponent<Mockup>();
    mockup->sprite = shown->AddComponent<engine::SpriteRenderer>();
    engine::SceneObject* hidden = engine::SceneObject::Create("Hidden");
    // This mockup gets no sprite, so the alpha calls also run with that field unset.
    auto* inactive = hidden->AddComponent<Mockup>();
    hidden->SetActive(false);

    mockup->SetAlpha(0.9f);
    inactive->SetAlpha(0.9f);
    Mockup::IncreaseAlpha();
    EXPECT_FLOAT_EQ(mockup->alpha, 1.0f);
    EXPECT_FLOAT_EQ(inactive->alpha, 1.0f) << "inactive mockups follow too";
    EXPECT_FLOAT_EQ(mockup->sprite->color.a, 1.0f);
    for (int i = 0; i < 5; ++i) Mockup::DecreaseAlpha();
    EXPECT_FLOAT_EQ(mockup->alpha, 0.0f);
    EXPECT_FLOAT_EQ(mockup->sprite->color.a, 0.0f);
    EXPECT_FLOAT_EQ(mockup->sprite->color.r, 1.0f);

    Mockup::ShowHideMockup();
    EXPECT_FALSE(shown->ActiveSelf());
    EXPECT_TRUE(hidden->ActiveSelf());
}

TEST_F(TestComponentsTest, MiniGameCheatLauncherOpensThePickerAtEnablingAndAfterEachMinigame) {
    CheatManager* manager = CheatManager::Instance();
    ASSERT_NE(manager, nullptr);
    // A closed picker may mean no builder at all, so the pointer is tested before the method name
    // is read through it.
    const auto pickerOpen = [manager] {
        return manager->builder && manager->builder->toBeCalled->method->name == "CheatLaunchMinigame";
    };
    engine::SceneObject* launcher = engine::SceneObject::Create("Launcher");
    launcher->AddComponent<MiniGameCheatLauncher>();
    EXPECT_TRUE(pickerOpen());
    manager->Show(false);
    EXPECT_FALSE(pickerOpen());
    KTN::GameEventSystem::Events().miniGameFinished.Invoke(nullptr);
    EXPECT_TRUE(pickerOpen()) << "after a finished minigame";

    // The picker has to be closed again first, or the last check would see the one opened by the
    // previous event.
    manager->Show(false);
    launcher->SetActive(false);
    KTN::GameEventSystem::Events().miniGameFinished.Invoke(nullptr);
    EXPECT_FALSE(pickerOpen()) << "a disabled launcher no longer listens";
}

// Runs in a working folder of its own, as the checker reads and writes under "Assets/" of it.
class SymbolCheckerTest : public GameTestFixture {
protected:
    // The base set-up comes first because dir belongs to it, and the folder must exist before it
    // can become the working directory.
    void SetUp() override {
        GameTestFixture::SetUp();
        std::filesystem::create_directories(dir / "Assets");
        workingDirectory.emplace(dir);
    }
    // Undoes SetUp in reverse, leaving the working folder before the base fixture tears down.
    void TearDown() override {
        workingDirectory.reset();
        GameTestFixture::TearDown();
    }
    // Binary mode keeps line endings as written, so comparisons are exact to the byte.
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Optional, so that the scope can start and end inside SetUp and TearDown instead of spanning
    // the fixture's whole lifetime.
    std::optional<WorkingDirectoryScope> workingDirectory;
};

// Repeats are dropped across lines as well as within them, and line breaks, including the carriage
// return, are left out. The input gives a, b, c from the first line, ! from the second, and the
// two-byte é and t from the third: six characters, written as one line. The progress messages are
// logged as errors too, hence the counts by that type.
TEST_F(SymbolCheckerTest, WritesEachCharacterOnceInOrderOfFirstAppearance) {
    std::ofstream(dir / "Assets" / "Text.txt", std::ios::binary) << "abca\r\nb!\n\xC3\xA9t\xC3\xA9\n";
    auto* checker = engine::SceneObject::Create("Checker")->AddComponent<SymbolChecker>();
    checker->inputFileName = "Text";
    checker->outputFileName = "Symbols";
    engine::LogCapture log;
    runtime->Step(0.02f);
    EXPECT_EQ(Read(dir / "Assets" / "Symbols.txt"), "abc!\xC3\xA9t\n");
    EXPECT_EQ(log.Count(engine::LogType::Error, "Start readying 1"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "count  6"), 1);
}

// Run() is called directly on a checker that has no scene object. Outside.txt really exists, so
// the first case shows a refusal by name and not a failed read. Text.txt doesn't exist, yet the
// second case reports the output name, so names are checked before the input is opened.
TEST_F(SymbolCheckerTest, StaysInsideAssetsAndReportsAMissingInput) {
    std::ofstream(dir / "Outside.txt") << "x";
    SymbolChecker checker;
    struct Case {
        const char* input;
        const char* output;
        const char* error;
    };
    for (const Case& c : {Case{"../Outside", "Symbols", "plain names inside Assets/"},
                          Case{"Text", "../Symbols", "plain names inside Assets/"},
                          Case{"Missing", "Symbols", "can't read Assets/Missing.txt"}}) {
        SCOPED_TRACE(c.input);
        checker.inputFileName = c.input;
        checker.outputFileName = c.output;
        engine::LogCapture log;
        checker.Run();
        EXPECT_EQ(log.Count(engine::LogType::Error, c.error), 1);
    }
    // Neither a refused name nor a missing input may leave an output file behind, not even an
    // empty one.
    EXPECT_FALSE(std::filesystem::exists(dir / "Symbols.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir / "Assets" / "Symbols.txt"));
}

// A camera at z 0, a level-design root with a canvas in front of it and one behind, and environment
// sprites.
class LevelDesignCheckTest : public GameTestFixture {
protected:
    // Both sprite and material may be null, which lets tests build a renderer with nothing
    // assigned.
    engine::SpriteRenderer* SpriteUnder(engine::SceneObject* root, const std::string& name,
                                        engine::Sprite* sprite, engine::Material* material) {
        auto* renderer =
            engine::SceneObject::Create(name, root->GetTransform())->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = engine::Ref<engine::Sprite>(sprite);
        renderer->SetSharedMaterial(material);
        return renderer;
    }
    engine::Sprite* NewSprite(const std::string& name, float pixelsPerUnit) {
        sprites.push_back(std::make_unique<engine::Sprite>());
        sprites.back()->SetName(name);
        sprites.back()->pixelsPerUnit = pixelsPerUnit;
        return sprites.back().get();
    }
    engine::Material* NewMaterial(const std::string& name) {
        materials.push_back(std::make_unique<engine::Material>());
        materials.back()->SetName(name);
        return materials.back().get();
    }
    // The fixture owns the sprites and materials that renderers point to. Each one has its own
    // heap allocation, so pointers handed out earlier stay valid when the vector grows.
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    std::vector<std::unique_ptr<engine::Material>> materials;
};

// The camera stays at the origin, so z 5 counts as in front and z -5 as behind. Tree has neither
// sprite nor material and is still reported: the presence of a renderer is enough.
TEST_F(LevelDesignCheckTest, LDCheckerNamesCanvasesBehindTheCameraAndEverySpriteRenderer) {
    engine::SceneObject* camera = engine::SceneObject::Create("Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();
    engine::SceneObject* root = engine::SceneObject::Create("LD");
    auto* checker = root->AddComponent<LDChecker>();
    engine::SceneObject* front = engine::SceneObject::Create("Front", root->GetTransform());
    front->AddComponent<engine::Canvas>();
    front->GetTransform()->SetPosition({0.0f, 0.0f, 5.0f});
    engine::SceneObject* behind = engine::SceneObject::Create("Behind", root->GetTransform());
    behind->AddComponent<engine::Canvas>();
    behind->GetTransform()->SetPosition({0.0f, 0.0f, -5.0f});
    SpriteUnder(root, "Tree", nullptr, nullptr);

    engine::LogCapture log;
    checker->SanityCheck();
    EXPECT_EQ(log.Count(engine::LogType::Error, "Canvas Behind is behind the camera and can't be clicked"),
              1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Canvas Front"), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Tree: sprite renderers are not allowed in level design"), 1);
}

// The two checks split the work. SanityCheck looks at materials and skips renderers without a
// sprite, so Empty's wrong material goes unreported and only Floor is named. LDSanityCheck reports
// the missing sprite and Floor's 100 pixels per unit against 128, without repeating the material
// error. Wall passes both, its material name being accepted with the _Lit suffix.
TEST_F(LevelDesignCheckTest, EnvironmentCheckerNamesWrongMaterialsMissingSpritesAndPixelsPerUnit) {
    engine::SceneObject* root = engine::SceneObject::Create("Environment");
    auto* checker = root->AddComponent<EnvironmentChecker>();
    engine::Material* environment = NewMaterial("MAT_SpriteEnvironment_Lit");
    SpriteUnder(root, "Wall", NewSprite("WallImage", 128.0f), environment);
    SpriteUnder(root, "Floor", NewSprite("FloorImage", 100.0f), NewMaterial("MAT_Default"));
    SpriteUnder(root, "Empty", nullptr, NewMaterial("MAT_Default"));

    engine::LogCapture log;
    checker->SanityCheck();
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_TRUE(log.Contains(
        "Environment sprite Floor has an image (FloorImage) that doesn't use MAT_SpriteEnvironment "));

    // Cleared so that the next count covers the second check alone.
    log.Clear();
    LDSharedSettings settings;
    checker->LDSanityCheck(settings);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    EXPECT_TRUE(log.Contains("Environment sprite Empty has no sprite"));
    EXPECT_TRUE(log.Contains("Environment sprite Floor has 100 pixels per unit (should be : 128)"));
}

// Both conditions are needed: the switch without an axis is not enough, and neither is an axis
// left set once the switch is off.
TEST(LDSharedSettings, TheGridIsActiveOnlyWithAnAxis) {
    LDSharedSettings settings;
    EXPECT_FALSE(settings.IsActive());
    settings.active = true;
    EXPECT_FALSE(settings.IsActive());
    settings.y = true;
    EXPECT_TRUE(settings.IsActive());
    settings.active = false;
    EXPECT_FALSE(settings.IsActive());
}

// The popup list's dialog asks before every stored key goes.
class DeleteAllPlayerDataTest : public MenuFixture {
protected:
    // The keys are flushed here so that their absence after a restart proves a deletion, not a
    // write that never happened.
    void SetUp() override {
        MenuFixture::SetUp();
        list->dialogPopup = DialogTemplate<RichTextPopupDialog>("Dialog");
        store.SetInt("global", 1);
        store.SetString("profile_0_name", "Ada");
        store.Flush();
    }
    // Runs one frame after the request, then returns the top popup, or null if the stack is empty
    // or the top is of another type. Callers assert on the result before using it.
    RichTextPopupDialog* Ask() {
        Hero::DeleteAllPlayerData();
        runtime->Step(0.02f);
        const auto& stack = KTN::PopupManager::stack();
        return stack.empty() ? nullptr : dynamic_cast<RichTextPopupDialog*>(stack.back());
    }
};

// Answers No first, because Sure removes the keys that the first half needs to find intact. Five
// frames after each click give the dialog time to close or the quit request time to appear.
TEST_F(DeleteAllPlayerDataTest, SureDeletesEveryKeyFlushesAndQuitsWhileNoOnlyCloses) {
    RichTextPopupDialog* dialog = Ask();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->message->GetComponent<engine::RichText>()->text,
              "This will reset everything, are you sure?");
    dialog->buttons[0]->onClick.Invoke();  // No
    runtime->StepFrames(5, 0.02f);
    EXPECT_FALSE(runtime->QuitRequested());
    EXPECT_TRUE(store.HasKey("global"));
    EXPECT_TRUE(KTN::PopupManager::stack().empty()) << "No closes the dialog";

    dialog = Ask();
    ASSERT_NE(dialog, nullptr);
    dialog->buttons[1]->onClick.Invoke();  // Sure
    runtime->StepFrames(5, 0.02f);
    EXPECT_TRUE(runtime->QuitRequested());
    EXPECT_FALSE(store.HasKey("global"));
    EXPECT_FALSE(store.HasKey("profile_0_name"));
    // Before this, the missing keys only show the store's state in the running game; after the
    // restart they show what was saved.
    Restart();
    EXPECT_FALSE(store.HasKey("global")) << "the deletion was flushed";
}

}  // namespace
#endif
