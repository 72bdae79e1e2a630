#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TempContentFixture.h"
#include "engine/Asset.h"
#include "engine/AudioMixer.h"
#include "engine/BinaryFields.h"
#include "engine/FileRead.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneFile.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/TimelineAsset.h"
#include "engine/Transform.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Content edited by a hostile user: each case must end in error lines and defaults, never in a signal.
class HostileContent : public TempContentFixture {
protected:
    void SetUp() override {
        TempContentFixture::SetUp();
        outside = content.parent_path() / (content.filename().string() + "-outside");
        fs::create_directories(outside);
        const char* scene = R"({"objects": [{"id": 1, "name": "Loaded"}]})";
        const char* asset = R"({"type": "AudioClip", "fields": {"length": 3}})";
        Write("Scenes/Demo.scene.json", scene);
        Write("Resources/Audio/Clip.asset.json", asset);
        std::ofstream(outside / "Evil.scene.json") << scene;
        std::ofstream(outside / "Evil.asset.json") << asset;
        fs::create_directory_symlink(outside, content / "Scenes" / "Linked");
        fs::create_directory_symlink(outside, content / "Resources" / "Linked");
    }
    void TearDown() override {
        fs::remove_all(outside);
        TempContentFixture::TearDown();
    }

    fs::path outside;
};

TEST_F(HostileContent, DeeplyNestedTracksGiveAnErrorLineNotAStackOverflow) {
    std::string tracks;
    for (int i = 0; i < 20000; ++i) tracks += R"({"type": "GroupTrack", "name": "T", "tracks": [)";
    for (int i = 0; i < 20000; ++i) tracks += "]}";
    Write("Resources/Deep.asset.json",
          R"({"type": "TimelineAsset", "fields": {"duration": 2, "tracks": [)" + tracks + "]}}");
    LogCapture log;
    Runtime runtime(content);
    const auto* timeline = runtime.GetResources().Load<TimelineAsset>("Deep");
    EXPECT_EQ(log.Count(LogType::Error, "nested deeper than 64 levels; the default is kept"), 1);
    ASSERT_NE(timeline, nullptr);
    // The fields outside the nesting and what lies within the bound are read.
    EXPECT_EQ(timeline->duration, 2.0);
    int depth = 0;
    for (const TrackAsset* track = timeline->GetRootTracks().front().get(); track;
         track = track->GetChildTracks().empty() ? nullptr : track->GetChildTracks().front().get())
        ++depth;
    EXPECT_GT(depth, 10);
    EXPECT_LT(depth, FieldVisitor::kMaxDepth);
}

TEST_F(HostileContent, FilesThatAreNoRegularFileOrTooLargeAreRefused) {
    fs::create_directories(content / "Scenes" / "Folder.scene.json");
    ASSERT_EQ(mkfifo((content / "Scenes" / "Pipe.scene.json").c_str(), 0600), 0);
    Runtime runtime(content);
    for (const fs::path& file : {content / "Scenes" / "Folder.scene.json", fs::path("/dev/zero"),
                                 content / "Scenes" / "Pipe.scene.json"}) {
        SCOPED_TRACE(file);
        LogCapture log;
        Scene* scene = runtime.Scenes().CreateScene("Hostile");
        EXPECT_FALSE(SceneFile::Populate(*scene, file));
        EXPECT_EQ(log.Count(LogType::Error, file.string() + " is not a regular file"), 1);
    }
    LogCapture log;
    runtime.Scenes().LoadScene("Scenes/Folder");
    EXPECT_TRUE(runtime.Scenes().GetSceneByPath("Scenes/Folder")->loadFailed);

    Write("Big.txt", std::string(100, 'x'));
    FileText big = ReadFile(content / "Big.txt", 99);
    EXPECT_EQ(big.status, FileText::Status::TooLarge);
    EXPECT_EQ(big.reason, "is larger than 99 bytes");
    EXPECT_TRUE(big.text.empty());
    FileText fits = ReadFile(content / "Big.txt", 100);
    EXPECT_EQ(fits.status, FileText::Status::Read);
    EXPECT_EQ(fits.text.size(), 100u);
}

TEST_F(HostileContent, OnlyPathsInsideTheContentFolderLoad) {
    const std::string absolute = (outside / "Evil").string();
    struct Case {
        std::string scene;
        std::string asset;
        const char* refusal;  // none: it loads
    } cases[] = {
        {"Scenes/Demo", "Audio/Clip", nullptr},
        {"../" + outside.filename().string() + "/Evil", "../../" + outside.filename().string() + "/Evil",
         "leaves the content folder; refused"},
        {absolute, absolute, "is absolute; refused"},
        {"Scenes/Linked/Evil", "Linked/Evil", "leaves the content folder through a link; refused"},
    };
    Runtime runtime(content);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        LogCapture log;
        runtime.Scenes().LoadScene(c.scene);
        Object* asset = runtime.GetResources().LoadAsset(c.asset);
        if (!c.refusal) {
            EXPECT_NE(runtime.FindObject("Loaded"), nullptr);
            EXPECT_NE(asset, nullptr);
            EXPECT_TRUE(log.Lines().empty());
            continue;
        }
        EXPECT_EQ(runtime.FindObject("Loaded"), nullptr);
        EXPECT_EQ(asset, nullptr);
        EXPECT_EQ(log.Count(LogType::Error, "Scene path '" + c.scene + "' " + c.refusal), 1);
        EXPECT_EQ(log.Count(LogType::Error, "Asset path '" + c.asset + "' " + c.refusal), 1);
        EXPECT_EQ(log.Count(LogType::Error, "Scene '" + c.scene + "' couldn't be loaded"), 1);
    }
}

