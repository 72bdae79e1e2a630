#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/SettingsStore.h"
#include "framework/PlayerData.h"

namespace fs = std::filesystem;
using KTN::PlayerData;

namespace {

// A store on a fresh file in its own temporary folder, installed as the current one, with profile 2 selected.
class TempProfileStore {
public:
    TempProfileStore() {
        std::string pattern = (fs::temp_directory_path() / "bench-player-data-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir = pattern;
        store.Open(dir / "settings.db");
        engine::SettingsStore::SetCurrent(&store);
        PlayerData::DropCache();
        PlayerData::CreateProfile(2, "Bench");
        PlayerData::SetCurrentProfileIndex(2);
        // A profile with some history: the key list is not tiny.
        for (int k = 0; k < 50; ++k) PlayerData::SaveInt("BalanceMoney_" + std::to_string(k), k);
    }
    ~TempProfileStore() {
        engine::SettingsStore::SetCurrent(nullptr);
        PlayerData::DropCache();
        store.Close();
        std::error_code error;
        fs::remove_all(dir, error);
    }
    fs::path dir;
    engine::SettingsStore store;
};

// One save of a key the profile already lists: write, flush, read back.
void SaveIntFlushed(benchmark::State& state) {
    TempProfileStore temp;
    int i = 0;
    for (auto _ : state) PlayerData::SaveInt("PlayerMoney", ++i);
}
BENCHMARK(SaveIntFlushed);

void SaveStringFlushed(benchmark::State& state) {
    TempProfileStore temp;
    int i = 0;
    for (auto _ : state) PlayerData::SaveString("LastLevel", "Level_" + std::to_string(++i));
}
BENCHMARK(SaveStringFlushed);

// A key new to a profile that lists 50 keys: the key list is written and flushed first, then the value.
void SaveNewKeyFlushed(benchmark::State& state) {
    TempProfileStore temp;
    for (auto _ : state) {
        PlayerData::SaveInt("Tutorial_Watched", 1);
        state.PauseTiming();
        PlayerData::Delete("Tutorial_Watched");
        state.ResumeTiming();
    }
}
BENCHMARK(SaveNewKeyFlushed);

// A cached per-profile value read, the common case in play.
void ProfileValueRead(benchmark::State& state) {
    TempProfileStore temp;
    PlayerData::ProfileInt money("PlayerMoney", 0);
    for (auto _ : state) benchmark::DoNotOptimize(money.Value());
}
BENCHMARK(ProfileValueRead);

}  // namespace
