/*
 * Feeds a settings asset with bad keys through the game's own loading and checks what survives.
 * The fixture writes the seed into the content folder, Instance() yields the settings read from
 * it, and the captured log shows what was rejected. Setup() comes last, as cheatInfo is expected
 * only after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "GameTestFixture.h"
#include "engine/Log.h"
#include "tools/CheatSettings.h"

#if GAME_DEVELOPMENT
namespace {

using KTN::CheatSettings;

// The asset fuzzer's cheat settings seed, read as the game's own cheat settings asset.
class CheatSettingsContentTest : public GameTestFixture {
protected:
    // gtest constructs the fixture before calling SetUp, so the asset is in place ahead of the
    // base set-up and the first Instance().
    CheatSettingsContentTest() {
        std::ifstream in(std::filesystem::path(TEST_FIXTURE_DIR).parent_path().parent_path() / "fuzz" /
                         "seeds" / "fuzz_asset" / "cheat-settings-bad-key.asset.json");
        std::stringstream text;
        text << in.rdbuf();
        WriteContent("Resources/CheatSettings.asset.json", text.str());
    }
    void TearDown() override {
        CheatSettings::Refresh();
        GameTestFixture::TearDown();
    }
};

TEST_F(CheatSettingsContentTest, ABindingToAnUnknownKeyIsAnErrorLineNamingTheAssetAndFieldAndIsLeftOut) {
    // Capturing starts before Instance() so that errors logged while loading are counted.
    engine::LogCapture log;
    CheatSettings* settings = CheatSettings::Instance();
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(settings->cheatShortcuts.size(), 2u);
    EXPECT_EQ(settings->cheatShortcuts[0].key, "F5");
    EXPECT_EQ(settings->cheatShortcuts[1].key, "G");

    ASSERT_EQ(log.Count(engine::LogType::Error), 2);
    // These indices count the asset's entries, not the kept ones: G ends up at 1, yet the error
    // for 1 concerns a rejected key.
    for (const char* field : {"cheatShortcuts[1].key", "cheatShortcuts[2].key"}) {
        SCOPED_TRACE(field);
        bool named = false;
        for (const auto& line : log.Lines())
            named |= line.message.find("CheatSettings.asset.json") != std::string::npos &&
                     line.message.find(field) != std::string::npos;
        EXPECT_TRUE(named);
    }
    EXPECT_TRUE(log.Contains("\"Hyper\""));
    EXPECT_TRUE(log.Contains("\"F13\""));

    // The bindings kept still bind: F5 reaches its cheat once the registry is built.
    CheatSettings::Setup();
    EXPECT_NE(settings->cheatShortcuts[0].cheatInfo, nullptr);
}

}  // namespace
#endif
