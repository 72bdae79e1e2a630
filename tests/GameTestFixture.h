#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/shell/GameTypes.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SettingsStore.h"
#include "engine/TypeRegistry.h"

// The game as a test sees it: the type registry, a stored-settings store on a fresh temporary file and a
// runtime, made in that order and torn down in reverse. Class-wide state lives in the runtime, so every
// test starts clean without resetting anything by hand. The runtime's random draws follow a fixed seed, so
// a test draws the same on every run. `contentDir` and `seed` may be set by a derived fixture's
// constructor before SetUp makes the runtime; `contentDir` may instead be filled with files of the test's
// own by WriteContent.
class GameTestFixture : public ::testing::Test {
protected:
    ~GameTestFixture() override {
        std::error_code ignored;
        if (!ownContent.empty()) std::filesystem::remove_all(ownContent, ignored);
    }
    void SetUp() override {
        RegisterGameTypes(engine::TypeRegistry::Global());
        dir = TemporaryFolder("game-test");
        ASSERT_FALSE(dir.empty());
        file = dir / "settings.db";
        ASSERT_TRUE(store.Open(file));
        engine::SettingsStore::SetCurrent(&store);
        runtime = std::make_unique<engine::Runtime>(contentDir, seed);
    }
    void TearDown() override {
        runtime.reset();
        engine::SettingsStore::SetCurrent(nullptr);
        store.Close();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    // Closes the store and opens it again, with a new runtime, as a new run of the game would.
    void Restart() {
        runtime.reset();
        store.Close();
        ASSERT_TRUE(store.Open(file));
        runtime = std::make_unique<engine::Runtime>(contentDir, seed);
    }

    // Writes the scene seed of the scene fuzzer with that file name (fuzz/seeds/fuzz_scene, beside tests/)
    // as "Scenes/<file>" of the test's own content; called from a fixture's constructor.
    void WriteSeedScene(const std::string& file) {
        std::ifstream in(std::filesystem::path(TEST_FIXTURE_DIR).parent_path().parent_path() / "fuzz" /
                         "seeds" / "fuzz_scene" / file);
        std::stringstream text;
        text << in.rdbuf();
        WriteContent("Scenes/" + file, text.str());
    }

    // Writes `json` to `path` (relative, such as "Resources/Parameters/GameParameters.asset.json") in a
    // content folder of the test's own, made by the first call and removed with the fixture; it becomes
    // `contentDir`. The first call comes before SetUp (from the fixture's constructor), so the runtime
    // reads that folder; files written later are seen when they are first loaded.
    void WriteContent(const std::string& path, const std::string& json) {
        const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
        if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
            ADD_FAILURE() << "WriteContent: '" << path << "' is not a path inside the content folder";
            return;
        }
        if (ownContent.empty()) {
            if (!contentDir.empty() || runtime) {
                ADD_FAILURE() << "WriteContent: the test reads another content folder already";
                return;
            }
            ownContent = TemporaryFolder("game-content");
            if (ownContent.empty()) {
                ADD_FAILURE() << "WriteContent: no temporary content folder could be made";
                return;
            }
            contentDir = ownContent;
        }
        const std::filesystem::path target = ownContent / relative;
        std::filesystem::create_directories(target.parent_path());
        std::ofstream(target) << json;
    }

    std::filesystem::path contentDir;
    uint32_t seed = engine::Random::kDefaultSeed;
    std::filesystem::path dir;
    std::filesystem::path file;
    engine::SettingsStore store;
    std::unique_ptr<engine::Runtime> runtime;

private:
    // A new empty folder under the system's temporary folder; empty when none could be made.
    static std::filesystem::path TemporaryFolder(const std::string& prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
    }

    std::filesystem::path ownContent;
};
