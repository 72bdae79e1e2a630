/*
 * Puts the asset fuzzer's seed files into the game's content and loads them through the resource
 * system, to check which preset values survive bad input. The fixture's constructor writes the
 * seeds before the test body runs, so that a load by the path "Seeds/" plus the name can find
 * them. The cutting and champagne presets are compared value by value, while the last three assets
 * are loaded without an expectation on their content.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "GameTestFixture.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "minigames/Champagne/ChampagneMiniGameWindow.h"
#include "minigames/Cutting/CuttingMinigameWindow.h"

namespace {

std::string Seed(const std::string& name) {
    // Two steps up from the fixture directory lead to the folder that holds fuzz/seeds. A file
    // that cannot be opened gives an empty string here, not a test failure.
    std::ifstream in(std::filesystem::path(TEST_FIXTURE_DIR).parent_path().parent_path() / "fuzz" / "seeds" /
                     "fuzz_asset" / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The asset fuzzer's seeds of the physics minigames' presets, read as the game reads content.
class PhysicsMinigameSeedsTest : public GameTestFixture {
protected:
    PhysicsMinigameSeedsTest() {
        for (const char* name : {"preset-champagne-empty", "preset-cutting-waves", "preset-cocktail-fill",
                                 "fill-range", "preset-belt-vault-armchair"})
            WriteContent(std::string("Resources/Seeds/") + name + ".asset.json",
                         Seed(std::string(name) + ".asset.json"));
    }
};

TEST_F(PhysicsMinigameSeedsTest, OutOfBoundsCountsAndDurationsAreErrorLinesAndKeepTheirDefaults) {
    engine::LogCapture capture;
    auto* cutting =
        runtime->GetResources().Load<CuttingMiniGame::CuttingMinigamePreset>("Seeds/preset-cutting-waves");
    ASSERT_NE(cutting, nullptr);
    ASSERT_EQ(cutting->waves.size(), 3u);
    EXPECT_EQ(cutting->waves[0].objectsNum, 2);
    EXPECT_EQ(cutting->waves[1].objectsNum, 0) << "a negative count keeps the default";
    EXPECT_EQ(cutting->waves[2].objectsNum, 0) << "so does a huge one";
    EXPECT_EQ(cutting->waves[2].delay, 0.0f);
    // Waves 1 and 2 each have a refused count, hence two error lines; "at least" tolerates further
    // ones naming the field.
    EXPECT_GE(capture.Count(engine::LogType::Error, "objectsNum"), 2);
    auto* champagne =
        runtime->GetResources().Load<ChampagneMiniGame::ChampagnePreset>("Seeds/preset-champagne-empty");
    ASSERT_NE(champagne, nullptr);
    EXPECT_TRUE(champagne->fillData.empty()) << "refused when the game starts";
    for (const char* other :
         {"Seeds/preset-cocktail-fill", "Seeds/fill-range", "Seeds/preset-belt-vault-armchair"})
        runtime->GetResources().LoadAsset(other);
}

}  // namespace
