/*
 * Drives the timeline clips that start minigames, chats and gestures, switch objects, show
 * balloons and fly moods, and checks what they do to the director, the events and the scene. A
 * typical test makes a track, fills in its clips, binds it where it acts on an object, and then
 * moves the time with At. The director points at the fixture's timeline, and two listeners note
 * their events in one shared list in the order they arrive. The last test leaves out playback and
 * creates clip behaviours directly on a graph.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../dialogues/BalloonTemplates.h"
#include "GameTestFixture.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "characters/Character.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/PlayableDirector.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/TimelineAsset.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "minigames/core/ResultGame.h"
#include "minigames/gestures/SwipeGesture.h"
#include "stations/Product.h"
#include "stations/Service.h"
#include "stations/ServiceBalloon.h"
#include "stations/StationBalloon.h"
#include "stations/StationParameters.h"
#include "story/cinematics/CinematicCharacter.h"
#include "story/cinematics/Skip.h"
#include "story/dialogues/BalloonManager.h"
#include "story/phone/PhoneRurodozMessenger.h"
#include "story/phone/RurodozChat.h"
#include "story/tracks/GameplayTracks.h"

namespace {

// A timeline of 10 s on the director "CinematicDirector", evaluated by writing its time.
class GameplayTracksTest : public GameTestFixture {
protected:
    // The name given to the director's object matters, since one test compares a warning that
    // contains it word for word.
    void SetUp() override {
        GameTestFixture::SetUp();
        timeline.SetName("Cine");
        timeline.duration = 10.0;
        director = engine::SceneObject::Create("CinematicDirector")->AddComponent<engine::PlayableDirector>();
        director->playableAsset = &timeline;
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        // Both listeners append to the same vector, so one comparison shows which events came, how
        // often and in what order.
        events.overlayDialog.AddListener(
            KTN::Listener::Of([this](bool on) { seen.push_back(on ? "overlay on" : "overlay off"); }));
        events.aboutToOpenMinigame.AddListener(
            KTN::Listener::Of([this](MiniGame*) { seen.push_back("minigame"); }));
    }
    // The listeners capture the fixture, so they are removed before the base teardown starts.
    void TearDown() override {
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        GameTestFixture::TearDown();
    }
    // Starts the director if it is not playing, then writes the time, which evaluates the clips
    // there. A director paused by a clip is started again by the next call, so a check for the
    // paused state has to come before it.
    void At(double time) {
        if (director->state() != engine::PlayState::Playing) director->Play();
        director->SetTime(time);
    }
    // Sets up what popups need: a canvas tagged as the main one and the list stored under the path
    // the popup manager reads. The list is moved into the resources, so its templates must be
    // filled in before this call.
    void PopupList(std::unique_ptr<KTN::PopupList> list) {
        engine::SceneObject* canvas = engine::SceneObject::Create("Interface");
        canvas->tag = "MainCanvas";
        canvas->AddComponent<engine::Canvas>();
        runtime->GetResources().Add(KTN::PopupManager::popupListPath(), std::move(list));
    }

    // Owned by the fixture. The director holds only its address, so the timeline has to stay where
    // it is while the director uses it.
    engine::TimelineAsset timeline;
    engine::PlayableDirector* director = nullptr;
    std::vector<std::string> seen;
};

// Without a preset a minigame clip still holds the cinematic and hides the overlay, but starts nothing,
// once. Its listener goes with the graph: raising the skip panel event after the timeline stopped calls
// no freed behaviour. Given no director, it says so naming its track and the director's object.
TEST_F(GameplayTracksTest, AMinigameClipWithoutPresetHoldsTheCinematicAndStartsNothing) {
    engine::LogCapture log;
    auto* track = timeline.CreateTrack<CineMinigameTrack>("Minigame");
    track->CreateClip<CineMinigameClip>(1.0, 2.0).Asset<CineMinigameClip>()->ShowSkipAfterDialog = false;
    // The clip runs from 1.0 to 3.0, so 0.5 lies before it and 1.5 inside. The clip is thus
    // entered by time moving into it.
    At(0.5);
    At(1.5);
    EXPECT_EQ(director->state(), engine::PlayState::Paused);
    // The list has the overlay event alone. An entry "minigame" would mean that a game was about
    // to open.
    EXPECT_EQ(seen, (std::vector<std::string>{"overlay off"}));
    EXPECT_FALSE(Skip::ShowSkipAfterDialog());
    // Resumed here so that At finds the director playing and only writes the time. 1.8 is still in
    // the same clip, which must not act a second time.
    director->Resume();
    At(1.8);
    EXPECT_EQ(seen.size(), 1u) << "a clip acts once";
    std::vector<std::string> warnings;  // the director's, exactly
    // Only lines that mention _director are kept, so other warnings do not disturb the check.
    // Comparing the whole list also shows that the message came exactly once.
    for (const engine::LogLine& line : log.Lines())
        if (line.type == engine::LogType::Warning && line.message.find("_director") != std::string::npos)
            warnings.push_back(line.message);
    EXPECT_EQ(warnings,
              std::vector<std::string>{"CineMinigameTrack on CinematicDirector: _director not set"});
    // Stopping comes first because it ends the graph and the behaviours in it. Nothing is checked
    // after the event: the test passes if the call returns.
    director->Stop();
    KTN::GameEventSystem::Events().hideSkipDialogPanel.Invoke(false);
}

// A chat clip holds the cinematic and plays the chat's first dialog in the messenger, inside the timeline.
TEST_F(GameplayTracksTest, AChatClipOpensTheMessengerInTheTimeline) {
    auto list = std::make_unique<KTN::PopupList>();
    engine::SceneObject* messengerTemplate = engine::SceneObject::Create("Messenger");
    // Switched off before the component is added, so the template does not come to life as a
    // messenger of its own.
    messengerTemplate->SetActive(false);
    list->PhoneRurodozMessengerPopup = messengerTemplate->AddComponent<ZEVPhone::PhoneRurodozMessenger>();
    PopupList(std::move(list));
    ZEVPhone::RurodozChat chat;
    chat.ChatId = "Intro";
    chat.Dialogs.emplace_back().Messages.push_back(
        {"Hi", "", ZEVPhone::RurodozCorrespondent::RurodozCorrespondentName::Charley});
    auto* track = timeline.CreateTrack<CineRurodozTrack>("Chat");
    track->CreateClip<CineRurodozClip>(1.0, 2.0).Asset<CineRurodozClip>()->RurodozChat = &chat;
    At(1.5);
    EXPECT_EQ(director->state(), engine::PlayState::Paused);
    // Looks in the stack of open popups by type. The assertion after it ends the test on null,
    // since the pointer is read next.
    auto* messenger = KTN::PopupManager::GetFromStack<ZEVPhone::PhoneRurodozMessenger>();
    ASSERT_NE(messenger, nullptr);
    EXPECT_TRUE(messenger->InTimeline);
    EXPECT_EQ(messenger->ChatId(), "Intro");
}

// A simple game starts at the first frame its clip's weight passes 0.9, and not again when scrubbing back.
TEST_F(GameplayTracksTest, ASimpleGameStartsOnceAboveNineTenthsOfItsWeight) {
    // The list stays empty, as the gesture comes from the clip. The helper is called for the
    // canvas and the list resource it sets up.
    auto list = std::make_unique<KTN::PopupList>();
    PopupList(std::move(list));
    engine::SceneObject* gestureTemplate = engine::SceneObject::Create("Swipe");
    gestureTemplate->SetActive(false);
    auto* swipe = gestureTemplate->AddComponent<SwipeGesture>();
    auto* track = timeline.CreateTrack<CineSimpleGameTrack>("Game");
    engine::TimelineClip& clip = track->CreateClip<CineSimpleGameClip>(1.0, 4.0);
    // With one second of easing from 1.0, the weight equals the time since the start: 0.5 at 1.5
    // and 0.95 at 1.95, the first tested time above 0.9.
    clip.easeInDuration = 1.0;
    clip.Asset<CineSimpleGameClip>()->gesture = swipe;
    // The search includes inactive objects and so also finds the template. Only those active in
    // the hierarchy are counted, which leaves the template out.
    auto gestures = [&] {
        size_t open = 0;
        for (SwipeGesture* gesture : runtime->FindObjectsOfType<SwipeGesture>(true))
            open += gesture->GetSceneObject()->ActiveInHierarchy() ? 1 : 0;
        return open;
    };
    At(1.5);
    EXPECT_EQ(gestures(), 0u) << "weight 0.5";
    At(1.95);
    EXPECT_EQ(gestures(), 1u);
    EXPECT_EQ(director->state(), engine::PlayState::Paused);
    // Going back to 1.2 drops the weight to 0.2, and 2.5 raises it to full again. The limit is
    // crossed a second time, yet the count stays at one.
    director->Resume();
    At(1.2);
    At(2.5);
    EXPECT_EQ(gestures(), 1u);
}

// While active, a clip switches the first children by its list (3 entries on 5 children: the first 3);
// after a skip the clips already active switch those off and act no more.
TEST_F(GameplayTracksTest, ChildrenActivationFollowsItsListAndASkipSwitchesThemOff) {
    engine::SceneObject* lamps = engine::SceneObject::Create("Lamps");
    std::vector<engine::SceneObject*> children;
    // The lamps start as on, off, on, off, on, so the even indices are on.
    for (int i = 0; i < 5; ++i) {
        children.push_back(engine::SceneObject::Create("Lamp", lamps->GetTransform()));
        children.back()->SetActive(i % 2 == 0);
    }
    auto* track = timeline.CreateTrack<CineChildrenActivationTrack>("Lamps");
    track->Bind(lamps, director);
    // The list turns the first three lamps around, to off, on, on. Lamps 3 and 4 have no entry and
    // keep their starting state of off and on.
    track->CreateClip<CineChildrenActivationClip>(1.0, 5.0)
        .Asset<CineChildrenActivationClip>()
        ->template_.childrenActivation = {false, true, true};
    At(2.0);
    std::vector<bool> active;
    for (auto* child : children) active.push_back(child->ActiveSelf());
    EXPECT_EQ(active, (std::vector<bool>{false, true, true, false, true}));
    // The clip runs until 6.0, so 3.0 is still inside it. If it went on acting after the skip,
    // lamps 1 and 2 would be on again at the next evaluation.
    KTN::GameEventSystem::Events().cinematicSkipped.Invoke();
    At(3.0);
    active.clear();
    for (auto* child : children) active.push_back(child->ActiveSelf());
    // Lamp 4 is still on because the skip touches only the children that the list covers.
    EXPECT_EQ(active, (std::vector<bool>{false, false, false, false, true}));
}

// A clip (always at full weight: it does not blend) shows one balloon over the character: the station
// kind's (here through the director's reference table), else the service's, else none; past the clip the
// balloon closes.
TEST_F(GameplayTracksTest, AStationBalloonLivesWhileItsClipIsAtFullWeight) {
    BalloonTemplates templates;
    auto* balloons = engine::SceneObject::Create("Balloons")->AddComponent<BalloonManager>();
    balloons->Parameters.stationBalloonTemplate = templates.MakePlain<StationBalloon>("StationTemplate");
    balloons->Parameters.serviceBalloonTemplate = templates.MakePlain<ServiceBalloon>("ServiceTemplate");
    // The resources take ownership, and Add returns a pointer to the base type, hence the cast
    // back. The pointer stays usable here because the resources keep the object.
    auto* desk = static_cast<StationParameters*>(
        runtime->GetResources().Add("Stations/Desk", std::make_unique<StationParameters>()));
    auto* breakfast = static_cast<ProductRequest*>(
        runtime->GetResources().Add("Services/Breakfast", std::make_unique<ProductRequest>()));
    breakfast->products = {
        static_cast<Product*>(runtime->GetResources().Add("Products/Coffee", std::make_unique<Product>()))};
    engine::SceneObject* guest = engine::SceneObject::Create("Guest");
    guest->AddComponent<Character>();
    guest->AddComponent<CinematicCharacter>();
    auto* track = timeline.CreateTrack<CineStationBalloonTrack>("Balloon");
    track->Bind(guest, director);
    // The three clips run from 1 to 3, 4 to 6 and 7 to 9, with gaps so that one balloon can close
    // before the next clip. This one holds only a name, which is looked up in the director's
    // reference table, where the desk is entered under the same name.
    track->CreateClip<CineStationBalloonClip>(1.0, 2.0)
        .Asset<CineStationBalloonClip>()
        ->stationParameters.exposedName = "desk";
    director->SetReferenceValue("desk", desk);
    // This clip has no station and gives its service directly as the default value, without a name
    // in the table.
    track->CreateClip<CineStationBalloonClip>(4.0, 2.0)
        .Asset<CineStationBalloonClip>()
        ->serviceParameters.defaultValue = breakfast;
    track->CreateClip<CineStationBalloonClip>(7.0, 2.0);
    // Lists the open balloons of the template's own type. The search can return the template as
    // well, so it is skipped by address.
    auto shown = [this](auto* balloonTemplate) {
        std::vector<std::remove_pointer_t<decltype(balloonTemplate)>*> open;
        for (auto* balloon : runtime->FindObjectsOfType<std::remove_pointer_t<decltype(balloonTemplate)>>())
            if (balloon != balloonTemplate) open.push_back(balloon);
        return open;
    };
    auto* stationTemplate = balloons->Parameters.stationBalloonTemplate;
    auto* serviceTemplate = balloons->Parameters.serviceBalloonTemplate;

    At(0.5);
    EXPECT_TRUE(shown(stationTemplate).empty()) << "before the clip";
    At(1.5);
    // A second evaluation inside the same clip, to show that a balloon is not added on each one.
    At(2.0);
    ASSERT_EQ(shown(stationTemplate).size(), 1u) << "one balloon while at full weight";
    EXPECT_EQ(shown(stationTemplate)[0]->stationsParams, desk);
    At(3.5);
    // Ten frames of 0.02 s give the balloon 0.2 s to close. Moving the director's time alone does
    // not step the scene's frames.
    runtime->StepFrames(10, 0.02f);
    EXPECT_TRUE(shown(stationTemplate).empty()) << "closed past the clip";

    At(4.5);
    ASSERT_EQ(shown(serviceTemplate).size(), 1u);
    EXPECT_EQ(shown(serviceTemplate)[0]->service, breakfast);
    At(6.5);
    runtime->StepFrames(10, 0.02f);
    EXPECT_TRUE(shown(serviceTemplate).empty());

    At(7.5);
    EXPECT_TRUE(shown(stationTemplate).empty() && shown(serviceTemplate).empty()) << "neither asset";
}

// A mood clip whose source has no station warns once and flies nothing.
TEST_F(GameplayTracksTest, AMoodClipFromAnObjectWithoutStationWarnsOnce) {
    // The object exists, so the clip's lookup by name succeeds and what is missing is only the
    // station on it.
    engine::SceneObject::Create("Counter");
    engine::SceneObject* guest = engine::SceneObject::Create("Guest");
    guest->AddComponent<Character>();
    guest->AddComponent<CinematicCharacter>();
    auto* track = timeline.CreateTrack<CineMoodClipTrack>("Mood");
    track->Bind(guest, director);
    auto* clip = track->CreateClip<CineMoodClip>(1.0, 2.0).Asset<CineMoodClip>();
    clip->sourceStation = "Counter";
    clip->moodClipAction = CineMoodClipBehaviour::eMoodClipAction::getHeartFromStation;
    engine::LogCapture log;
    // Both times lie in the clip, which runs from 1.0 to 3.0, so a warning repeated per evaluation
    // would be counted twice.
    At(1.5);
    At(1.8);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Counterhas no Station component"), 1);
}

// A clip kind made in the test: its fields are described once, and each behaviour it makes takes them all,
// the one added here as well.
struct NotedBehaviour : CharacterTrackBehaviour {
    bool IsTutorial = false;
    std::string note;
};
class NotedClip : public DescribedClip<NotedClip, NotedBehaviour> {
public:
    ENGINE_TYPE(NotedClip, DescribedClip)
    template <class R>
    static void DescribeShared(R& record, engine::FieldVisitor& visitor) {
        // The function takes the record's type as a parameter, so the same description fits the
        // clip and its behaviour. Both need members with these names, and a field must be listed
        // here to be carried over.
        visitor.Field("IsTutorial", record.IsTutorial);
        visitor.Field("note", record.note);
    }
    bool IsTutorial = false;
    std::string note;
};

// The smallest game the test can put into a preset. Only its address is compared, and it is not
// played.
class NotedGame : public ResultGame {
public:
    ENGINE_TYPE(NotedGame, ResultGame)
    int GetMaxMoodGain() const override { return 0; }
};

TEST_F(GameplayTracksTest, AClipsDescribedFieldsReachEveryBehaviourItMakes) {
    // The graph is made by hand on the director, so the clips can create their behaviours without
    // playback.
    engine::PlayableGraph graph(director);
    NotedClip noted;
    noted.IsTutorial = true;
    noted.note = "added in a test";
    // The fields are set before this call, because it creates the behaviour and hands them over.
    // The result is then read through theBehaviour.
    noted.CreateClipBehaviour(graph, nullptr);
    ASSERT_NE(noted.theBehaviour, nullptr);
    EXPECT_TRUE(noted.theBehaviour->IsTutorial);
    EXPECT_EQ(noted.theBehaviour->note, "added in a test");

    NotedGame game;
    CineMinigameClip minigame;
    minigame.MinigamePreset.gameTemplate = &game;
    // The two flags get opposite values, so mixing one up with the other would fail the checks
    // below.
    minigame.ShowSkipAfterDialog = false;
    minigame.IsTutorial = true;
    minigame.CreateClipBehaviour(graph, nullptr);
    ASSERT_NE(minigame.theBehaviour, nullptr);
    EXPECT_EQ(minigame.theBehaviour->MinigamePreset.gameTemplate, &game);
    EXPECT_FALSE(minigame.theBehaviour->ShowSkipAfterDialog);
    EXPECT_TRUE(minigame.theBehaviour->IsTutorial);

    CineMinigameTrack track;
    // The track needs no timeline for this question: the kind of the clip decides the answer.
    EXPECT_TRUE(track.AcceptsClip(minigame));
    EXPECT_FALSE(track.AcceptsClip(CineRurodozClip{})) << "a track takes its own kind of clip only";
}

}  // namespace
