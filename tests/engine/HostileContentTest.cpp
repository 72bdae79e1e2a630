/*
 * Feeds broken or malicious content to the engine's loaders and checks that each case ends in a
 * refusal or a default with the expected error line. The fixture makes a content folder and a
 * sibling folder outside it holding the same kinds of file, so a path's place decides whether it
 * loads. Most tests write a file, start a LogCapture, load through a Runtime, then check both the
 * result and the number of log lines. Others build hierarchies, group chains and markup so deep
 * that a recursive walk could exhaust the stack.
 */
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
#include "engine/Canvas.h"
#include "engine/FileRead.h"
#include "engine/FontFace.h"
#include "engine/Graphic.h"
#include "engine/InterfaceDrawList.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneFile.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/TimelineAsset.h"
#include "engine/Transform.h"
#include "engine/XmlDocument.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Content edited by a hostile user: each case must end in error lines and defaults, never in a signal.
class HostileContent : public TempContentFixture {
protected:
    // Writes the same scene and asset text inside and outside the content folder, so a refused
    // outside path can't be explained by a bad file. The two Linked folders reach the outside
    // files by a path with no dots in it. The base runs first because content is needed for every
    // path here.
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
    // The outside folder lies beside the content folder, so removing the content folder alone
    // would leave it on disk.
    void TearDown() override {
        fs::remove_all(outside);
        TempContentFixture::TearDown();
    }

    // Named after the content folder with -outside added. It is reached by one ../ from the
    // content folder and by two from Resources or Fonts.
    fs::path outside;
};

TEST_F(HostileContent, DeeplyNestedTracksGiveAnErrorLineNotAStackOverflow) {
    std::string tracks;
    // Each round opens an object and its tracks array, so 20000 rounds nest 40000 JSON levels, and
    // the loop below must close both in reverse order.
    for (int i = 0; i < 20000; ++i) tracks += R"({"type": "GroupTrack", "name": "T", "tracks": [)";
    for (int i = 0; i < 20000; ++i) tracks += "]}";
    Write("Resources/Deep.asset.json",
          R"({"type": "TimelineAsset", "fields": {"duration": 2, "tracks": [)" + tracks + "]}}");
    LogCapture log;
    Runtime runtime(content);
    const auto* timeline = runtime.GetResources().Load<TimelineAsset>("Deep");
    // One line in all: reading stops at the first level past the bound, so the thousands of tracks
    // below it add no lines of their own.
    EXPECT_EQ(log.Count(LogType::Error, "nested deeper than 64 levels; the default is kept"), 1);
    ASSERT_NE(timeline, nullptr);
    // The fields outside the nesting and what lies within the bound are read.
    EXPECT_EQ(timeline->duration, 2.0);
    int depth = 0;
    // Follows the first child, the only one each track here was given. The end of the kept part
    // shows as an empty child list.
    for (const TrackAsset* track = timeline->GetRootTracks().front().get(); track;
         track = track->GetChildTracks().empty() ? nullptr : track->GetChildTracks().front().get())
        ++depth;
    // Only a range is checked. More than 10 shows that the outer tracks survived, and fewer than
    // kMaxDepth that the rest was cut off.
    EXPECT_GT(depth, 10);
    EXPECT_LT(depth, FieldVisitor::kMaxDepth);
}

// A timeline past its bound of tracks is refused as it is read, at the bound it loads whole.
TEST_F(HostileContent, ATimelineOfTooManyTracksIsRefusedWithOneErrorLine) {
    // The first count sits exactly on the bound and must load whole; the second lies far past it.
    for (const size_t count : {TrackList::kMaxTracks, size_t{500000}}) {
        SCOPED_TRACE(count);
        std::string tracks;
        for (size_t i = 0; i < count; ++i) tracks += std::string(i ? "," : "") + R"({"name": "T"})";
        const std::string name = "Wide" + std::to_string(count);
        Write("Resources/" + name + ".asset.json",
              R"({"type": "TimelineAsset", "fields": {"duration": 2, "tracks": [)" + tracks + "]}}");
        LogCapture log;
        Runtime runtime(content);
        const auto* timeline = runtime.GetResources().Load<TimelineAsset>(name);
        ASSERT_NE(timeline, nullptr);
        const bool refused = count > TrackList::kMaxTracks;
        // A list past the bound is dropped entirely and not cut to its first 1000 tracks.
        EXPECT_EQ(timeline->GetRootTracks().size(), refused ? 0u : count);
        // The message gives the full count, such as 500000, and spells out the bound as 1000, so a
        // change of kMaxTracks needs this text changed too.
        EXPECT_EQ(log.Count(LogType::Error,
                            "has " + std::to_string(count) + " elements, more than the 1000 allowed"),
                  refused ? 1 : 0);
        // Counts error lines of any text, so a line for each refused track would fail here.
        EXPECT_EQ(log.Count(LogType::Error), refused ? 1 : 0);
    }
}