struct ClipHolder {
    Object* clip = nullptr;
    void Describe(FieldVisitor& v) { v.Field("clip", clip); }
};

TEST_F(HostileContent, StoredRecordNamingAnAssetOutsideTheFolderReadsItAsNone) {
    std::string stored;
    {
        // A record whose reference was written under a path that leaves the folder (an edited store).
        Runtime runtime(content);
        Object* clip = runtime.GetResources().Add("../" + outside.filename().string() + "/Evil",
                                                  std::make_unique<Asset>());
        ClipHolder holder{clip};
        stored = ToBase64(holder, "ClipHolder");
    }
    Runtime runtime(content);
    ClipHolder read;
    LogCapture log;
    EXPECT_FALSE(FromBase64(stored, read, "ClipHolder"));
    EXPECT_EQ(read.clip, nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "leaves the content folder; refused"), 1);
}

TEST_F(HostileContent, HundredThousandDeepChainLoadsAndKeepsTheReparentingCycleCheck) {
    constexpr int depth = 100000;
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 1; i <= depth; ++i)
        objects.push_back({{"id", i}, {"name", "O" + std::to_string(i)}, {"parent", i - 1}});
    std::ofstream(content / "Scenes" / "Chain.scene.json") << nlohmann::json{{"objects", objects}}.dump();
    Runtime runtime(content);
    runtime.Scenes().LoadScene("Scenes/Chain");
    SceneObject* top = runtime.FindObject("O1");
    SceneObject* leaf = runtime.FindObject("O" + std::to_string(depth));
    ASSERT_NE(top, nullptr);
    ASSERT_NE(leaf, nullptr);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    EXPECT_EQ(leaf->GetTransform()->Root(), top->GetTransform());
    EXPECT_EQ(leaf->ParentObject()->GetName(), "O" + std::to_string(depth - 1));
    EXPECT_EQ(runtime.Scenes().GetActiveScene()->RootObjects(), std::vector<SceneObject*>{top});
    // At run time a reparenting that would make a cycle is still refused.
    top->GetTransform()->SetParent(leaf->GetTransform());
    EXPECT_EQ(top->GetTransform()->GetParent(), nullptr);
    // Deactivating and destroying the chain walk it without recursion.
    top->SetActive(false);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    runtime.Scenes().LoadScene("Scenes/Demo");
    EXPECT_EQ(runtime.FindObject("O1"), nullptr);
}

TEST_F(HostileContent, ParentLinksThatCloseACycleMakeTheLastObjectOfTheCycleARoot) {
    struct Case {
        const char* name;
        const char* objects;  // ids 1.. named A, B, C ... in file order
        std::vector<std::string> roots;
    } cases[] = {
        {"own parent", R"([{"id": 1, "name": "A", "parent": 1}])", {"A"}},
        {"two", R"([{"id": 1, "name": "A", "parent": 2}, {"id": 2, "name": "B", "parent": 1}])", {"B"}},
        {"three with a tail",
         R"([{"id": 1, "name": "A", "parent": 3}, {"id": 2, "name": "B", "parent": 1},
             {"id": 3, "name": "C", "parent": 2}, {"id": 4, "name": "D", "parent": 3}])",
         {"C"}},
        {"a component as parent",
         R"([{"id": 1, "name": "A", "components": [{"id": 5, "type": "Transform"}]},
             {"id": 2, "name": "B", "parent": 5}])",
         {"A", "B"}},
    };
    Runtime runtime(content);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("Scenes/Cycle.scene.json", std::string(R"({"objects": )") + c.objects + "}");
        LogCapture log;
        runtime.Scenes().LoadScene("Scenes/Cycle");
        std::vector<std::string> roots;
        for (SceneObject* root : runtime.Scenes().GetActiveScene()->RootObjects())
            roots.push_back(root->GetName());
        EXPECT_EQ(roots, c.roots);
        EXPECT_EQ(log.Count(LogType::Error, "is not an object of this file or would make a cycle"), 1);
    }
}

TEST_F(HostileContent, ThreeThousandChainedMixerGroupsLoadWithTheirPaths) {
    constexpr int count = 3000;
    std::string groups;
    for (int i = 1; i <= count; ++i)
        groups += (i > 1 ? "," : "") + std::string(R"({"name": "G)") + std::to_string(i) +
                  R"(", "parent": ")" + (i > 1 ? "G" + std::to_string(i - 1) : std::string()) + "\"}";
    Write("Resources/Mixer.asset.json", R"({"type": "AudioMixer", "fields": {"groups": [)" + groups + "]}}");
    Runtime runtime(content);
    auto* mixer = runtime.GetResources().Load<AudioMixer>("Mixer");
    ASSERT_NE(mixer, nullptr);
    auto* last = dynamic_cast<AudioMixerGroup*>(mixer->SubAsset("G3000"));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetParent()->GetName(), "G2999");
    std::string expected = "Master";
    for (int i = 1; i <= count; ++i) expected += "/G" + std::to_string(i);
    EXPECT_EQ(last->Path(), expected);
}

}  // namespace
