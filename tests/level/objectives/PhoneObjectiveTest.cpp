/*
 * Steps phone objectives through a simulated shift and checks when they ring, how they take a tap,
 * what ends a step and how far the gauge fills. A phone test sets the level's settings, makes the
 * phone, starts the shift and then steps frames until a ring or a level time. Answer plays the tap
 * and the hero's work, and the test itself raises the event that a finished chat or mini game
 * would raise. Counters fed by event listeners tell accepted taps, mistakes and likes apart. The
 * second fixture loads a scene with bad data instead and steps the runtime directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ObjectiveFixture.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "characters/AnchorPoint.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "level/PhoneObjective.h"
#include "level/objectives/CountingObjectiveSettings.h"
#include "level/objectives/DerezivaObjective.h"
#include "level/objectives/EntertainPetObjective.h"
#include "level/objectives/ObjectiveBallon.h"
#include "level/objectives/PhoneCallObjective.h"
#include "minigames/core/MiniGame.h"
#include "story/phone/PhoneRurodozMessenger.h"
#include "story/phone/RurodozChat.h"

namespace {

using Rings = std::vector<std::pair<int, int>>;

// A phone objective of the level's chat of three dialogues (each with its own other party, which tells
// them apart), a chat popup in the popup list and a gauge. The hero's work is played by starting the
// objective's Work on the scheduler's object, as the hero's work state does.
class PhoneObjectiveTest : public ObjectiveFixture {
protected:
    void SetUp() override {
        ObjectiveFixture::SetUp();
        chat.ChatId = "Boss";
        // Each dialogue points at its own element of parties, so a test can tell by address alone
        // which dialogue the popup is playing.
        for (auto& party : parties) chat.Dialogs.emplace_back().OtherCorrespondent = &party;
        chatSettings.RurodozChat = &chat;
        balancing.ObjectiveSettings = &chatSettings;
        // The list has to be in the resources, under the path the popup manager names, before a
        // tap opens the chat. Ownership of the list moves to the resources, while the messenger
        // template stays an inactive scene object that the list only points to.
        auto list = std::make_unique<KTN::PopupList>();
        engine::SceneObject* messengerTemplate = engine::SceneObject::Create("Messenger");
        messengerTemplate->SetActive(false);
        list->PhoneRurodozMessengerPopup = messengerTemplate->AddComponent<ZEVPhone::PhoneRurodozMessenger>();
        runtime->GetResources().Add(KTN::PopupManager::popupListPath(), std::move(list));
        // The three counters separate the outcomes of a tap: a mistake at rest, a click when the
        // tap is accepted, and neither when it is blocked. Likes count the steps that earn a
        // score.
        Events().heroMistake.AddListener(KTN::Listener::Of([this](GameButton* const&) { ++mistakes; }),
                                         &raised);
        Events().objectiveClicked.AddListener(KTN::Listener::Of([this](BaseObjective* const&) { ++clicks; }),
                                              &raised);
        Events().OnEventSmcScore.AddListener(KTN::Listener::Of([this](PhoneObjective* const&) { ++likes; }),
                                             &raised);
    }
    // Makes any phone variant with the parts they share. Settings that differ from the fixture's
    // are put into balancing before this call, and the warning template is inactive, so only its
    // copies appear as balloons.
    template <class T>
    T* Phone() {
        T* phone = MakeObjective<T>("Phone");
        phone->gauge = GaugeTemplate();
        phone->balloonPoint.Add(phone, AnchorPoint(), "balloonPoint");
        phone->DialogBalloonPoint.Add(phone, AnchorPoint(), "DialogBalloonPoint");
        engine::SceneObject* warning = engine::SceneObject::Create("Warning");
        warning->SetActive(false);
        phone->BalloonTemplate = warning->AddComponent<ObjectiveBallon>();
        return phone;
    }
    // Warning balloons made so far (closed ones stay: the template has no closing animation).
    size_t Balloons() const { return runtime->FindObjectsOfType<ObjectiveBallon>(true).size(); }
    // The rings (start and end in level ms) seen from now until `ms`, or as many frames as it takes at 20 ms
    // each should the level clock be held.
    Rings RingsUntil(PhoneObjective* phone, int ms) {
        // Samples IsRinging after each frame and records only changes. A ring already running at
        // the call is not listed, and its end is dropped because rings is still empty; a ring
        // still running at the end keeps -1 as its end.
        Rings rings;
        bool ringing = phone->IsRinging();
        // The frame budget ends the loop when the clock stands still. From 2600 to 8000 it is 5400
        // / 20 + 5 = 275 frames, the 5 being slack for a clock that does run.
        for (int frames = (ms - LevelClock::levelTime()) / 20 + 5; frames > 0 && LevelClock::levelTime() < ms;
             --frames) {
            Frames(1);
            if (phone->IsRinging() == ringing) continue;
            ringing = phone->IsRinging();
            if (ringing)
                rings.emplace_back(LevelClock::levelTime(), -1);
            else if (!rings.empty())
                rings.back().second = LevelClock::levelTime();
        }
        return rings;
    }
    void UntilRinging(PhoneObjective* phone) {
        // The cap of 2000 frames is 40 s at 20 ms, several ring cycles, so a phone that stays
        // silent fails here and does not hang. The ASSERT leaves only this helper; the calling
        // test goes on.
        for (int i = 0; i < 2000 && !phone->IsRinging(); ++i) Frames(1);
        ASSERT_TRUE(phone->IsRinging());
    }
    // A tap on the ringing phone, then the hero's work started.
    engine::RoutineHandle Answer(PhoneObjective* phone) {
        // The order follows the game: the tap stops the ring, the state parameters are made, and
        // only then does the work run. The returned handle lets a test see when the work ends.
        phone->Clicked();
        phone->CreateStateParams();
        return scheduler->StartRoutine(phone->Work(nullptr));
    }
    // Being on the popup stack is not enough: a messenger that is inactive in the hierarchy counts
    // as no open chat, so callers get null for it.
    ZEVPhone::PhoneRurodozMessenger* OpenChat() {
        auto* messenger = KTN::PopupManager::GetFromStack<ZEVPhone::PhoneRurodozMessenger>();
        return messenger && messenger->GetSceneObject()->ActiveInHierarchy() ? messenger : nullptr;
    }
    // Steps until the gauge has finished filling its step (0.01 a frame: at most 101 frames).
    float GaugeAfterFill(PhoneObjective* phone) {
        Frames(110);
        return phone->Gauge()->Progress();
    }

    // The settings refer to these objects by pointer: balancing to chatSettings, chatSettings to
    // chat, and the dialogues to parties. They are members so that the pointers hold for the whole
    // test.
    ZEVPhone::RurodozCorrespondent parties[3];
    ZEVPhone::RurodozChat chat;
    PhoneObjectiveSettings chatSettings;
    int mistakes = 0, clicks = 0, likes = 0;
};

TEST_F(PhoneObjectiveTest, WithTheDefaultsAndNoTapItRingsEveryEightSeconds) {
    auto* phone = Phone<PhoneObjective>();
    StartOfShift();
    // The first ring comes after 1000 ms, lasts 3000 and is followed by a rest of 5000, hence a
    // period of 8000: 1000, 9000, 17000. The third end is still seen because the frame that brings
    // the clock to 20000 is sampled.
    EXPECT_EQ(RingsUntil(phone, 20000), (Rings{{1000, 4000}, {9000, 12000}, {17000, 20000}}));
}

TEST_F(PhoneObjectiveTest, ATapAtRestIsAMistakeAndATapWhileRingingStopsTheLoopUntilTheStepEnds) {
    auto* phone = Phone<PhoneObjective>();
    StartOfShift();
    UntilLevelTime(500);
    phone->Clicked();
    EXPECT_EQ(mistakes, 1);
    UntilLevelTime(1500);
    engine::RoutineHandle work = Answer(phone);
    EXPECT_EQ(clicks, 1);
    phone->Clicked();
    EXPECT_EQ(clicks + mistakes, 2) << "a second tap is blocked";
    EXPECT_FALSE(phone->IsRinging());
    // The tap came at 1500 and picking up takes 1000 ms, so the chat is due at about 2500; 2600
    // leaves a few frames of margin.
    UntilLevelTime(2600);
    ASSERT_NE(OpenChat(), nullptr) << "the hero picked up for 1000 ms";
    EXPECT_EQ(RingsUntil(phone, 8000), Rings{}) << "no ring while the step plays (the chat holds the clock)";
    Events().phoneAppMinigameFinished.Invoke();
    const int finishedAt = LevelClock::levelTime();
    Frames(2);
    EXPECT_FALSE(work.IsRunning()) << "the popup closed with the chat";
    // Closed balloons and the template are counted too, so only the difference tells how many were
    // made. The old loop would have rung at 9000, inside the window that is watched here, and
    // would have added a second one.
    const size_t before = Balloons();
    EXPECT_EQ(RingsUntil(phone, finishedAt + 9000), (Rings{{finishedAt + 5000, finishedAt + 8000}}))
        << "the loop starts again after the step";
    EXPECT_EQ(Balloons() - before, 1u) << "the loop the tap stopped does not ring as well";
}

TEST_F(PhoneObjectiveTest, AChatOfThreePlaysItsDialoguesInOrderAndTheThirdSucceeds) {
    auto* phone = Phone<PhoneObjective>();
    RecordObjectiveEvents();
    StartOfShift();
    const float shown[] = {1.0f / 3.0f, 2.0f / 3.0f, 1.0f};
    for (int step = 0; step < 3; ++step) {
        UntilRinging(phone);
        Answer(phone);
        // 60 frames are 1200 ms, enough for the 1000 ms pick-up.
        Frames(60);
        ZEVPhone::PhoneRurodozMessenger* messenger = OpenChat();
        ASSERT_NE(messenger, nullptr);
        EXPECT_EQ(messenger->ChatId(), "Boss");
        EXPECT_EQ(messenger->OtherCorrespondent(), &parties[step]) << "dialogue " << step + 1;
        Events().phoneAppMinigameFinished.Invoke();
        // Waiting for the gauge takes 110 frames, or 2200 ms. That is shorter than the 5000 ms
        // rest, so the next UntilRinging does not miss a ring.
        EXPECT_FLOAT_EQ(GaugeAfterFill(phone), shown[step]);
        EXPECT_EQ(likes, step + 1);
        EXPECT_EQ(phone->IsFinished(), step == 2);
    }
    EXPECT_TRUE(phone->IsSuccessfull());
    // 20000 ms would hold at least two rings of a loop that was still running.
    EXPECT_EQ(RingsUntil(phone, LevelClock::levelTime() + 20000), Rings{}) << "no ring once done";
}

// A chat of a cinematic ends while the phone rests: no step is counted.
TEST_F(PhoneObjectiveTest, OnlyItsOwnChatEndsAStep) {
    auto* phone = Phone<PhoneObjective>();
    StartOfShift();
    // 500 is before the first ring at 1000, so no step is in progress when the event arrives.
    // CurrentStep starts at 1, and an unchanged 1 means nothing was counted.
    UntilLevelTime(500);
    Events().phoneAppMinigameFinished.Invoke();
    EXPECT_EQ(phone->CurrentStep, 1);
    EXPECT_EQ(likes, 0);
}

// Settings of another kind, a chat without dialogues, no settings at all: an error line naming the
// objective and what is wrong; the phone never rings and no gauge opens.
TEST_F(PhoneObjectiveTest, WithoutADialogueToPlayThePhoneStaysIdle) {
    ServeObjectiveSettings serve;
    ZEVPhone::RurodozChat empty;
    empty.SetName("Empty");
    PhoneObjectiveSettings emptyChat;
    emptyChat.RurodozChat = &empty;
    PhoneObjectiveSettings noChat;
    const struct {
        engine::Asset* settings;
        const char* error;
    } cases[] = {
        {&serve, "PhoneObjective 'Phone': the level's ObjectiveSettings are not PhoneObjectiveSettings"},
        {&emptyChat, "PhoneObjective 'Phone': RurodozChat 'Empty' has no dialogue"},
        {&noChat, "PhoneObjective 'Phone': RurodozChat is not set"},
        {nullptr, "the level's ObjectiveSettings are not PhoneObjectiveSettings"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        balancing.ObjectiveSettings = c.settings;
        // The capture starts before the phone is made, so an error line counts whether it is
        // written while the phone is set up or when the shift starts. Exactly one is expected, so
        // a line repeated on each frame would fail.
        engine::LogCapture log;
        auto* phone = Phone<PhoneObjective>();
        // Before the shift Gauge() returns the template. The same pointer afterwards shows that no
        // gauge of the phone's own took its place.
        const ObjectiveGauge* gaugeTemplate = phone->Gauge();
        StartOfShift();
        EXPECT_EQ(RingsUntil(phone, LevelClock::levelTime() + 12000), Rings{});
        EXPECT_EQ(log.Count(engine::LogType::Error, c.error), 1);
        EXPECT_EQ(phone->Gauge(), gaugeTemplate) << "no gauge opened";
        EXPECT_FALSE(phone->IsFinished());
        // The phone goes and a frame passes before the next case makes its own, so that no earlier
        // phone rings or logs into the next capture.
        engine::Destroy(phone->GetSceneObject());
        Frames(1);
    }
}

TEST_F(PhoneObjectiveTest, APhotoObjectiveWithoutAGameStaysIdle) {
    // One entry is given, so the list is not empty and the missing gameTemplate is what keeps the
    // phone idle.
    balancing.IngamePlayableData = {nullptr};
    engine::LogCapture log;
    auto* phone = Phone<DerezivaObjective>();
    StartOfShift();
    EXPECT_EQ(RingsUntil(phone, 12000), Rings{});
    EXPECT_EQ(log.Count(engine::LogType::Error, "DerezivaObjective 'Phone': resultGame has no gameTemplate"),
              1);
}

// Calls last the work animation on game time; the level's CallsNumber counts them, or without call
// settings the component's default.
TEST_F(PhoneObjectiveTest, CallsEndAfterTheirNumber) {
    PhoneCallObjectiveSettings two;
    two.CallsNumber = 2;
    const struct {
        engine::Asset* settings;
        int calls;
    } cases[] = {{&two, 2}, {&chatSettings, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.calls);
        balancing.ObjectiveSettings = c.settings;
        auto* phone = Phone<PhoneCallObjective>();
        phone->defaultCallsNumber = 3;
        phone->workAnimation.duration = 500;
        StartOfShift();
        int calls = 0;
        // The limit of 5 lies above both expected counts, so a phone that does not finish shows up
        // as a wrong count and not as an endless loop.
        for (; calls < 5 && !phone->IsFinished(); ++calls) {
            UntilRinging(phone);
            engine::RoutineHandle call = Answer(phone);
            Frames(24);
            EXPECT_TRUE(call.IsRunning()) << "480 of 500 ms";
            Frames(2);
            EXPECT_FALSE(call.IsRunning());
        }
        EXPECT_EQ(calls, c.calls);
        EXPECT_TRUE(phone->IsSuccessfull());
        EXPECT_FLOAT_EQ(GaugeAfterFill(phone), 1.0f);
        EXPECT_EQ(likes, 0) << "a call earns no likes";
        engine::Destroy(phone->GetSceneObject());
        Frames(1);
    }
}

TEST_F(PhoneObjectiveTest, AFailedPhotoGameRingsAgainAndAWonOneEndsIt) {
    // Only the number of entries matters here: with two, one won game fills half the gauge.
    balancing.IngamePlayableData = {nullptr, nullptr};
    auto game = std::make_unique<MiniGame>();
    game->SetName("Photo");
    auto* photo = static_cast<MiniGame*>(runtime->GetResources().Add("Games/Photo", std::move(game)));
    MiniGame other;
    other.SetName("Other");
    std::vector<std::string> opened;
    Events().aboutToOpenMinigame.AddListener(
        KTN::Listener::Of([&](MiniGame* const& g) { opened.push_back(g->GetName()); }), &raised);
    auto* phone = Phone<DerezivaObjective>();
    phone->resultGame.gameTemplate = photo;
    StartOfShift();
    UntilRinging(phone);
    Answer(phone);
    UntilLevelTime(LevelClock::levelTime() + 1100);
    EXPECT_EQ(opened, std::vector<std::string>{"Photo"});
    // The end of a game the phone did not open must be ignored. The phone's own game then ends
    // without a miniGameSuccess before it, which makes it a failure.
    Events().miniGameFinished.Invoke(&other);
    Events().miniGameFinished.Invoke(photo);
    const int failedAt = LevelClock::levelTime();
    // The rest of 5000 ms starts at the failure, so the ring begins just inside the 5100 ms window
    // and is still running afterwards; the next UntilRinging returns at once.
    EXPECT_EQ(RingsUntil(phone, failedAt + 5100).size(), 1u) << "a failed game: the phone rings again";
    EXPECT_FALSE(phone->IsFinished());
    UntilRinging(phone);
    Answer(phone);
    UntilLevelTime(LevelClock::levelTime() + 1100);
    // Success has to be raised before the finish, since the finish is what closes the step. A
    // single win ends the objective although the gauge shows only 0.5.
    Events().miniGameSuccess.Invoke(10);
    Events().miniGameFinished.Invoke(photo);
    EXPECT_TRUE(phone->IsSuccessfull());
    EXPECT_FLOAT_EQ(GaugeAfterFill(phone), 0.5f);
    EXPECT_EQ(likes, 1);
}

// The pet variant with ServesCount 3: an unanswered ask brings the pet out and back; each entertainment
// is a step, the pet goes back at its end; no ask after the third.
TEST_F(PhoneObjectiveTest, ThePetIsEntertainedItsServesCountTimes) {
    ServeObjectiveSettings serves;
    serves.ServesCount = 3;
    balancing.ObjectiveSettings = &serves;
    engine::AnimatorController petController;
    // Both triggers have to be declared in the controller for the animator to hold them. The
    // states get no transitions, so a trigger that was set stays readable until the test resets
    // it.
    for (const char* trigger : {"Show", "Hide"}) {
        engine::AnimatorControllerParameter parameter;
        parameter.name = trigger;
        parameter.type = engine::AnimatorControllerParameterType::Trigger;
        petController.parameters.push_back(parameter);
    }
    petController.layers.emplace_back();
    for (const char* state : {"Froggy_hidden", "Froggy_Happy"})
        petController.layers.back().states.emplace_back().name = state;
    auto* pet = engine::SceneObject::Create("Pet")->AddComponent<engine::Animator>();
    pet->runtimeAnimatorController = &petController;
    auto* objective = Phone<EntertainPetObjective>();
    objective->petAnimator = pet;
    objective->workAnimation.duration = 500;
    StartOfShift();
    // Reads and clears the trigger in one go, so each call reports only a hide asked since the
    // call before.
    auto hideAsked = [&] {
        const bool asked = pet->GetBool("Hide");
        pet->ResetTrigger("Hide");
        return asked;
    };
    objective->SetPet(false);
    EXPECT_FALSE(hideAsked()) << "hidden already: no trigger";
    EXPECT_EQ(RingsUntil(objective, 4100).size(), 1u);
    EXPECT_TRUE(hideAsked()) << "unanswered: back at the ring's end";
    for (int step = 0; step < 3; ++step) {
        UntilRinging(objective);
        EXPECT_TRUE(objective->petShown);
        engine::RoutineHandle play = Answer(objective);
        // 30 frames are 600 ms, past the 500 ms work animation.
        Frames(30);
        EXPECT_FALSE(play.IsRunning());
        EXPECT_TRUE(hideAsked()) << "step " << step + 1;
        EXPECT_FLOAT_EQ(GaugeAfterFill(objective), (step + 1) / 3.0f);
    }
    EXPECT_TRUE(objective->IsSuccessfull());
    const size_t balloons = Balloons();
    EXPECT_EQ(RingsUntil(objective, LevelClock::levelTime() + 20000), Rings{});
    EXPECT_EQ(Balloons(), balloons) << "no balloon after the last";
    EXPECT_EQ(likes, 0);
}

}  // namespace

namespace {

// The phone and delivery scene that seeds the scene fuzzer: delays out of bounds or of 0, a balloon
// template that is a transform, a state list with a hole, no level settings and a delivery objective
// without deliveries. Error lines name each; the shift plays on without a ring, a hang or a delivery.
class PhoneSceneDataTest : public GameTestFixture {
protected:
    // The scene file is written in the constructor, so it exists before the test body loads it.
    PhoneSceneDataTest() { WriteSeedScene("PhoneAndDelivery.scene.json"); }
};

TEST_F(PhoneSceneDataTest, BadPhoneDataPlaysWithoutARing) {
    // Capturing starts before the load because the errors about single fields may come from
    // reading the scene.
    engine::LogCapture log;
    runtime->Scenes().LoadScene("Scenes/PhoneAndDelivery");
    engine::SceneObject::Create("Scheduler")->AddComponent<LevelScheduler>()->gameStarted = true;
    runtime->StepFrames(2, 0.02f);
    auto* phone = runtime->FindObjectOfType<PhoneObjective>();
    ASSERT_NE(phone, nullptr);
    EXPECT_EQ(phone->startDelay, 1000);
    EXPECT_EQ(phone->CurrentStep, 1);
    KTN::GameEventSystem::Events().startOfShift.Invoke(nullptr);
    bool rang = false;
    // 3100 frames of 0.02 s are 62 s. Each frame is sampled, since a ring could be over by the
    // end.
    for (int frame = 0; frame < 3100; ++frame) {
        runtime->Step(0.02f);
        rang = rang || phone->IsRinging();
    }
    EXPECT_FALSE(rang) << "no step to play, so the loop of 0 ms waits never rings";
    EXPECT_EQ(log.Count(engine::LogType::Error, "PhoneObjective 'Phone': the level's ObjectiveSettings"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "DeliveryObjective 'Deliveries': deliveries is empty"), 1);
    for (const char* field : {"startDelay", "pickUpPhoneDelay", "CurrentStep", "BalloonTemplate"})
        EXPECT_EQ(log.Count(engine::LogType::Error, field), 1) << field;
}

}  // namespace
