/*
 * Exercises asset loading against fixture files: shared identity, reference cycles, failures, path
 * listings and raw streaming files. The fixture builds a runtime on the fixture folder for each
 * test and takes the Resources object from it. Tests then load by path without an extension and
 * compare pointers as well as values, because a second copy of an asset would otherwise pass
 * unnoticed.
 */
#include <gtest/gtest.h>

#include "DataTestTypes.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

using namespace engine;
using datatest::Settings;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    // Runs after the members below are built, so the types are registered after the runtime starts
    // but before a test body loads anything.
    void SetUp() override { datatest::RegisterDataTestTypes(); }
    Runtime runtime{datatest::FixtureDir()};
    // Must stay below runtime: members are initialised in declaration order, and this reference is
    // taken from it.
    Resources& resources = runtime.GetResources();
};

TEST_F(ResourcesTest, AssetIsLoadedOnceAndShared) {
    auto* first = resources.Load<Settings>("Parameters/DataSettings");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), "DataSettings");
    EXPECT_EQ(first->speed, 2.5f);
    EXPECT_EQ(first->label, "fast");
    // Assets that refer to each other resolve to the same shared objects.
    ASSERT_NE(first->other.Get(), nullptr);
    EXPECT_EQ(first->other->other.Get(), first);
    EXPECT_EQ(first->other->label, "default");

    // Marks the shared object. A second Load that read the file again would bring back 2.5 instead
    // of 9.
    first->speed = 9.0f;
    auto* again = resources.Load<Settings>("Parameters/DataSettings");
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->speed, 9.0f);
    EXPECT_EQ(resources.PathOf(first), "Parameters/DataSettings");
}

TEST_F(ResourcesTest, TemplateAndAssetThatReferToEachOtherLoad) {
    auto* looped = resources.Load<SceneObject>("Templates/Looped");
    ASSERT_NE(looped, nullptr);
    auto* probe = looped->GetComponent<datatest::Probe>();
    ASSERT_NE(probe, nullptr);
    auto* settings = dynamic_cast<datatest::LoopSettings*>(probe->settings.Get());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->speed, 7.0f);  // the base's fields too
    // The cycle closes on the very component reached through the template, not on a second
    // instance of it.
    EXPECT_EQ(settings->probe, probe);
    EXPECT_EQ(resources.PathOf(looped), "Templates/Looped");
}

TEST_F(ResourcesTest, MissingAssetIsNoneWithoutALogLine) {
    LogCapture log;
    EXPECT_EQ(resources.LoadAsset("Parameters/Nothing"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    // The wrong type is none too.
    EXPECT_EQ(resources.Load<SceneObject>("Parameters/DataSettings"), nullptr);
}

TEST_F(ResourcesTest, BadAssetFileIsReportedOnce) {
    struct Case {
        const char* path;
        const char* message;
    } cases[] = {
        {"Broken/Unknown", "unknown asset type 'NoSuchAsset'"},
        {"Broken/Malformed", "not a valid asset file"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so the count covers both loads of one path: each returns
        // null, but only one of them logs.
        LogCapture log;
        EXPECT_EQ(resources.LoadAsset(c.path), nullptr);
        EXPECT_EQ(resources.LoadAsset(c.path), nullptr);
        EXPECT_EQ(log.Count(LogType::Error, c.message), 1) << c.path;
    }
}

TEST_F(ResourcesTest, ListsPathsUnderAFolder) {
    // Exists only in memory, yet it is listed in sorted order beside the file assets, counted by
    // LoadAll, and named after the last part of its path.
    resources.Add("Parameters/Made", std::make_unique<Settings>());
    EXPECT_EQ(
        resources.List("Parameters"),
        (std::vector<std::string>{"Parameters/DataOther", "Parameters/DataSettings", "Parameters/Made"}));
    EXPECT_EQ(resources.List("Templates/"),
              (std::vector<std::string>{"Templates/Customer", "Templates/Looped"}));
    EXPECT_EQ(resources.LoadAll<Settings>("Parameters").size(), 3u);
    EXPECT_EQ(resources.Load<Settings>("Parameters/Made")->GetName(), "Made");
    EXPECT_TRUE(resources.List("Nowhere").empty());
}

TEST_F(ResourcesTest, ReadsStreamingAssets) {
    EXPECT_EQ(resources.ReadStreamingText("Text/hello.txt"), std::optional<std::string>("hello\n"));
    auto bytes = resources.ReadStreamingBytes("Text/hello.txt");
    ASSERT_TRUE(bytes.has_value());
    // Five letters and the newline: the bytes come back with nothing stripped or added.
    EXPECT_EQ(bytes->size(), 6u);
    EXPECT_EQ(resources.ReadStreamingText("Text/none.txt"), std::nullopt);
    EXPECT_EQ(resources.ReadStreamingBytes("Text/none.txt"), std::nullopt);
}

}  // namespace