TEST_F(HostileContent, FilesThatAreNoRegularFileOrTooLargeAreRefused) {
    fs::create_directories(content / "Scenes" / "Folder.scene.json");
    // Opening a pipe for reading normally waits for a writer. None exists here, so a loader that
    // simply opened the file would hang the test.
    ASSERT_EQ(mkfifo((content / "Scenes" / "Pipe.scene.json").c_str(), 0600), 0);
    Runtime runtime(content);
    // The device /dev/zero has no end, so a reader that went on to end of file would not stop. The
    // folder and the pipe fail in other ways, yet all three must give the same message.
    for (const fs::path& file : {content / "Scenes" / "Folder.scene.json", fs::path("/dev/zero"),
                                 content / "Scenes" / "Pipe.scene.json"}) {
        SCOPED_TRACE(file);
        LogCapture log;
        Scene* scene = runtime.Scenes().CreateScene("Hostile");
        EXPECT_FALSE(SceneFile::Populate(*scene, file));
        EXPECT_EQ(log.Count(LogType::Error, file.string() + " is not a regular file"), 1);
    }
    LogCapture log;
    // The same folder, now through the scene manager: the scene must still be found by its path,
    // with loadFailed set, so that callers can tell it from an empty scene.
    runtime.Scenes().LoadScene("Scenes/Folder");
    EXPECT_TRUE(runtime.Scenes().GetSceneByPath("Scenes/Folder")->loadFailed);

    Write("Big.txt", std::string(100, 'x'));
    // The limit is inclusive: 100 bytes are refused at a limit of 99 and read at 100.
    FileText big = ReadFile(content / "Big.txt", 99);
    EXPECT_EQ(big.status, FileText::Status::TooLarge);
    EXPECT_EQ(big.reason, "is larger than 99 bytes");
    // A refused file gives no partial text, not even the 99 bytes that would fit.
    EXPECT_TRUE(big.text.empty());
    FileText fits = ReadFile(content / "Big.txt", 100);
    EXPECT_EQ(fits.status, FileText::Status::Read);
    EXPECT_EQ(fits.text.size(), 100u);
}

TEST_F(HostileContent, OnlyPathsInsideTheContentFolderLoad) {
    const std::string absolute = (outside / "Evil").string();
    // Each row tries one kind of path on both loaders. The asset path needs one more ../ than the
    // scene path because it starts from Resources and not from the content folder.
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
    // One runtime serves all rows, so each scene load replaces the scene of the row before.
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
        // The first row did load an object of this name, so finding none here also shows that a
        // refused load doesn't leave the earlier scene in place.
        EXPECT_EQ(runtime.FindObject("Loaded"), nullptr);
        EXPECT_EQ(asset, nullptr);
        EXPECT_EQ(log.Count(LogType::Error, "Scene path '" + c.scene + "' " + c.refusal), 1);
        EXPECT_EQ(log.Count(LogType::Error, "Asset path '" + c.asset + "' " + c.refusal), 1);
        // A refused scene gives two lines, the reason and then the failed load; for the asset only
        // the reason is checked.
        EXPECT_EQ(log.Count(LogType::Error, "Scene '" + c.scene + "' couldn't be loaded"), 1);
    }
}

// The smallest record that holds an asset reference. Describe serves both ToBase64 and FromBase64,
// so the field has the same name in writing and reading.
struct ClipHolder {
    Object* clip = nullptr;
    void Describe(FieldVisitor& v) { v.Field("clip", clip); }
};

