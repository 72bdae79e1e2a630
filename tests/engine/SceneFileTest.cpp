/*
 * Loads fixture scenes through the runtime's scene manager and compares the resulting objects,
 * component fields, logged errors and hook journal with what the data should give. One test writes
 * a loaded tree to JSON and populates a second scene from it, which ties the writer and the reader
 * together. The failing inputs come in two grades: bad fields that are reported while the rest
 * loads, and files that are refused whole. The journal is shared state outside the fixture, so it
 * is cleared before a test begins.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "DataTestTypes.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneFile.h"
#include "engine/SceneManager.h"

using namespace engine;
using datatest::Journal;
using datatest::Probe;
using datatest::Settings;

namespace {

class SceneFileTest : public ::testing::Test {
protected:
    // The types must be registered before a test loads a scene, since the loader looks components
    // up by type name and reports a name it does not know.
    void SetUp() override {
        datatest::RegisterDataTestTypes();
        Journal().clear();
    }

    // Gives null for no roots as well as for several, so the ASSERT_NE after a call stops the test
    // before a wrong object is read.
    static SceneObject* Only(const std::vector<SceneObject*>& roots) {
        return roots.size() == 1 ? roots[0] : nullptr;
    }

    Runtime runtime{datatest::FixtureDir()};
};

TEST_F(SceneFileTest, PopulatesSceneWithFieldsSetBeforeHooks) {
    runtime.Scenes().LoadScene("Scenes/Sample");
    Scene* scene = runtime.Scenes().GetActiveScene();
    ASSERT_NE(scene, nullptr);
    SceneObject* root = Only(scene->RootObjects());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName(), "Root");
    EXPECT_EQ(root->GetTransform()->localPosition, glm::vec3(1, 2, 3));
    // An ASSERT rather than an EXPECT, because the next lines index both children.
    ASSERT_EQ(root->ChildObjects().size(), 2u);
    SceneObject* child = root->ChildObjects()[0];
    SceneObject* hidden = root->ChildObjects()[1];
    EXPECT_EQ(child->GetName(), "Child");
    EXPECT_EQ(child->layer, 5);
    EXPECT_EQ(child->tag, "Player");
    EXPECT_FALSE(hidden->ActiveSelf());

    auto* probe = root->GetComponent<Probe>();
    auto* childProbe = child->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    ASSERT_NE(childProbe, nullptr);
    EXPECT_EQ(probe->count, 3);
    EXPECT_TRUE(probe->flag);
    EXPECT_EQ(probe->text, "hello");
    EXPECT_EQ(probe->mode, datatest::Mode::Run);
    // 0.25 has an exact binary form, so plain equality is enough here.
    EXPECT_EQ(probe->ratio, 0.25f);
    EXPECT_EQ(probe->color, (Color{1.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_EQ(probe->target.Get(), child);
    EXPECT_EQ(probe->targetTransform, child->GetTransform());
    EXPECT_EQ(probe->peer, childProbe);
    EXPECT_EQ(probe->settings.Get(), runtime.GetResources().Load<Settings>("Parameters/DataSettings"));
    EXPECT_EQ(probe->inner.a, 7);
    EXPECT_EQ(probe->inner.list, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(probe->inners.size(), 2u);
    EXPECT_EQ(probe->inners[1].a, 2);
    EXPECT_EQ(probe->inners[1].list, std::vector<int>{5});
    ASSERT_EQ(probe->objects.size(), 3u);
    EXPECT_EQ(probe->objects[0].Get(), root);
    // An empty reference keeps its slot in the array; if it were dropped, the child would move
    // from index 2 to index 1.
    EXPECT_EQ(probe->objects[1].Get(), nullptr);
    EXPECT_EQ(probe->objects[2].Get(), child);
    EXPECT_EQ(probe->switches, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(childProbe->IsEnabled());

    // Hooks ran once everything was set: the root's probe already saw its target.
    EXPECT_EQ(probe->seenCount, 3);
    EXPECT_EQ(probe->seenTarget, child);
    // The disabled probe is created but not enabled; the inactive object gets nothing.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Root.OnCreated", "Root.OnEnabled", "Child.OnCreated"}));
}

TEST_F(SceneFileTest, WrittenSceneReadsBackTheSame) {
    runtime.Scenes().LoadScene("Scenes/Sample");
    SceneObject* root = Only(runtime.Scenes().GetActiveScene()->RootObjects());
    ASSERT_NE(root, nullptr);
    // 0.1f widened to double is about 0.10000000149, which is not equal to 0.1. The value
    // therefore tells a shortened float from one that was merely widened.
    root->GetComponent<Probe>()->ratio = 0.1f;
    nlohmann::json written = SceneFile::Write({root});
    // Floats are written in their shortest form.
    EXPECT_EQ(written["objects"][0]["components"][1]["fields"]["ratio"], 0.1);
    EXPECT_EQ(written["objects"][0]["components"][1]["fields"]["settings"],
              (nlohmann::json{{"asset", "Parameters/DataSettings"}}));

    auto file = std::filesystem::temp_directory_path() / "scene_file_round_trip.scene.json";
    // The stream is a temporary, destroyed at the end of this statement; that flushes and closes
    // the file before Populate opens it.
    std::ofstream(file) << written.dump(2);
    // The copy goes into a scene of its own because the first tree is still needed: its root and
    // its settings are compared with the copy's below.
    Scene* copyScene = runtime.Scenes().CreateScene("Copy");
    ASSERT_TRUE(SceneFile::Populate(*copyScene, file));
    std::filesystem::remove(file);

    SceneObject* copy = Only(copyScene->RootObjects());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, root);
    // JSON equality is deep, so names, fields, references and the order of array entries must all
    // survive the round trip.
    EXPECT_EQ(SceneFile::Write({copy}), written);
    // References point into the copy, the asset is the shared one.
    auto* probe = copy->GetComponent<Probe>();
    EXPECT_EQ(probe->ratio, 0.1f);
    EXPECT_EQ(probe->target.Get(), copy->ChildObjects()[0]);
    EXPECT_EQ(probe->peer, copy->ChildObjects()[0]->GetComponent<Probe>());
    EXPECT_EQ(probe->settings.Get(), root->GetComponent<Probe>()->settings.Get());
}

TEST_F(SceneFileTest, BadDataIsReportedAndTheRestLoads) {
    // The capture has to exist before the load, as the errors are logged during it.
    LogCapture log;
    runtime.Scenes().LoadScene("Scenes/Bad");
    // Fragments of the messages, matched inside the logged text. The first one includes the file
    // and object name, while most of the others start at the component type.
    const char* expected[] = {
        "Bad.scene.json: object 'Root' (DataProbe): field 'count': expected an integer, found string",
        "(DataProbe): field 'flag': expected true or false, found number",
        "(DataProbe): field 'big': expected an integer, found 2.5",
        "(DataProbe): field 'mask': value -1 is out of range",
        "(DataProbe): field 'target': no object or component with id 99",
        "(DataProbe): field 'settings': no asset 'Parameters/Nothing'",
        "(DataProbe): field 'peer': 'Root (Transform)' is not a DataProbe",
        "(DataProbe): field 'color.r': expected a number, found string",
        "(DataProbe): field 'inner.list[1]': expected an integer, found string",
        "(DataProbe): field 'inners': expected an array, found object",
        "object 'Root': unknown component type 'NoSuchType'",
        "object entry 1 is not an object",
        "object 'Fine': parent 77 is not an object of this file",
    };
    // A count of exactly 1 rules out a repeated report as well as a lost one; the streamed
    // fragment shows which message failed.
    for (const char* line : expected) EXPECT_EQ(log.Count(LogType::Error, line), 1) << line;

    std::vector<SceneObject*> roots = runtime.Scenes().GetActiveScene()->RootObjects();
    // The two roots are 'Root' and 'Fine'. The entry that is not an object yields nothing, and
    // 'Fine' becomes a root because its parent 77 cannot be found.
    ASSERT_EQ(roots.size(), 2u);
    auto* probe = roots[0]->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->count, 1);  // default kept
    EXPECT_FALSE(probe->flag);
    EXPECT_EQ(probe->text, "kept");
    EXPECT_EQ(probe->color, Color::white);
    EXPECT_EQ(probe->inner.a, 4);
    // The refused element at index 1 becomes 0 and keeps its place, so the 3 after it stays at
    // index 2.
    EXPECT_EQ(probe->inner.list, (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(roots[1]->GetName(), "Fine");
    // 4 differs from the default of 1, which shows that the fields of an object with a bad parent
    // are still read.
    EXPECT_EQ(roots[1]->GetComponent<Probe>()->count, 4);
}

TEST_F(SceneFileTest, MissingOrMalformedFileFails) {
    struct Case {
        const char* path;
        const char* message;
    } cases[] = {
        {"Scenes/Nope.scene.json", "is missing"},
        {"Scenes/Malformed.scene.json", "is not valid JSON"},
        {"Scenes/WrongLayout.scene.json", "expected {\"objects\": [...]}"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so the count of 1 covers this case's messages alone.
        LogCapture log;
        Scene* scene = runtime.Scenes().CreateScene(c.path);
        // Populate takes the full path with its extension, unlike LoadScene above, which takes a
        // name such as "Scenes/Sample".
        EXPECT_FALSE(SceneFile::Populate(*scene, datatest::FixtureDir() / c.path)) << c.path;
        EXPECT_EQ(log.Count(LogType::Error, c.message), 1) << c.path;
        // A refused file must leave the scene without objects, not half filled.
        EXPECT_TRUE(scene->RootObjects().empty());
    }
}

}  // namespace
