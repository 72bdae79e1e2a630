#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "GameTestFixture.h"
#include "app/data/LevelBalancing.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/FindTheMouseGame.h"
#include "level/LevelComposition.h"
#include "level/LevelScheduler.h"
#include "level/hints/HintManager.h"
#include "stations/GameButton.h"

namespace {

// The hints scene that seeds the scene fuzzer: an arrow without pictures, a tutorial button without hint
// point, balloons naming a missing button or a side they do not list or with no texts, a nest without
// point and a mouse whose schedule is out of all bounds.
class HintsSceneDataTest : public GameTestFixture {
protected:
    HintsSceneDataTest() {
        // The fixture folder is tests/fixtures of the source tree; the seed lies beside tests/.
        std::ifstream in(std::filesystem::path(TEST_FIXTURE_DIR).parent_path().parent_path() / "fuzz" /
                         "seeds" / "fuzz_scene" / "Hints.scene.json");
        std::stringstream text;
        text << in.rdbuf();
        WriteContent("Scenes/Hints.scene.json", text.str());
    }
};

TEST_F(HintsSceneDataTest, BadHintDataIsReportedByNameAndPlaysWithoutHarm) {
    engine::LogCapture log;
    runtime->Scenes().LoadScene("Scenes/Hints");
    runtime->StepFrames(3, 0.05f);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Can't find this side BottomLeft"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Can't find button name = Nobody"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Multi balloon getting 0 strings"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "'Desk' has no TutorialGameButton with a point in hintPoint"),
              1);

    LevelBalancing level;
    level.serviceDuration = 2000;
    level.frogsAmount = 3;
    LevelComposition composition;
    composition.balancing = &level;
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.levelLoaded.Invoke(&composition);
    events.startOfShift.Invoke(&composition);
    events.tutorialStarted.Invoke();
    events.tutorialHintRequested.Invoke(runtime->FindObjectOfType<GameButton>());
    runtime->StepFrames(60, 0.05f);
    EXPECT_EQ(log.Count(engine::LogType::Error, "HintManager: GameButton 'Desk' has no point in hintPoint"),
              1);
    EXPECT_FALSE(HintManager::Instance()->showingHint);
    FindTheMouseGame* mouse = runtime->FindObjectOfType<FindTheMouseGame>();
    ASSERT_NE(mouse, nullptr);
    EXPECT_EQ(mouse->appearances.appearanceCount, 3);
    int shown = 0;
    for (int ms = 0; ms <= 3000; ms += 50) {
        LevelScheduler::levelTime(ms);
        runtime->Step(0.05f);
        shown += !mouse->hidden;
    }
    EXPECT_GT(shown, 0) << "a nest without point shows the mouse where it stands";
}

}  // namespace