TEST_F(HostileContent, StoredRecordNamingAnAssetOutsideTheFolderReadsItAsNone) {
    std::string stored;
    {
        // A record whose reference was written under a path that leaves the folder (an edited store).
        Runtime runtime(content);
        // Adding an asset by hand under this path puts the escaping path into the record without
        // loading anything from it.
        Object* clip = runtime.GetResources().Add("../" + outside.filename().string() + "/Evil",
                                                  std::make_unique<Asset>());
        ClipHolder holder{clip};
        stored = ToBase64(holder, "ClipHolder");
    }
    // The first runtime ended with its block, so this one must resolve the stored path itself and
    // can't find the asset already added.
    Runtime runtime(content);
    ClipHolder read;
    LogCapture log;
    // The result is false although the field gets a usable value, none: the caller learns that
    // something in the record was refused.
    EXPECT_FALSE(FromBase64(stored, read, "ClipHolder"));
    EXPECT_EQ(read.clip, nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "leaves the content folder; refused"), 1);
}

TEST_F(HostileContent, HundredThousandDeepChainLoadsAndKeepsTheReparentingCycleCheck) {
    constexpr int depth = 100000;
    nlohmann::json objects = nlohmann::json::array();
    // Each object names the one before it as parent. The first gets parent 0, an id no object here
    // has, and is expected to be the only root.
    for (int i = 1; i <= depth; ++i)
        objects.push_back({{"id", i}, {"name", "O" + std::to_string(i)}, {"parent", i - 1}});
    std::ofstream(content / "Scenes" / "Chain.scene.json") << nlohmann::json{{"objects", objects}}.dump();
    Runtime runtime(content);
    runtime.Scenes().LoadScene("Scenes/Chain");
    SceneObject* top = runtime.FindObject("O1");
    SceneObject* leaf = runtime.FindObject("O" + std::to_string(depth));
    ASSERT_NE(top, nullptr);
    ASSERT_NE(leaf, nullptr);
    // Depends on every ancestor being active, so it covers the whole chain from the far end.
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    EXPECT_EQ(leaf->GetTransform()->Root(), top->GetTransform());
    EXPECT_EQ(leaf->ParentObject()->GetName(), "O" + std::to_string(depth - 1));
    EXPECT_EQ(runtime.Scenes().GetActiveScene()->RootObjects(), std::vector<SceneObject*>{top});
    // At run time a reparenting that would make a cycle is still refused.
    top->GetTransform()->SetParent(leaf->GetTransform());
    // The top was a root before the call, so a null parent means that the refused call changed
    // nothing.
    EXPECT_EQ(top->GetTransform()->GetParent(), nullptr);
    // Deactivating and destroying the chain walk it without recursion.
    top->SetActive(false);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    // Loading another scene replaces this one, which destroys all 100,000 objects.
    runtime.Scenes().LoadScene("Scenes/Demo");
    EXPECT_EQ(runtime.FindObject("O1"), nullptr);
}

