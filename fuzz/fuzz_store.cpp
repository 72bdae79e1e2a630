// A store file as a player could leave it: opened from the fuzzed bytes, then used by the player data as the
// game would (profiles, values, key lists, a flush).
#include "FuzzSupport.h"
#include "engine/Runtime.h"
#include "engine/SettingsStore.h"
#include "framework/PlayerData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = fuzz::WriteInput("Store/settings.db", data, size);
    {
        engine::SettingsStore store;
        store.Open(file);
        engine::SettingsStore::SetCurrent(&store);
        engine::Runtime runtime(fuzz::Folder());
        using KTN::PlayerData;
        PlayerData::DropCache();
        const int current = PlayerData::CurrentProfileIndex();
        PlayerData::NameIsValid("Ann", current);
        PlayerData::GetProfileKeys(current);
        PlayerData::LoadInt("PlayerMoney", 0);
        PlayerData::SaveInt("PlayerMoney", PlayerData::LoadInt("PlayerMoney", 0) / 2);
        PlayerData::SaveString("LastLevel", PlayerData::LoadString("LastLevel", ""));
        PlayerData::CreateProfile(1, "Ann");
        PlayerData::SetCurrentProfileIndex(1);
        PlayerData::SaveFloat("Volume", 0.5f);
        PlayerData::Delete("Volume");
        PlayerData::DeleteProfile(1);
        PlayerData::DeleteProfile(current);
        store.Flush();
        PlayerData::DropCache();
        engine::SettingsStore::SetCurrent(nullptr);
    }
    std::error_code ignored;
    std::filesystem::remove_all(file.parent_path(), ignored);
    return 0;
}
