/*
 * Runs a cinematic on top of a level that is already loaded: InGameCinematicSceneLoader opens the
 * extra scene, the kept director plays its intro, and the loader closes the scene again.
 * StartCinematic is a routine, so tests start it and step until the state or event they wait for
 * turns up. The said list holds the order of the events with their flag values. Pause is true
 * while the loader is at work and must be false afterwards. The last test starts a timeline
 * through StoryTellingStarter, which leaves the loader idle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../level/LevelTestFixture.h"
#include "engine/Log.h"
#include "engine/PlayableDirector.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/TimelineAsset.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "story/cinematics/CineDirectorController.h"
#include "story/cinematics/CinematicsHolder.h"
#include "story/cinematics/InGameCinematicSceneLoader.h"

namespace {

// The test manifest's Lobby_1 as an in-level cinematic: its extra scene holds an additive holder with a
// 1 s intro; the running level owns the location's common scene; the level's director and the loader are
// kept across loads. The story events are logged with their values.
class InGameCinematicSceneLoaderTest : public LevelFixture {
protected:
    void SetUp() override {
        intro.SetName("Lobby_1_Intro");
        intro.duration = 1.0;
        // The holder is created by the scene's content function, so it is there once Lobby_1 has
        // been loaded and not before.
        sceneContent["Scenes/Lobby_1"] = [this](engine::Scene&) {
            auto* holder = engine::SceneObject::Create("Cinematics")->AddComponent<CinematicsHolder>();
            holder->IntroAsset = &intro;
            holder->IsAdditive = true;
        };
        LevelFixture::SetUp();
        engine::SceneObject* directorObject = engine::SceneObject::Create("CinematicDirector");
        directorObject->AddComponent<engine::PlayableDirector>();
        directorObject->AddComponent<CineDirectorController>();
        directorObject->KeepAcrossLoads();
        loader = engine::SceneObject::Create("Loader")->AddComponent<InGameCinematicSceneLoader>();
        // Loaded before the loader starts, so this scene belongs to the running level and must
        // survive the loader's unloading.
        runtime->Scenes().LoadScene("Scenes/LobbyCommon", engine::LoadSceneMode::Additive);
        runtime->Step(0.1f);
        KTN::EventHolder& events = Events();
        // The address of said is the owner key; TearDown passes the same one to remove these
        // listeners.
        auto context = KTN::GameEventSystem::Context(&said);
        // Adds the value to the name, so an entry reads "freeze(true)"; Told compares whole
        // entries and needs that full text.
        auto flag = [this](const char* name) {
            return KTN::Listener::Of([this, name](bool value) {
                said.push_back(name + std::string(value ? "(true)" : "(false)"));
            });
        };
        auto plain = [this](const char* name) {
            return KTN::Listener::Of([this, name] { said.push_back(name); });
        };
        events.startUiFade.AddListener(plain("startUiFade"));
        events.freezeSceneOnOverlayDialog.AddListener(flag("freeze"));
        events.cinematicPause.AddListener(flag("cinematicPause"));
        events.enableSceneObjects.AddListener(
            KTN::Listener::Of([this](LevelBalancing*) { said.push_back("enableSceneObjects"); }));
        events.introStarted.AddListener(flag("introStarted"));
        events.introFinished.AddListener(plain("introFinished"));
        events.tellStoryFinished.AddListener(plain("tellStoryFinished"));
    }
    void TearDown() override {
        KTN::GameEventSystem::UnregisterFromAllEvents(&said);
        LevelFixture::TearDown();
    }
    bool Loaded(const char* path) const {
        const engine::Scene* scene = runtime->Scenes().GetSceneByPath(path);
        // A scene can be known to the manager before it has finished loading, so both are asked.
        return scene != nullptr && scene->isLoaded;
    }
    bool Told(const std::string& name) const {
        return std::find(said.begin(), said.end(), name) != said.end();
    }

    engine::TimelineAsset intro;
    InGameCinematicSceneLoader* loader = nullptr;
    std::vector<std::string> said;
};

TEST_F(InGameCinematicSceneLoaderTest, PlaysTheIntroOverTheLevelAndUnloadsOnlyWhatItLoaded) {
    loader->StartRoutine(loader->StartCinematic(Level(0)));
    EXPECT_TRUE(loader->Pause);
    ASSERT_TRUE(StepUntil([this] { return loader->IsAdditiveSceneOpened(); }));
    ASSERT_TRUE(StepUntil([this] { return Loaded("Scenes/Lobby_1"); }));
    // Both conditions are needed: tellStoryFinished is written down before cinematicPause(false),
    // so waiting for it alone could stop too early.
    ASSERT_TRUE(StepUntil([this] { return Told("tellStoryFinished") && !loader->IsAdditiveSceneOpened(); }));
    // The freeze starts before the pause and also ends before it: freeze(false) comes ahead of
    // tellStoryFinished, and cinematicPause(false) is last.
    EXPECT_EQ(said,
              (std::vector<std::string>{"startUiFade", "freeze(true)", "cinematicPause(true)",
                                        "enableSceneObjects", "introStarted(false)", "introFinished",
                                        "freeze(false)", "tellStoryFinished", "cinematicPause(false)"}));
    EXPECT_FALSE(loader->Pause);
    EXPECT_TRUE(Loaded("Scenes/LobbyCommon")) << "the running level's own scene stays";
    EXPECT_FALSE(Loaded("Scenes/Lobby_1"));
    EXPECT_TRUE(loader->loadedScenes.empty());
}

TEST_F(InGameCinematicSceneLoaderTest, ALevelWithoutAnIntroIsAnErrorLineAndCloses) {
    engine::LogCapture log;
    // SetUp gives an intro to Lobby_1, while this is Lobby_2. The routine must still run to its
    // end after the error, or the level would stay paused.
    loader->StartRoutine(loader->StartCinematic(Level(1)));
    ASSERT_TRUE(StepUntil([this] { return Told("tellStoryFinished"); }));
    EXPECT_EQ(log.Count(engine::LogType::Error, "The in-level cinematic of Lobby_2 has no intro timeline"),
              1);
    EXPECT_FALSE(loader->Pause);
    EXPECT_FALSE(Told("introStarted(false)"));
}

}  // namespace

namespace {

TEST_F(InGameCinematicSceneLoaderTest, AStarterWithATimelinePlaysOnlyTheTimeline) {
    engine::TimelineAsset story;
    story.SetName("Story");
    story.duration = 1.0;
    engine::SceneObject* object = engine::SceneObject::Create("Starter");
    // Inactive while its fields are filled, so the starter has both of them when it is switched
    // on.
    object->SetActive(false);
    auto* starter = object->AddComponent<StoryTellingStarter>();
    starter->InGameTimeline = &story;
    // A timeline and a scene are both given, and the timeline wins: the loader stays unpaused and
    // no fade is raised.
    starter->InGameCinematicScene = Level(0);
    object->SetActive(true);
    // A step of 0.1 s is well within the 1 s timeline, so inGameCine is still true when it is
    // read.
    runtime->Step(0.1f);
    EXPECT_TRUE(CineDirectorController::Instance()->inGameCine);
    EXPECT_FALSE(loader->Pause);
    EXPECT_FALSE(Told("startUiFade"));
}

}  // namespace
