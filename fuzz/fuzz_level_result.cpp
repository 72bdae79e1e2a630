// A stored level result as a damaged or edited store could hold it: the fuzzed text under a level's result
// key, read as the world map and the score system read it. An unreadable one must read as none, never as a
// record with fields out of their kind.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "engine/Runtime.h"
#include "engine/SettingsStore.h"
#include "framework/PlayerData.h"
#include "level/ScoreSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path& folder = fuzz::Folder();
    const std::filesystem::path file = folder / "LevelResult/settings.db";
    std::filesystem::create_directories(file.parent_path());
    {
        engine::SettingsStore store;
        store.Open(file);
        engine::SettingsStore::SetCurrent(&store);
        engine::Runtime runtime(folder);
        KTN::PlayerData::DropCache();
        const std::string key = "Lobby_Lobby_1_result";
        KTN::PlayerData::SaveString(key, std::string(fuzz::Text(data, size)));
        if (const auto result = ScoreSystem::GetLevelResultForKey(key)) {
            // What was read writes back and reads again as itself.
            ScoreSystem::LevelResult copy = *result;
            ScoreSystem::SaveLevelResult(key, copy);
            const auto again = ScoreSystem::GetLevelResultForKey(key);
            if (!again || again->bestScore != result->bestScore ||
                again->starsReached != result->starsReached || again->mouseFound != result->mouseFound)
                abort();
        }
        KTN::PlayerData::DropCache();
        engine::SettingsStore::SetCurrent(nullptr);
    }
    std::error_code ignored;
    std::filesystem::remove_all(file.parent_path(), ignored);
    return 0;
}
