/*
 * Checks references that store an asset path and load the asset when its value is first asked for,
 * and the conversion of full paths to resource paths. The fixture owns a runtime whose resources
 * the tests fill by hand, and a log capture that counts reported misses. The order of adding and
 * reading matters: a read before the asset exists logs an error, and a later one can still
 * succeed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "engine/Asset.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "framework/ResourceReference.h"

using KTN::BaseResourceReference;
using KTN::ResourceReference;

namespace {

class Timeline : public engine::Asset {};
class Sprite : public engine::Asset {};

class ResourceReferenceTest : public ::testing::Test {
protected:
    // The resources take ownership, and the returned raw pointer serves for comparison. The name
    // is set separately, so it can differ from the path.
    Timeline* AddTimeline(const std::string& path, const std::string& name) {
        auto* added = static_cast<Timeline*>(runtime.GetResources().Add(path, std::make_unique<Timeline>()));
        added->SetName(name);
        return added;
    }
    engine::Runtime runtime;
    engine::LogCapture log;
};

}  // namespace

TEST_F(ResourceReferenceTest, LoadsOnFirstUseAndKeepsTheAsset) {
    ResourceReference<Timeline> reference("Timelines/Chapter1.intro");
    // Takes the last path segment up to its dot: "Timelines/Chapter1.intro" gives "Chapter1".
    // Asking for the name doesn't load anything, as the next check shows.
    EXPECT_EQ(reference.name(), "Chapter1") << "before loading the name comes from the path";
    EXPECT_FALSE(reference.resource);

    Timeline* asset = AddTimeline("Timelines/Chapter1.intro", "Chapter1 Intro");
    EXPECT_EQ(reference.Value(), asset);
    EXPECT_EQ(reference.resource.Get(), asset);
    EXPECT_EQ(reference.name(), "Chapter1 Intro");
    EXPECT_TRUE(static_cast<bool>(reference));
    Timeline* converted = reference;
    EXPECT_EQ(converted, asset);
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(ResourceReferenceTest, MissingAssetLogsOnEveryAccessUntilItExists) {
    ResourceReference<Timeline> reference("Timelines/Outro");
    EXPECT_EQ(reference.Value(), nullptr);
    EXPECT_FALSE(static_cast<bool>(reference));
    // Two errors, because Value() and the conversion to bool each try to load.
    EXPECT_EQ(log.Count(engine::LogType::Error, "Can't find resource of type Timeline at Timelines/Outro"),
              2);

    runtime.GetResources().Add("Timelines/Sprite", std::make_unique<Sprite>());
    ResourceReference<Timeline> wrongType("Timelines/Sprite");
    EXPECT_EQ(wrongType.Value(), nullptr) << "an asset of another type does not count";

    Timeline* asset = AddTimeline("Timelines/Outro", "Outro");
    EXPECT_EQ(reference.Value(), asset) << "a failed load is tried again";
}

TEST_F(ResourceReferenceTest, EmptyPathIsNoneWithoutErrorAndNamedNull) {
    // No path was given, so there is nothing to look for and nothing to report.
    ResourceReference<Timeline> reference;
    EXPECT_EQ(reference.Value(), nullptr);
    EXPECT_FALSE(static_cast<bool>(reference));
    EXPECT_EQ(reference.name(), "null");
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(ResourceReferenceTest, ResourceThroughTheBaseChecksTheType) {
    ResourceReference<Timeline> reference;
    BaseResourceReference& base = reference;
    EXPECT_EQ(base.ReferenceType(), typeid(Timeline));
    Timeline timeline;
    base.Resource(&timeline);
    // The reference has no path, so this value can only be the object assigned through the base.
    EXPECT_EQ(reference.Value(), &timeline);
    EXPECT_EQ(base.Resource(), &timeline);
    Sprite sprite;
    // A Sprite is an Asset as well, so the call compiles and the type is checked only at run time.
    EXPECT_THROW(base.Resource(&sprite), std::bad_cast);
    EXPECT_EQ(reference.Value(), &timeline) << "a rejected object leaves the reference as it was";
}

TEST_F(ResourceReferenceTest, ResourcesRelativePathKeepsWhatFollowsLastResourcesFolderWithoutExtension) {
    struct Case {
        const char* full;
        const char* relative;
    };
    // The last "Resources" folder counts, even at the very start of the path; without one the
    // whole path stays. Only the final extension is dropped, so "Chapter1.intro.playable" keeps
    // "Chapter1.intro".
    const Case cases[] = {
        {"Assets/Art/Resources/Timelines/Intro.playable", "Timelines/Intro"},
        {"Assets/Resources/Old/Resources/Parameters/Game.asset", "Parameters/Game"},
        {"Assets/Art/Timelines/Intro.playable", "Assets/Art/Timelines/Intro"},
        {"Resources/Parameters/PopupList", "Parameters/PopupList"},
        {"Assets/Resources/Timelines/Chapter1.intro.playable", "Timelines/Chapter1.intro"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BaseResourceReference::ResourcesRelativePath(c.full), c.relative) << c.full;
}
