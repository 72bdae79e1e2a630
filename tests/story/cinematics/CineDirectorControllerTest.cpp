/*
 * Drives CineDirectorController through a level's story: intro, tutorial, outro and timelines
 * started from gameplay. Tests raise the global request, continue and skip events or start the
 * controller's routine themselves, step frames, then compare the recorded event names with the
 * expected order. The holder supplies the timelines, the engine director plays them, and the
 * controller turns their progress into story events, the time scale and the static CinePlaying
 * flag. Optional parts, such as a tutorial, have to be set in the holder before the request.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "engine/Log.h"
#include "engine/PlayableDirector.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/TimelineAsset.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "level/LevelComposition.h"
#include "level/LevelScheduler.h"
#include "stations/CheckoutStation.h"
#include "story/cinematics/CineDirectorController.h"
#include "story/cinematics/CinematicsHolder.h"
#include "story/cinematics/InGameCinematicSceneLoader.h"
#include "story/cinematics/PausableWaitCinematic.h"
#include "story/cinematics/Skip.h"

namespace {

// One sixteenth of a second is exact in binary, so sums of frames carry no rounding: 16 frames
// make exactly 1 s.
constexpr float kFrame = 0.0625f;

// A level's cinematics: "CinematicDirector" with its engine director, a holder, an intro of 1 s and a
// tutorial timeline of 0.5 s; every story event the director raises is written down in order.
class CineDirectorTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        intro.SetName("Intro");
        intro.duration = 1.0;
        tutorial.SetName("Tutorial");
        tutorial.duration = 0.5;
        engine::SceneObject* object = engine::SceneObject::Create("CinematicDirector");
        director = object->AddComponent<engine::PlayableDirector>();
        controller = object->AddComponent<CineDirectorController>();
        holder = engine::SceneObject::Create("Cinematics")->AddComponent<CinematicsHolder>();
        holder->IntroAsset = &intro;
        // Called before Record, so events raised in here are not written down.
        controller->OnLevelReady(&composition);
        Record();
    }
    void Record() {
        KTN::EventHolder& e = KTN::GameEventSystem::Events();
        auto context = KTN::GameEventSystem::Context(this);
        // Makes a listener for an event without arguments; events that carry a value need a lambda
        // with a matching parameter and are written out below.
        auto note = [this](const char* name) {
            return KTN::Listener::Of([this, name] { events.push_back(name); });
        };
        e.introStarted.AddListener(KTN::Listener::Of([this](bool inGame) {
            // The flag is kept in the text because it tells a timeline started from gameplay
            // (true) from a level's intro (false).
            events.push_back(inGame ? "introStarted(true)" : "introStarted(false)");
        }));
        e.outroStarted.AddListener(KTN::Listener::Of([this](bool) { events.push_back("outroStarted"); }));
        e.requestCloseLoadingScreen.AddListener(note("requestCloseLoadingScreen"));
        e.requestOpenLoadingScreen.AddListener(note("requestOpenLoadingScreen"));
        e.destroyTimelineProps.AddListener(note("destroyTimelineProps"));
        e.introFinished.AddListener(note("introFinished"));
        e.outroFinished.AddListener(note("outroFinished"));
        e.inGameCinematicFinished.AddListener(note("inGameCinematicFinished"));
        e.tutorialStarted.AddListener(note("tutorialStarted"));
        e.tutorialAfterTimelineStarted.AddListener(note("tutorialAfterTimelineStarted"));
        e.tutorialFinished.AddListener(note("tutorialFinished"));
        e.tutorialSkipped.AddListener(note("tutorialSkipped"));
        e.tutorialFinishedForBalancing.AddListener(
            KTN::Listener::Of([this](LevelBalancing*) { events.push_back("tutorialFinishedForBalancing"); }));
        e.locationLayoutModified.AddListener(note("locationLayoutModified"));
        // The fixed word "chat" is written down, whatever string comes with the event.
        e.OnRurodozChatUnlocked.AddListener(
            KTN::Listener::Of([this](std::string) { events.push_back("chat"); }));
    }
    void TearDown() override {
        // The listeners capture this, so they are removed before the base fixture is taken down.
        // The key is the one Record passed to Context.
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        GameTestFixture::TearDown();
    }
    void Frames(int count) { runtime->StepFrames(count, kFrame); }
    // The events without the layout's, which every play raises.
    std::vector<std::string> Story() const {
        std::vector<std::string> story;
        for (const std::string& name : events)
            if (name != "locationLayoutModified") story.push_back(name);
        return story;
    }

    engine::TimelineAsset intro;
    engine::TimelineAsset tutorial;
    LevelComposition composition;
    engine::PlayableDirector* director = nullptr;
    CineDirectorController* controller = nullptr;
    CinematicsHolder* holder = nullptr;
    std::vector<std::string> events;
};

TEST_F(CineDirectorTest, AnIntroHoldsTimeDuringSetUpThenReportsItsStartAndEnd) {
    // Set-up begins inside Invoke: time stands still and CinePlaying is true before a frame has
    // run.
    KTN::GameEventSystem::Events().cinematicRequested.Invoke();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(CineDirectorController::CinePlaying());
    Frames(3);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Story(), (std::vector<std::string>{"introStarted(false)", "requestCloseLoadingScreen"}));
    // Twenty frames are 1.25 s, more than the 1 s intro.
    Frames(20);
    EXPECT_EQ(Story(), (std::vector<std::string>{"introStarted(false)", "requestCloseLoadingScreen",
                                                 "destroyTimelineProps", "introFinished"}));
    EXPECT_FALSE(CineDirectorController::CinePlaying());
    // Paused is also the state of a director whose timeline is over.
    EXPECT_EQ(director->state(), engine::PlayState::Paused);
}

TEST_F(CineDirectorTest, TheLastFifthOfASecondReleasesTheCameraWithoutATutorial) {
    KTN::GameEventSystem::Events().cinematicRequested.Invoke();
    std::vector<double> released;
    // 24 frames are 1.5 s, enough for the set-up and the whole intro.
    for (int i = 0; i < 24; ++i) {
        Frames(1);
        // Playing is asked for as well, so frames of the set-up or after the end do not count.
        if (CineDirectorController::disableCameraControll() &&
            director->state() == engine::PlayState::Playing)
            released.push_back(director->time);
    }
    ASSERT_FALSE(released.empty());
    EXPECT_GE(released.front(), 0.8) << "not before the last 0.2 s";
    // A window of 0.2 s holds 0.2 / 0.0625 = 3.2 frames, so two are found even if one falls on its
    // edge.
    EXPECT_GE(released.size(), 2u) << "each frame of the last 0.2 s";
}

TEST_F(CineDirectorTest, ATutorialTimelineFollowsTheIntroAndTheEndComesAfterIt) {
    engine::SceneObject::Create("Scheduler")->AddComponent<LevelScheduler>();
    // Setting this asset is what makes a tutorial follow; the events for the intro's end then wait
    // until the tutorial is over.
    holder->TutorialAfterStoryAsset = &tutorial;
    KTN::GameEventSystem::Events().cinematicRequested.Invoke();
    // After 16 frames, 1 s in all, the same director already holds the tutorial, and introFinished
    // has not been raised.
    Frames(16);
    EXPECT_EQ(Story(), (std::vector<std::string>{"introStarted(false)", "requestCloseLoadingScreen",
                                                 "tutorialStarted", "tutorialAfterTimelineStarted"}));
    EXPECT_EQ(director->playableAsset.Get(), &tutorial);
    // 12 frames are 0.75 s, past the 0.5 s tutorial. The intro's end is reported first, then the
    // tutorial's.
    Frames(12);
    EXPECT_EQ(Story(), (std::vector<std::string>{"introStarted(false)", "requestCloseLoadingScreen",
                                                 "tutorialStarted", "tutorialAfterTimelineStarted",
                                                 "destroyTimelineProps", "introFinished", "tutorialFinished",
                                                 "tutorialFinishedForBalancing"}));
}

TEST_F(CineDirectorTest, SkippingATutorialIntroWithoutTutorialTimelineReportsTheSkip) {
    engine::SceneObject::Create("Scheduler")->AddComponent<LevelScheduler>();
    // Marks the intro itself as the tutorial; with TutorialAfterStoryAsset left unset, no second
    // timeline follows.
    holder->introTutorial = true;
    KTN::GameEventSystem::Events().cinematicRequested.Invoke();
    Frames(4);
    KTN::GameEventSystem::Events().cinematicSkipped.Invoke();
    Frames(4);
    const std::vector<std::string> story = Story();
    // Ends the test here if the list is too short, since story.end() - 3 would then point before
    // its start.
    ASSERT_GE(story.size(), 3u);
    // Only the tail is compared. A skip raises tutorialSkipped where a full play raises
    // tutorialFinished.
    EXPECT_EQ(std::vector<std::string>(story.end() - 3, story.end()),
              (std::vector<std::string>{"introFinished", "tutorialSkipped", "tutorialFinishedForBalancing"}));
}

TEST_F(CineDirectorTest, WithoutHolderOrTimelineOnlyTheLoadingScreenClosesAndAnOutroEndsAtOnce) {
    // Immediate destruction takes the holder away before the request looks for it; the holder
    // member must not be used after this line.
    engine::DestroyImmediate(holder->GetSceneObject());
    KTN::GameEventSystem::Events().cinematicRequested.Invoke();
    KTN::GameEventSystem::Events().endOfShiftContinuePressed.Invoke();
    Frames(2);
    // There is no outroStarted here: without a timeline the controller goes straight to
    // outroFinished, so the end of the level does not hang.
    EXPECT_EQ(Story(), (std::vector<std::string>{"requestCloseLoadingScreen", "outroFinished"}));
}

// The skip panel stops the director before it asks for the skip, as the end of a timeline stops it; the
// outro's end is reported once either way, and the play lets go of gameplay.
TEST_F(CineDirectorTest, AnOutroReportsItsEndOnceWhetherPlayedToItsEndOrSkipped) {
    engine::TimelineAsset outro;
    outro.SetName("Outro");
    outro.duration = 2.0;
    holder->OutroAsset = &outro;
    Skip* panel = engine::SceneObject::Create("Skip")->AddComponent<Skip>();
    // Both rounds use the same controller and director, so the second also shows that an outro can
    // be started again after one has been played.
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "played to its end");
        events.clear();
        KTN::GameEventSystem::Events().endOfShiftContinuePressed.Invoke();
        Frames(4);
        // The skip has to meet a running timeline, so the test stops here if four frames were not
        // enough to start it.
        ASSERT_EQ(director->state(), engine::PlayState::Playing);
        if (skip) panel->OnSkipCutsceneButtonPressed();
        // 48 frames are 3 s, past the outro's 2 s. In the skipped round they leave time for a
        // second report from the timeline's own end to show up.
        Frames(48);
        EXPECT_EQ(std::count(events.begin(), events.end(), "outroFinished"), 1);
        EXPECT_FALSE(CineDirectorController::CinePlaying());
        EXPECT_EQ(director->state(), engine::PlayState::Paused);
    }
}

TEST_F(CineDirectorTest, KindNoneAndTheHoldersChoiceSayWhatIsWrong) {
    engine::LogCapture log;
    EXPECT_EQ(holder->GetTimelineAssetFor(eCinematicToPlay::none), nullptr);
    EXPECT_EQ(holder->GetAnimaticPath(eCinematicToPlay::none), "");
    // One warning for the two calls above taken together; both return an empty result instead of
    // throwing.
    EXPECT_EQ(log.Count(engine::LogType::Warning,
                        "Trying to load a cinematic that is neither an intro nor an outro"),
              1);
    // A value outside the enum throws, whereas none is a known kind and only logs.
    EXPECT_THROW(holder->GetTimelineAssetFor(static_cast<eCinematicToPlay>(7)), std::out_of_range);

    controller->cinematicToPlay = eCinematicToPlay::none;
    // No frame is stepped afterwards, so the routine has to reach its error within StartRoutine.
    // It still asks for the loading screen to close, or the game would stay behind it.
    controller->StartRoutine(controller->SetupAndPlay());
    EXPECT_EQ(log.Count(engine::LogType::Error, "Playing no cinematic, whut?"), 1);
    EXPECT_FALSE(CineDirectorController::CinePlaying()) << "nothing plays, nothing is held";
    EXPECT_EQ(Story(), (std::vector<std::string>{"requestCloseLoadingScreen"}));
}

TEST_F(CineDirectorTest, AnInGameTimelineNeitherClosesTheLoadingScreenNorEndsTheIntro) {
    // inGameCine marks such a play and is cleared at its end. The 16 frames are 1 s, twice the
    // length of this timeline.
    controller->SetupForPlayFromGamePlay(&tutorial);
    Frames(16);
    EXPECT_EQ(Story(), (std::vector<std::string>{"introStarted(true)", "destroyTimelineProps",
                                                 "inGameCinematicFinished"}));
    EXPECT_FALSE(controller->inGameCine);
}

TEST_F(CineDirectorTest, APhoneUnlockForTheOutroIsSilentDuringTheIntroAndTheTutorial) {
    holder->phoneAppNextUnlock = true;
    // The unlock belongs to the outro, so neither the intro nor the tutorial may raise it.
    holder->cineType = eCinematicToPlay::outro;
    holder->RurodozChatId = "chat";
    holder->TutorialAfterStoryAsset = &tutorial;
    KTN::GameEventSystem::Events().cinematicRequested.Invoke();
    // 30 frames are 1.875 s, more than the intro and the tutorial together (1.5 s).
    Frames(30);
    EXPECT_EQ(std::count(events.begin(), events.end(), "chat"), 0);
    holder->cineType = eCinematicToPlay::intro;
    // The tutorial was the last to play, so the intro is put back on the director before the check
    // is called by hand.
    director->playableAsset = &intro;
    controller->CheckPhoneAppUpdateCall(holder, eCinematicToPlay::intro);
    EXPECT_EQ(std::count(events.begin(), events.end(), "chat"), 1);
}

TEST_F(CineDirectorTest, TracksNamedLikeOneObjectBindToItAndAMissingOneStillPlays) {
    engine::SceneObject* hero = engine::SceneObject::Create("Hero");
    // The name of the parent group picks the object, not the track's own name. Two groups called
    // "Hero" lead to one object and to one entry in trackBindings, which goes by name.
    auto* first =
        intro.CreateTrack<engine::ActivationTrack>("A", intro.CreateTrack<engine::GroupTrack>("Hero"));
    auto* second =
        intro.CreateTrack<engine::ActivationTrack>("B", intro.CreateTrack<engine::GroupTrack>("Hero"));
    // No object is called "X": that costs one error line but does not stop the play.
    intro.CreateTrack<engine::ActivationTrack>("C", intro.CreateTrack<engine::GroupTrack>("X"));
    engine::LogCapture log;
    KTN::GameEventSystem::Events().cinematicRequested.Invoke();
    Frames(2);
    EXPECT_EQ(director->GetGenericBinding(first), hero);
    EXPECT_EQ(director->GetGenericBinding(second), hero);
    EXPECT_EQ(controller->trackBindings.size(), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Director controller couldn't find an object named 'X'"), 1);
    EXPECT_EQ(director->state(), engine::PlayState::Playing);
}

// Two side scenes whose "LD" root holds "Mice", "Objectives" and a checkout.
class CineDirectorScenes : public CineDirectorTest {
protected:
    // The files are written before SetUp runs. Objects 4 and 6 name object 1 as their parent, so
    // "Side_LD" is the single root and carries the checkout itself.
    CineDirectorScenes() {
        for (const char* name : {"SideA", "SideB", "SideC"})
            WriteContent(
                std::string("Scenes/") + name + ".scene.json",
                R"({"objects": [{"id": 1, "name": "Side_LD", "components": [{"id": 2, "type": "Transform"},
                   {"id": 3, "type": "CheckoutStation"}]},
                  {"id": 4, "name": "Mice", "parent": 1, "components": [{"id": 5, "type": "Transform"}]},
                  {"id": 6, "name": "Objectives", "parent": 1, "components": [{"id": 7, "type": "Transform"}]}]})");
    }
};

TEST_F(CineDirectorScenes, AnOutroLaysSideScenesOutAndAnUnloadedOneTakesNoSlot) {
    engine::SceneManager& scenes = runtime->Scenes();
    scenes.SetBuildList({"Scenes/SideA", "Scenes/SideB", "Scenes/SideC"});
    scenes.LoadScene("Scenes/SideA", engine::LoadSceneMode::Additive);
    scenes.LoadScene("Scenes/SideC", engine::LoadSceneMode::Additive);
    engine::Scene* a = scenes.GetSceneByPath("Scenes/SideA");
    engine::Scene* c = scenes.GetSceneByPath("Scenes/SideC");
    // Two checkouts outside the side scenes make two candidates for position (0,0,0), which brings
    // the warning counted below.
    engine::SceneObject::Create("MainCheckout")->AddComponent<CheckoutStation>();
    engine::SceneObject::Create("OtherCheckout")->AddComponent<CheckoutStation>();
    // "Scenes/Missing" is not loaded. Slots lie 50 apart and are counted over loaded scenes, so
    // SideA stands at x = 50 and SideC at 100, not at 150.
    composition.outro.levels.scenePaths = {{"Scenes/SideA"}, {"Scenes/Missing"}, {"Scenes/SideC"}};
    // The tutorial timeline serves as the outro; what matters here is the layout made during
    // set-up.
    holder->OutroAsset = &tutorial;
    controller->cinematicToPlay = eCinematicToPlay::outro;
    engine::LogCapture log;
    ASSERT_TRUE(controller->OnCinematicCompositionChanged(false));
    controller->StartRoutine(controller->SetupAndPlay());
    // Raised within StartRoutine, before a frame is stepped.
    EXPECT_EQ(Story(), (std::vector<std::string>{"requestOpenLoadingScreen"}));
    Frames(4);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(a->RootObjects().front()->GetTransform()->GetPosition().x, 50.0f);
    EXPECT_EQ(c->RootObjects().front()->GetTransform()->GetPosition().x, 100.0f);
    // The side location is stripped as well as moved: its root no longer has the "Mice" child.
    EXPECT_EQ(a->RootObjects().front()->GetTransform()->Find("Mice"), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Warning,
                        "There is more than one location to be moved at position (0,0,0)"),
              1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "locationLayoutModified"), 1);
}

TEST(PausableWaitCinematicTest, APassedWaitHoldsWhileTheLoaderPauses) {
    // There is no fixture here, so the runtime has to be created before the scene objects that
    // live in it.
    engine::Runtime runtime;
    auto* loader = engine::SceneObject::Create("Loader")->AddComponent<InGameCinematicSceneLoader>();
    PausableWaitCinematic wait;
    // A wait of 0 is over at once, so the loader's Pause flag alone decides the results below. The
    // wait is not handed the loader and finds it by itself.
    wait.Set(0);
    EXPECT_FALSE(wait.KeepWaiting());
    loader->Pause = true;
    EXPECT_TRUE(wait.KeepWaiting());
    loader->Pause = false;
    EXPECT_FALSE(wait.KeepWaiting());
}

}  // namespace
