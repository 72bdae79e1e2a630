/*
 * Loads a bar scene full of bad data and works its objects by hand, checking that faults are
 * logged and that play goes on. The log capture is shared by the whole test, so its counts add up
 * from step to step and the order of the calls matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "GameTestFixture.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "stations/CoctailController.h"
#include "stations/CompoundAssembler.h"
#include "stations/DecorGameButton.h"
#include "stations/bar/ButtonScrambler.h"
#include "stations/bar/GlassGameButton.h"
#include "stations/bar/UnfinishedCoctail.h"

namespace {

// The bar scene that seeds the scene fuzzer: stepless recipes, missing cocktail data and sprites, uneven
// decoration lists, an empty scramble list and negative times.
class BarSceneDataTest : public GameTestFixture {
protected:
    // Written in the constructor, which gtest runs before SetUp.
    BarSceneDataTest() { WriteSeedScene("Bar.scene.json"); }
};

TEST_F(BarSceneDataTest, BadBarDataIsReportedAndPlaysWithoutHarm) {
    // Opened before the scene loads, so errors raised while loading are counted too.
    engine::LogCapture log;
    runtime->Scenes().LoadScene("Scenes/Bar");
    runtime->StepFrames(5, 0.05f);
    EXPECT_EQ(log.Count(engine::LogType::Error, "CompoundAssembler Shaker: recipe 'Empty' has no steps"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "(UnfinishedCoctail): field 'cookingTime': -1000 is outside"),
              1)
        << "a negative time names its object and field";

    CoctailController* bar = CoctailController::Instance();
    ASSERT_NE(bar, nullptr);
    bar->SpawnCoctails(CoctailType::GreenLime, false);
    EXPECT_EQ(log.Count(engine::LogType::Error, "has no Spoiled sprite"), 0)
        << "no glass waits: nothing is asked";
    ASSERT_TRUE(bar->SpawnGlass(&bar->coctailSlots[0], CoctailType::GreenLime));
    // The same call as before, but now a glass waits in slot 0, so the cocktail's sprites are
    // looked up and the gap is reported once.
    bar->SpawnCoctails(CoctailType::GreenLime, false);
    EXPECT_EQ(log.Count(engine::LogType::Error, "has no Spoiled sprite"), 1);
    EXPECT_FALSE(bar->SpawnGlass(&bar->coctailSlots[1], CoctailType::RedIce));

    // The scene has to hold at least one object of each type fetched this way, as front() on an
    // empty vector is undefined.
    auto* lime = runtime->FindObjectsOfType<DecorGameButton>().front();
    lime->OnWorkFinished(lime);
    EXPECT_GE(log.Count(engine::LogType::Error, "DecorGameButton Lime"), 1);
    runtime->FindObjectsOfType<ButtonScrambler>().front()->Scramble();
    auto* glasses = runtime->FindObjectsOfType<GlassGameButton>().front();
    glasses->OnWorkFinished(glasses);
    // Lets work begun by the calls above run for a few frames; getting through them is the check.
    runtime->StepFrames(5, 0.05f);
}

}  // namespace
