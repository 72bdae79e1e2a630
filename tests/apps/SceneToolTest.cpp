// scripts/add_scene_object.py on a copy of the demo's content: the copy of a station, with its child, loads
// and links under its fresh ids, and a tap can reach it in the shift.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "apps/GameRun.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = GAME_CONTENT_DIR;
const fs::path kTool = kContent.parent_path() / "scripts" / "add_scene_object.py";

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

TEST(SceneTool, ACopiedStationLoadsUnderFreshIdsAndTakesTaps) {
    const fs::path folder = fs::temp_directory_path() / ("scene-tool-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy(kContent, folder / "content", fs::copy_options::recursive);
    const fs::path scene = folder / "content" / "Scenes" / "Lobby.scene.json";
    const std::string command = "python3 '" + kTool.string() + "' '" + scene.string() +
                                "' Desk1 Desk4 --position 2 5 0 > '" + (folder / "tool.txt").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);

    // Every id of the file once; the copy's links point at its own components, its parent where it was.
    const nlohmann::json document = ReadJson(scene);
    std::set<int> ids;
    const nlohmann::json* desk = nullptr;
    for (const nlohmann::json& object : document["objects"]) {
        EXPECT_TRUE(ids.insert(object["id"].get<int>()).second) << object["id"];
        for (const nlohmann::json& component : object["components"])
            EXPECT_TRUE(ids.insert(component["id"].get<int>()).second) << component["id"];
        if (object["name"] == "Desk4") desk = &object;
    }
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ((*desk)["parent"], 1000);
    std::set<int> own;
    for (const nlohmann::json& component : (*desk)["components"]) own.insert(component["id"].get<int>());
    for (const nlohmann::json& component : (*desk)["components"]) {
        if (component["type"] == "Station") {
            EXPECT_TRUE(own.count(component["fields"]["pointable"]["ref"].get<int>()));
        }
    }
    int children = 0;
    for (const nlohmann::json& object : document["objects"])
        children += object.value("parent", 0) == (*desk)["id"];
    EXPECT_EQ(children, 1);  // its picture

    // Played into the shift: no error line, and the copy is tappable where it was placed.
    std::ofstream(folder / "content" / "Scripts" / "Demo.txt")
        << "frame 3 tap-at 540 200\nframe 10 start Lobby_1\non \"Dialogue: Froggy\" tap SkipDialog\n"
           "on \"Dialogue: Hero\" tap SkipDialog\non \"Chat: Froggy: Serve them\" tap "
           "PhoneRurodozMessenger(Clone)/TapDetector\nafter 2500 tap "
           "PhoneRurodozMessenger(Clone)/TapDetector\non \"Dialogue: Hero: Tap the key box\" tap "
           "TutorialKeyBox\non \"Dialogue: Hero: Tap a desk\" tap TutorialDesk1\n";
    const gamerun::RunResult run =
        gamerun::RunGame("--list-tappable 1500 --content '" + (folder / "content").string() + "' --store '" +
                         (folder / "store.db").string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("/Desk4 at "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("/Desk1 at "), std::string::npos) << run.output;
    fs::remove_all(folder);
}

}  // namespace