// The walks over a hierarchy a scene file may nest 100,000 deep are loops: searches down it, world values
// up it and the interface's draw list, which also carries each world matrix down rather than climbing.
TEST_F(HostileContent, WalksOverAHundredThousandDeepHierarchyNeedNoStack) {
    constexpr int depth = 100000;
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 1; i <= depth; ++i) {
        // Ids must not clash within the file. Objects take 1 to 100000, RectTransforms the even
        // numbers from 100002 to 300000, the top canvas 100003, and the leaf's two extra
        // components 400000 and 400001.
        nlohmann::json components =
            nlohmann::json::array({{{"id", depth + 2 * i}, {"type", "RectTransform"}}});
        if (i == 1)
            components.push_back(
                {{"id", depth + 2 * i + 1}, {"type", "Canvas"}, {"fields", {{"sortingOrder", 7}}}});
        // Only the deepest object has an Image, so a search from the top must pass every level to
        // find it.
        if (i == depth) {
            components.push_back({{"id", 4 * depth}, {"type", "Image"}});
            components.push_back({{"id", 4 * depth + 1}, {"type", "Canvas"}});
        }
        nlohmann::json object = {
            {"id", i}, {"name", "O" + std::to_string(i)}, {"parent", i - 1}, {"components", components}};
        // The RectTransform is component 0, as it was put in first. The top object gets no
        // sizeDelta.
        if (i > 1) object["components"][0]["fields"] = {{"sizeDelta", {{"x", 10}, {"y", 10}}}};
        objects.push_back(object);
    }
    std::ofstream(content / "Scenes" / "Tower.scene.json") << nlohmann::json{{"objects", objects}}.dump();
    Runtime runtime(content);
    runtime.Scenes().LoadScene("Scenes/Tower");
    SceneObject* top = runtime.FindObject("O1");
    SceneObject* at = runtime.FindObject("O" + std::to_string(depth));
    ASSERT_NE(top, nullptr);
    ASSERT_NE(at, nullptr);
    // Moves every object but the top by 1 along x, so the leaf's world x is 99999. Floats hold
    // whole numbers of this size exactly, so the long sum loses nothing.
    for (SceneObject* o = at; o != top; o = o->ParentObject())
        o->GetTransform()->localPosition = {1.0f, 0.0f, 0.0f};
    const Canvas* inner = at->GetComponent<Canvas>();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(top->GetComponentInChildren<Image>(), at->GetComponent<Image>());
    EXPECT_EQ(top->GetComponentsInChildren<Image>().size(), 1u);
    EXPECT_EQ(top->GetComponentsInChildren<RectTransform>().size(), static_cast<size_t>(depth));
    EXPECT_FLOAT_EQ(at->GetTransform()->GetPosition().x, depth - 1.0f);
    EXPECT_EQ(at->GetTransform()->GetLossyScale(), glm::vec3(1.0f));
    // The leaf's canvas has no sortingOrder in the file, so the 7 must come from the canvas at the
    // top, 99999 levels up.
    EXPECT_EQ(inner->EffectiveSortingOrder(), 7);
    const std::vector<InterfaceDrawItem> items = InterfaceDrawList();
    // One item, because the whole tower holds a single Image.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].graphic, at->GetComponent<Image>());
    const Rect drawn = items[0].image->DrawnRect();
    // Compares the corner computed while walking down with one from LocalToWorld for the same
    // object. Equality is exact, so the two ways must agree to the last bit.
    EXPECT_EQ(items[0].corners[0],
              glm::vec3(at->GetTransform()->LocalToWorld() * glm::vec4(drawn.xMin(), drawn.yMin(), 0, 1)));
    EXPECT_EQ(runtime.FindObjectsOfType<RectTransform>().size(), static_cast<size_t>(depth));
    EXPECT_EQ(runtime.FindObjectOfType<Image>(), at->GetComponent<Image>());
    // Switching off the top's only child makes everything below it inactive in one step, leaving
    // just the top active. The searches that pass true must still find the rest.
    top->GetTransform()->GetChild(0)->GetSceneObject()->SetActive(false);
    EXPECT_EQ(top->GetComponentInChildren<Image>(), nullptr);
    EXPECT_EQ(top->GetComponentInChildren<Image>(true), at->GetComponent<Image>());
    EXPECT_EQ(runtime.FindObjectsOfType<RectTransform>().size(), 1u) << "only the top is active";
    EXPECT_EQ(runtime.FindObjectsOfType<RectTransform>(true).size(), static_cast<size_t>(depth));
    EXPECT_EQ(runtime.FindObjectOfType<Image>(), nullptr);
}

// Links are taken in file order, and the one that would close the cycle is dropped. In the case of
// two, A goes under B first; B under A would then close the ring, so B stays a root with A below
// it.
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
        // Every row rewrites the same file, so each load has to read it again from disk.
        Write("Scenes/Cycle.scene.json", std::string(R"({"objects": )") + c.objects + "}");
        LogCapture log;
        runtime.Scenes().LoadScene("Scenes/Cycle");
        std::vector<std::string> roots;
        // Visits roots in scene order, and the comparison below is by order too: A before B in the
        // last row.
        for (SceneObject* root : runtime.Scenes().GetActiveScene()->RootObjects())
            roots.push_back(root->GetName());
        EXPECT_EQ(roots, c.roots);
        // One bad link gives one line. In the case with a tail, D hangs from C without being part
        // of the cycle, so its link is kept without complaint.
        EXPECT_EQ(log.Count(LogType::Error, "is not an object of this file or would make a cycle"), 1);
    }
}

