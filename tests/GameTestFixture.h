#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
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
// constructor before SetUp makes the runtime.
class GameTestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes(engine::TypeRegistry::Global());
        std::string pattern = (std::filesystem::temp_directory_path() / "game-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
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

    std::filesystem::path contentDir;
    uint32_t seed = engine::Random::kDefaultSeed;
    std::filesystem::path dir;
    std::filesystem::path file;
    engine::SettingsStore store;
    std::unique_ptr<engine::Runtime> runtime;
};
