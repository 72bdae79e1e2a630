// The game's executable: boots the first scene of the build list and steps frames headless.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "DemoComponents.h"
#include "app/GameTypes.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/TypeRegistry.h"

namespace {

// The build list: "<content>/build.json" with {"scenes": ["Scenes/Splash", ...]}.
bool ReadBuildList(const std::filesystem::path& content, std::vector<std::string>& scenes) {
    std::ifstream in(content / "build.json");
    if (!in) {
        engine::Debug::LogError(fmt::format("No build list at {}", (content / "build.json").string()));
        return false;
    }
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
        engine::Debug::LogError(
            fmt::format("The build list {} is malformed", (content / "build.json").string()));
        return false;
    }
    for (auto& s : doc["scenes"])
        if (s.is_string()) scenes.push_back(s.get<std::string>());
    return !scenes.empty();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Plays the game headless from its first scene, stepping frames with a fixed frame time."};
    std::string content = GAME_CONTENT_DIR;
    std::string storePath;
    long long frames = 0;
    float frameTime = 1.0f / 30.0f;
    cli.add_option("--content", content, "Content folder (scenes, resources, streaming assets)")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--store", storePath, "Stored-settings file (default: the user's data folder)");
    cli.add_option("--frames", frames, "Frames to play; 0 plays until the game quits")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--frame-time", frameTime, "Seconds per frame")->check(CLI::PositiveNumber);
    CLI11_PARSE(cli, argc, argv);

    engine::SettingsStore store;
    if (!store.Open(storePath.empty() ? engine::SettingsStore::DefaultPath()
                                      : std::filesystem::path(storePath))) {
        std::cerr << "The stored settings could not be opened\n";
        return 1;
    }
    engine::SettingsStore::SetCurrent(&store);

    auto& registry = engine::TypeRegistry::Global();
    RegisterGameTypes(registry);
    RegisterDemoTypes(registry);

    std::vector<std::string> scenes;
    if (!ReadBuildList(content, scenes)) return 1;

    int result = 0;
    {
        engine::Runtime runtime(content);
        runtime.Scenes().SetBuildList(scenes);
        runtime.Scenes().LoadScene(0);
        long long played = 0;
        while (!runtime.QuitRequested() && (frames == 0 || played < frames)) {
            runtime.Step(frameTime);
            ++played;
        }
        runtime.Quit();
        std::cout << fmt::format("Played {} frames ({:.2f} s)\n", played,
                                 played * static_cast<double>(frameTime));
    }
    store.Flush();
    engine::SettingsStore::SetCurrent(nullptr);
    return result;
}