TEST_F(HostileContent, ThreeThousandChainedMixerGroupsLoadWithTheirPaths) {
    constexpr int count = 3000;
    std::string groups;
    // Each group names the one before it as parent. G1 has an empty parent, which places it
    // directly under Master.
    for (int i = 1; i <= count; ++i)
        groups += (i > 1 ? "," : "") + std::string(R"({"name": "G)") + std::to_string(i) +
                  R"(", "parent": ")" + (i > 1 ? "G" + std::to_string(i - 1) : std::string()) + "\"}";
    Write("Resources/Mixer.asset.json", R"({"type": "AudioMixer", "fields": {"groups": [)" + groups + "]}}");
    Runtime runtime(content);
    auto* mixer = runtime.GetResources().Load<AudioMixer>("Mixer");
    ASSERT_NE(mixer, nullptr);
    // SubAsset returns a general object, so the cast also checks that the name led to a group.
    auto* last = dynamic_cast<AudioMixerGroup*>(mixer->SubAsset("G3000"));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetParent()->GetName(), "G2999");
    std::string expected = "Master";
    // Builds Master/G1/G2 and so on to G3000, so a link missing or out of order anywhere in the
    // chain changes the text.
    for (int i = 1; i <= count; ++i) expected += "/G" + std::to_string(i);
    EXPECT_EQ(last->Path(), expected);
}

// Fonts named by content open only inside <content>/Fonts, or by bare file name in the system's font folder;
// FreeType reads the bytes of a regular file, never a path it opens itself.
TEST_F(HostileContent, FontsOpenOnlyFromTheFontsFolderOrTheSystemsByBareName) {
    const fs::path system = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // The test needs this system font installed and fails at once without it, since both the
    // copies and the bare-name row depend on it.
    ASSERT_TRUE(fs::is_regular_file(system));
    fs::create_directories(content / "Fonts" / "Sub");
    fs::copy_file(system, content / "Fonts" / "Sub" / "Own.ttf");
    fs::copy_file(system, outside / "Outside.ttf");
    // The link itself lies in the Fonts folder and only its target is outside, so a check of the
    // path's text alone would let it pass.
    fs::create_symlink(outside / "Outside.ttf", content / "Fonts" / "Linked.ttf");
    ASSERT_EQ(mkfifo((content / "Fonts" / "Pipe.ttf").c_str(), 0600), 0);
    // A pipe that must be refused by its path alone: the expected error speaks of an absolute path
    // and not of the kind of file.
    ASSERT_EQ(mkfifo((outside / "Pipe.ttf").c_str(), 0600), 0);
    const std::string away = "../../" + outside.filename().string() + "/Outside.ttf";
    // The rows that open give the file expected, the others the exact error. The last row shows
    // that the system folder is tried for bare names only: with Sub/ in front, a name the system
    // does have is not found.
    struct Case {
        std::string name;
        fs::path opens;     // empty: none
        std::string error;  // the error line, when none opens
    } cases[] = {
        {"Sub/Own.ttf", content / "Fonts" / "Sub" / "Own.ttf", ""},
        {"DejaVuSans.ttf", system, ""},
        {(outside / "Outside.ttf").string(),
         {},
         "Font file '" + (outside / "Outside.ttf").string() + "' is absolute; refused"},
        {system.string(), {}, "Font file '" + system.string() + "' is absolute; refused"},
        {away, {}, "Font file '" + away + "' leaves the content folder; refused"},
        {"Linked.ttf", {}, "Font file 'Linked.ttf' leaves the content folder through a link; refused"},
        {"Pipe.ttf",
         {},
         "Font file '" + (content / "Fonts" / "Pipe.ttf").string() + "' is not a regular file"},
        {(outside / "Pipe.ttf").string(),
         {},
         "Font file '" + (outside / "Pipe.ttf").string() + "' is absolute; refused"},
        {"Sub/DejaVuSans.ttf", {}, "Font file 'Sub/DejaVuSans.ttf' not found"},
    };
    // FontFace::Find takes no folder, so a runtime on this content folder must be alive while the
    // rows run.
    Runtime runtime(content);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const std::shared_ptr<FontFace> font = FontFace::Find(c.name);
        if (c.opens.empty()) {
            EXPECT_EQ(font, nullptr);
            EXPECT_EQ(log.Count(LogType::Error, c.error), 1);
            // Together with the count above, this means that the refusal is the only thing logged.
            EXPECT_EQ(log.Lines().size(), 1u);
            continue;
        }
        ASSERT_NE(font, nullptr);
        // Both fonts that open are the same font by content, so only the file path tells which one
        // was chosen.
        EXPECT_EQ(font->File(), c.opens);
        EXPECT_EQ(font->FamilyName(), "DejaVu Sans");
        // Family name and advance come from the font's data, so the file was parsed and not merely
        // found.
        EXPECT_GT(font->Advance('A'), 0.0f);
        EXPECT_TRUE(log.Lines().empty());
    }
}

