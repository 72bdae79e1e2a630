#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/SettingsStore.h"
#include "framework/PlayerData.h"
#include "tools/CheatMessages.h"

// A stored-settings store on a fresh file, installed as the current one, with the player data's cache
// and the on-screen messages cleared around each test.
class TempStoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "player-data-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        file = dir / "settings.db";
        ASSERT_TRUE(store.Open(file));
        engine::SettingsStore::SetCurrent(&store);
        KTN::PlayerData::SetData(nullptr);
        KTN::PlayerData::DropCache();
        CheatMessages::Clear();
    }
    void TearDown() override {
        KTN::PlayerData::SetData(nullptr);
        KTN::PlayerData::DropCache();
        engine::SettingsStore::SetCurrent(nullptr);
        CheatMessages::Clear();
        store.Close();
        std::filesystem::remove_all(dir);
    }
    // Closes the file and opens it again, as a new run of the game would.
    void Restart() {
        store.Close();
        ASSERT_TRUE(store.Open(file));
        KTN::PlayerData::DropCache();
    }

    std::filesystem::path dir;
    std::filesystem::path file;
    engine::SettingsStore store;
};
