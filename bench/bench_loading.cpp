// Loading at scale: a scene whose objects form one deep chain, and a mixer whose groups form one chain.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/AudioMixer.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/TypeRegistry.h"

using namespace engine;

namespace {

// A content folder for one benchmark, removed after it.
struct TempContent {
    std::filesystem::path dir;
    TempContent() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-content-XXXXXX").string();
        dir = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempContent() { std::filesystem::remove_all(dir); }
    void Write(const std::string& relative, const std::string& text) const {
        auto file = dir / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
};

// Objects 1..n, each the parent of the next.
std::string ChainScene(int count) {
    std::string text = R"({"objects": [)";
    for (int i = 1; i <= count; ++i)
        text += (i > 1 ? "," : "") + std::string(R"({"id": )") + std::to_string(i) + R"(, "name": "O)" +
                std::to_string(i) + R"(", "parent": )" + std::to_string(i - 1) + "}";
    return text + "]}";
}

// Groups G1..Gn under the master group, each the parent of the next (named by its name).
std::string ChainMixer(int count) {
    std::string text = R"({"type": "AudioMixer", "fields": {"groups": [)";
    for (int i = 1; i <= count; ++i)
        text += (i > 1 ? "," : "") + std::string(R"({"name": "G)") + std::to_string(i) + R"(", "parent": ")" +
                (i > 1 ? "G" + std::to_string(i - 1) : std::string()) + "\"}";
    return text + "]}}";
}

void BM_LoadDeepChainScene(benchmark::State& state) {
    RegisterEngineTypes(TypeRegistry::Global());
    TempContent content;
    const int depth = static_cast<int>(state.range(0));
    content.Write("Scenes/Chain.scene.json", ChainScene(depth));
    Runtime runtime(content.dir);
    for (auto _ : state) {
        runtime.Scenes().LoadScene("Scenes/Chain");
        benchmark::DoNotOptimize(runtime.FindObject("O1"));
    }
    state.SetItemsProcessed(state.iterations() * depth);
}
BENCHMARK(BM_LoadDeepChainScene)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LoadChainedMixerGroups(benchmark::State& state) {
    RegisterEngineTypes(TypeRegistry::Global());
    TempContent content;
    const int count = static_cast<int>(state.range(0));
    content.Write("Resources/Mixer.asset.json", ChainMixer(count));
    for (auto _ : state) {
        Resources resources(content.dir);
        benchmark::DoNotOptimize(resources.Load<AudioMixer>("Mixer"));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LoadChainedMixerGroups)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace
