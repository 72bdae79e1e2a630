/*
 * Checks in which order compositions activate and unload scenes, how path lists join and subtract,
 * and what the path and root-object helpers answer. Builders registered for five paths log each
 * activation, and a recorder component in each built scene logs its unload. Run steps the runtime
 * until one load routine ends, after which a test compares these logs with the scenes still
 * loaded. The last test starts its two routines itself, since Run finishes one before it returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "app/data/Composition.h"
#include "app/data/SceneExtensions.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

namespace {

// Writes down the name of its scene when the scene's objects go.
class UnloadRecorder : public engine::Component {
public:
    ENGINE_TYPE(UnloadRecorder, engine::Component)
    void OnDestroyed() override { log->push_back(sceneName); }
    // OnDestroyed writes through this pointer unchecked, so it must be set before the object goes,
    // and the vector must outlive the component.
    std::vector<std::string>* log = nullptr;
    std::string sceneName;
};

// Scenes made in code by path: each activation is written down, and each scene holds an object that
// writes down the scene's unload.
class Compositions : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        engine::TypeRegistry::Global().Register<UnloadRecorder>();
        for (const char* path : {"Scenes/A", "Scenes/B", "Scenes/C", "Scenes/X", "Scenes/Y"})
            runtime->Scenes().RegisterBuilder(path, [this, path](engine::Scene& scene) {
                // The name is the last part of the path: "Scenes/A" is logged as "A".
                activated.push_back(scene.name);
                auto* recorder =
                    engine::SceneObject::Create(std::string("In") + path)->AddComponent<UnloadRecorder>();
                recorder->log = &unloaded;
                recorder->sceneName = scene.name;
            });
    }
    void Run(engine::Routine routine) {
        auto* holder = engine::SceneObject::Create("Runner");
        // The load being run unloads the scenes it finds, so the object that carries its routine
        // has to survive that or the routine would stop halfway.
        holder->KeepAcrossLoads();
        bool done = false;
        auto* runner = holder->AddComponent<UnloadRecorder>();
        // Sends the runner's own line to a list no test compares, so that `unloaded` holds scene
        // names only.
        runner->log = &unused;
        // The routine and the flag are passed as parameters because a coroutine keeps its
        // parameters in its own frame. Captures would stay in the temporary closure, which is gone
        // when the next frame resumes the body.
        runner->StartRoutine([](engine::Routine inner, bool& finished) -> engine::Routine {
            co_await std::move(inner);
            finished = true;
        }(std::move(routine), done));
        // A load that never ends stops after 100 frames and fails the check below instead of
        // hanging.
        for (int i = 0; i < 100 && !done; ++i) runtime->Step(0.1f);
        // A failed ASSERT leaves only Run; the calling test goes on with its own checks.
        ASSERT_TRUE(done);
    }
    std::vector<std::string> LoadedScenes() const {
        std::vector<std::string> names;
        for (int i = 0; i < runtime->Scenes().SceneCount(); ++i)
            names.push_back(runtime->Scenes().GetSceneAt(i)->name);
        return names;
    }
    static Composition Of(std::vector<std::string> paths) {
        Composition composition;
        for (auto& path : paths) composition.scenePaths.push_back(ScenePath{path});
        return composition;
    }
    std::vector<std::string> activated, unloaded, unused;
};

}  // namespace

TEST_F(Compositions, ScenesActivateInListOrderWhateverOrderTheirLoadsEndIn) {
    // The loads end in the order C, B, A (1, 3 and 6 frames), the reverse of the list, so
    // activation in order of completion would fail here.
    runtime->Scenes().SetLoadFrames("Scenes/A", 6);
    runtime->Scenes().SetLoadFrames("Scenes/B", 3);
    runtime->Scenes().SetLoadFrames("Scenes/C", 1);
    Composition scenes = Of({"Scenes/A", "Scenes/B", "Scenes/C"});
    Run(scenes.Load("L"));
    EXPECT_EQ(activated, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"L1", "A", "B", "C"}));
}

TEST_F(Compositions, ALoadUnloadsFromTheLastSceneDownAndNamesItsHolderAfterTheLoadCount) {
    runtime->Scenes().LoadScene("Scenes/X", engine::LoadSceneMode::Additive);
    runtime->Scenes().LoadScene("Scenes/Y", engine::LoadSceneMode::Additive);
    Composition empty;
    // An empty composition still makes its holder scene, so one scene remains. Its name is "L1"
    // followed by the load count 1, which reads "L11"; the next load gives "L12".
    Run(empty.Load("L1"));
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Y", "X"}));
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"L11"}));
    Run(empty.Load("L1"));
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"L12"})) << "the first holder went with the others";
    EXPECT_EQ(Composition::loadCount(), 2);
}

TEST_F(Compositions, JoiningKeepsDuplicatesAndSubtractingRemovesEveryOccurrence) {
    // Subtracting a single A takes out both, leaving one scene. The join counts 2 + 2 = 4 and
    // lists B twice.
    EXPECT_EQ((Of({"A", "B", "A"}) - Of({"A"})).ToString(), "Composition 1 scenes = {B}");
    EXPECT_EQ((Of({"A", "B"}) + Of({"B", "C"})).ToString(), "Composition 4 scenes = {A, B, B, C}");
    EXPECT_EQ(Composition().Count(), 0);
    EXPECT_TRUE(Composition().IsEmpty());
}

TEST_F(Compositions, LoadAdditionalLeavesLoadedScenesAndIsSceneLoadedNeedsAPath) {
    runtime->Scenes().LoadScene("Scenes/A", engine::LoadSceneMode::Additive);
    // The direct load above has logged "A" already; clearing leaves only what LoadAdditional
    // activates.
    activated.clear();
    Composition scenes = Of({"Scenes/A", "Scenes/B"});
    Run(scenes.LoadAdditional());
    EXPECT_EQ(activated, std::vector<std::string>{"B"});
    const ScenePath empty{""}, loaded{"Scenes/B"}, absent{"Scenes/C"};
    EXPECT_FALSE(ScenePath::IsSceneLoaded(&empty));
    EXPECT_FALSE(ScenePath::IsSceneLoaded(nullptr));
    EXPECT_TRUE(ScenePath::IsSceneLoaded(&loaded));
    EXPECT_FALSE(ScenePath::IsSceneLoaded(&absent));
}

TEST_F(Compositions, RootObjectsOfASceneThatIsNotLoadedAreWarnedAbout) {
    engine::Scene* scene = runtime->Scenes().CreateScene("Gone");
    engine::SceneObject* root = engine::SceneObject::Create("Root");
    root->SetScene(scene);
    // Set by hand while the scene and its root still exist, so the helper meets an unloaded scene
    // that has an object to switch.
    scene->isLoaded = false;
    engine::LogCapture capture;
    KTN::SceneExtensions::SetRootObjectsActivation(scene, false);
    EXPECT_EQ(capture.Count(engine::LogType::Warning,
                            "You are trying to deactivate RootObjects of a scene that is not loaded (Gone)"),
              1);
    EXPECT_FALSE(root->ActiveSelf()) << "and goes on";
}

// Two loads at once (a start asked while another loads): each unloads what was loaded when it began, and a
// scene the other load has unloaded meanwhile is passed over, never read after it is gone.
TEST_F(Compositions, TwoLoadsAtOnceEachPassOverScenesTheOtherUnloaded) {
    runtime->Scenes().LoadScene("Scenes/X", engine::LoadSceneMode::Additive);
    runtime->Scenes().LoadScene("Scenes/Y", engine::LoadSceneMode::Additive);
    const Composition first = Of({"Scenes/A"}), second = Of({"Scenes/B"});
    auto* holder = engine::SceneObject::Create("Runner");
    holder->KeepAcrossLoads();
    auto* runner = holder->AddComponent<UnloadRecorder>();
    runner->log = &unused;
    // Both routines are started before the first Step, so their loads overlap; Run would have
    // ended the first before starting the second.
    const engine::RoutineHandle one = runner->StartRoutine(first.Load("First"));
    const engine::RoutineHandle two = runner->StartRoutine(second.Load("Second"));
    for (int i = 0; i < 100 && (one.IsRunning() || two.IsRunning()); ++i) runtime->Step(0.1f);
    EXPECT_FALSE(one.IsRunning());
    EXPECT_FALSE(two.IsRunning());
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Y", "X"})) << "each scene unloaded once";
    // X and Y come from the two direct loads at the top, whose activations are logged as well.
    EXPECT_EQ(activated, (std::vector<std::string>{"X", "Y", "A", "B"}));
}