// A content folder given relative to the working folder (as a user types it) reads as the absolute one:
// paths built from the streaming-assets folder lead to its files, not to a doubled path.
TEST_F(HostileContent, ARelativeContentFolderReadsLikeTheAbsoluteOne) {
    Write("StreamingAssets/Config/Settings.json", "{}");
    // Relative to the working folder of the test process, so the path is right only while that
    // folder stays the same.
    const fs::path relative = fs::relative(content);
    ASSERT_TRUE(relative.is_relative());
    Runtime runtime(relative.string());
    const Resources& resources = runtime.GetResources();
    // The runtime was given a relative path but must report the absolute one; later paths are
    // built from it.
    EXPECT_EQ(resources.ContentDir(), content);
    EXPECT_EQ(resources.StreamingAssetsPath(), content / "StreamingAssets");
    LogCapture log;
    // This path is already absolute. Putting the streaming-assets folder in front of it again
    // would lead nowhere, while the bare relative path below does need the folder added.
    EXPECT_EQ(
        resources.ReadStreamingText((resources.StreamingAssetsPath() / "Config/Settings.json").string()),
        "{}");
    EXPECT_EQ(resources.ReadStreamingText("Config/Settings.json"), "{}");
    EXPECT_TRUE(log.Lines().empty());
}

// XML nested past the limit, in an entry or in its id, is refused whole with one error line; the walks
// over what is accepted use no recursion.
TEST_F(HostileContent, XmlNestedPastTheLimitIsRefusedWithOneErrorLine) {
    // Builds the text with loops, so the test itself needs no deep stack to make 200000 levels.
    auto nest = [](const std::string& tag, int depth, const std::string& inner) {
        std::string text;
        // A level costs the tag twice plus five signs, as in <a></a>: 7 bytes for a one-letter
        // tag, so 200000 levels around one letter take 1400001 bytes.
        text.reserve(static_cast<size_t>(depth) * (2 * tag.size() + 5) + inner.size());
        for (int i = 0; i < depth; ++i) text += "<" + tag + ">";
        text += inner;
        for (int i = 0; i < depth; ++i) text += "</" + tag + ">";
        return text;
    };
    // Leaves three elements open: localizationData, localization and English, as id is closed
    // again. That is why the row at the limit nests kMaxDepth - 3 more: 61 when the limit is the
    // 64 named in the message.
    const std::string entry = "<localizationData><localization><id>key</id><English>";
    const std::string end = "</English></localization></localizationData>";
    struct Case {
        const char* name;
        std::string text;
        bool refused;
        // Stays empty for refused rows, whose document must have no text at all.
        const char* innerText = "";  // of the document element, when read
    } cases[] = {
        {"deep element", nest("a", 200000, "x"), true},
        {"deep text", entry + nest("b", 200000, "x") + end, true},
        {"deep id",
         "<localizationData><localization><id>" + nest("i", 200000, "k") + "</id></localization>" +
             "</localizationData>",
         true},
        {"at the limit", nest("a", XmlDocument::kMaxDepth, "x"), false, "x"},
        {"text at the limit", entry + nest("b", XmlDocument::kMaxDepth - 3, "x") + end, false, "keyx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        XmlDocument document;
        EXPECT_EQ(document.Parse(c.text, "Localization Deep.xml"), !c.refused);
        EXPECT_EQ(document.Loaded(), !c.refused);
        EXPECT_EQ(log.Count(LogType::Error, "Localization Deep.xml: nested deeper than 64 elements; refused"),
                  c.refused ? 1 : 0);
        // Accepted rows must log nothing, and refused ones no second line from a later stage of
        // parsing.
        EXPECT_EQ(log.Lines().size(), c.refused ? 1u : 0u);
        // Also runs on refused documents, so DocumentElement must be usable when nothing was
        // loaded. In the last row the text joins the id and the entry: key and x give keyx.
        EXPECT_EQ(document.DocumentElement().InnerText(), c.innerText);
    }
}

}  // namespace
