/*
 * Times writes to a settings store backed by a real file, flushing either after each single write
 * or after a hundred keys. Each benchmark builds its TempStore before the timed loop, so opening
 * the file and deleting its folder are not measured.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/SettingsStore.h"

namespace fs = std::filesystem;

namespace {

// A store on a fresh file in its own temporary folder, removed afterwards.
class TempStore {
public:
    TempStore() {
        std::string pattern = (fs::temp_directory_path() / "bench-store-XXXXXX").string();
        // mkdtemp fills in the X characters in place, so the pattern must be a writable string.
        if (mkdtemp(pattern.data())) dir = pattern;
        store.Open(dir / "settings.db");
    }
    ~TempStore() {
        // The store is closed before its folder is deleted beneath it.
        store.Close();
        std::error_code error;
        fs::remove_all(dir, error);
    }
    fs::path dir;
    engine::SettingsStore store;
};

void SetIntAndFlush(benchmark::State& state) {
    TempStore temp;
    int i = 0;
    for (auto _ : state) {
        temp.store.SetInt("PlayerMoney", ++i);
        if (!temp.store.Flush()) state.SkipWithError("flush failed");
    }
}
BENCHMARK(SetIntAndFlush);

void HundredWritesThenOneFlush(benchmark::State& state) {
    TempStore temp;
    std::vector<std::string> keys;
    for (int k = 0; k < 100; ++k) keys.push_back("Profile_01Key" + std::to_string(k));
    int i = 0;
    for (auto _ : state) {
        ++i;
        for (auto& key : keys) temp.store.SetInt(key, i);
        if (!temp.store.Flush()) state.SkipWithError("flush failed");
    }
    // Counts keys, so the reported rate is per write and not per flush.
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(HundredWritesThenOneFlush);

}  // namespace
