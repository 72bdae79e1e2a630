/*
 * Exercises the path of a minigame hint from the window that asks for it to the balloon on screen.
 * A window raises requestMinigameHint and closeMinigameHint on the shared event holder, and an
 * enabled tutorial answers by putting a balloon made from its template into the canvas. Whether
 * the tutorial answers is settled when it is enabled, from the static CinePlaying flag and the
 * director's inGameCine, so a test sets both before it calls Tutorial(). The flag is shared by the
 * whole process, which is why the tests that turn it on also turn it off at their end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameTestFixture.h"
#include "app/data/LevelBalancing.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"
#include "level/LevelScheduler.h"
#include "level/hints/MinigameTutorial.h"
#include "level/hints/MinigameTutorialHintBalloon.h"
#include "minigames/MinigameTestSupport.h"
#include "story/cinematics/CineDirectorController.h"
#include "story/dialogues/BalloonManager.h"

namespace {

// A balloon manager, a level "Lobby_3" being played, and a tutorial in a canvas whose balloon template has a
// pointer at the top right (its tip 1 left of and 2 below the balloon) and one at the top left.
class MinigameTutorialTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        engine::SceneObject::Create("Balloons")->AddComponent<BalloonManager>();
        level.SetName("Lobby_3");
        engine::SceneObject::Create("Scheduler")->AddComponent<LevelScheduler>()->CurrentLevel = &level;
        engine::SceneObject* balloonObject =
            engine::SceneObject::Create("HintBalloon", minigametest::Templates());
        balloonTemplate = balloonObject->AddComponent<MinigameTutorialHintBalloon>();
        // Side() parents each pointer to balloonTemplate, so the template must be assigned before
        // this list is built. The order matters too: a test reads index 1 as the TopLeft entry.
        balloonTemplate->sideInfo = {Side(TutorialBalloonSide::TopRight, {-1, -2}, {1, 1}),
                                     Side(TutorialBalloonSide::TopLeft, {1, -2}, {-1, 1})};
        canvas = engine::SceneObject::Create("Cinematic");
        canvas->AddComponent<engine::Canvas>();
    }
    // Builds one pointer under the balloon template and returns its entry. The tip becomes the
    // pointer's local position, which means it is measured from the balloon and not from the
    // canvas. The image starts with zero alpha, so a pointer is invisible until something raises
    // it.
    TutorialHintBalloon::TutorialSideInfo Side(TutorialBalloonSide side, glm::vec2 tip, glm::vec2 away) {
        engine::SceneObject* pointer =
            engine::SceneObject::Create("Pointer", balloonTemplate->GetTransform());
        pointer->GetTransform()->localPosition = {tip, 0};
        pointer->AddComponent<engine::Image>()->color.a = 0.0f;
        return {side, pointer->AddComponent<engine::RectTransform>(), pointer, away};
    }
    // A tutorial enabled now, in the canvas.
    MinigameTutorial* Tutorial() {
        engine::SceneObject* object = engine::SceneObject::Create("Tutorial", canvas->GetTransform());
        // The object is switched off while the component is added and its fields are filled, so
        // that the enabling code runs at SetActive(true) with the template and the arrow already
        // in place.
        object->SetActive(false);
        auto* tutorial = object->AddComponent<MinigameTutorial>();
        tutorial->minigameTutorialBalloonTemplate = balloonTemplate;
        tutorial->arrow = engine::SceneObject::Create("Arrow", object->GetTransform());
        object->SetActive(true);
        return tutorial;
    }

    // The scheduler is given the address of this member, so it belongs to the fixture and not to
    // SetUp.
    LevelBalancing level;
    MinigameTutorialHintBalloon* balloonTemplate = nullptr;
    engine::SceneObject* canvas = nullptr;
};

TEST_F(MinigameTutorialTest, AWindowAsksForItsHintOnlyWithAText) {
    const auto game = minigametest::MakeTestMinigame(*runtime);
    game.game->Run(nullptr, false, false);
    MiniGameWindow* window = game.Open();
    std::vector<MinigameHintInfo*> asked;
    int closed = 0;
    KTN::GameEventSystem::Events().requestMinigameHint.AddListener(
        KTN::Listener::Of([&](MinigameHintInfo* info) { asked.push_back(info); }), this);
    KTN::GameEventSystem::Events().closeMinigameHint.AddListener(KTN::Listener::Of([&] { ++closed; }), this);
    // The window's hint has no text yet, so this call must raise no request at all.
    window->ShowHint();
    EXPECT_TRUE(asked.empty());
    window->hintInfo.HintText = "hint.find";
    window->ShowHint();
    window->HideHint();
    // The pointers are compared, not the contents: the listener has to receive the window's own
    // hintInfo, and exactly once, although ShowHint ran twice.
    EXPECT_EQ(asked, (std::vector<MinigameHintInfo*>{&window->hintInfo}));
    EXPECT_EQ(closed, 1);
}

TEST_F(MinigameTutorialTest, OnlyAStoryCinematicMakesTheTutorialShowHints) {
    engine::SceneObject* holder = engine::SceneObject::Create("Director");
    auto* director = holder->AddComponent<CineDirectorController>();
    struct Case {
        const char* name;
        bool cinePlaying;
        bool inGame;
        bool active;
    };
    // The story case stands last, so both checks for a stored 0 run before a tutorial in this loop
    // has written 1.
    for (const Case& c :
         {Case{"no cinematic", false, false, false}, Case{"in-game cinematic", true, true, false},
          Case{"story cinematic", true, false, true}}) {
        SCOPED_TRACE(c.name);
        // Both values must be in place before Tutorial() is called, because active is checked
        // straight after the enabling, with no frame stepped between.
        CineDirectorController::CinePlaying(c.cinePlaying);
        director->inGameCine = c.inGame;
        MinigameTutorial* tutorial = Tutorial();
        EXPECT_EQ(tutorial->active, c.active);
        EXPECT_FALSE(tutorial->arrow->ActiveSelf());
        // The key is the prefix followed by the name of the scheduler's current level, here
        // Lobby_3. A tutorial that stays inactive must leave no mark under it.
        EXPECT_EQ(KTN::PlayerData::LoadInt("minigame_tutorialLobby_3", 0), c.active ? 1 : 0);
        MinigameHintInfo info({4, 5, 0}, 0.0f, "hint.find", TutorialBalloonSide::TopRight, true);
        tutorial->ShowHint(&info);
        EXPECT_EQ(tutorial->balloon.IsAlive(), c.active);
        // The step lets the destruction take effect before the next case creates its own tutorial
        // in the same canvas.
        engine::Destroy(tutorial->GetSceneObject());
        runtime->Step(0.02f);
    }
    CineDirectorController::CinePlaying(false);
}

TEST_F(MinigameTutorialTest, OneBalloonAtATimeItsPointerTipOnTheHintPoint) {
    CineDirectorController::CinePlaying(true);
    MinigameTutorial* tutorial = Tutorial();
    MinigameHintInfo info({4, 5, 0}, 0.0f, "hint.find", TutorialBalloonSide::TopRight, true);
    KTN::GameEventSystem::Events().requestMinigameHint.Invoke(&info);
    MinigameTutorialHintBalloon* balloon = tutorial->balloon.Get();
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->GetTransform()->GetParent(), canvas->GetTransform());
    EXPECT_EQ(balloon->HintPoint, glm::vec2(4, 5));
    runtime->StepFrames(2, 0.02f);  // its opening routine
    // The balloon stands 1 right of and 2 above the point, so that its pointer's tip lands on it.
    const glm::vec3 at = balloon->GetTransform()->GetPosition();
    // The balloon's place is the hint point minus the pointer's tip offset: 4 - (-1) = 5 and 5 -
    // (-2) = 7.
    EXPECT_FLOAT_EQ(at.x, 5.0f);
    EXPECT_FLOAT_EQ(at.y, 7.0f);
    EXPECT_FALSE(balloon->sideInfo[1].Go->ActiveSelf()) << "the other side's pointer is off";

    // Point, text and side all differ from the first hint, so a second balloon or a moved first
    // one would show up in the checks below.
    MinigameHintInfo elsewhere({-3, -3, 0}, 0.0f, "hint.other", TutorialBalloonSide::TopLeft, false);
    KTN::GameEventSystem::Events().requestMinigameHint.Invoke(&elsewhere);
    EXPECT_EQ(tutorial->balloon.Get(), balloon);
    EXPECT_EQ(balloon->GetTransform()->GetPosition(), at) << "the first balloon stays";
    KTN::GameEventSystem::Events().closeMinigameHint.Invoke();
    // 60 frames of 0.02 s make 1.2 s, a little over the second that the closing balloon may take.
    runtime->StepFrames(60, 0.02f);
    EXPECT_FALSE(tutorial->balloon.IsAlive()) << "gone a second after its close";
    CineDirectorController::CinePlaying(false);
}

TEST_F(MinigameTutorialTest, ASideTheBalloonDoesNotListIsAnErrorLine) {
    CineDirectorController::CinePlaying(true);
    MinigameTutorial* tutorial = Tutorial();
    // The template lists only TopRight and TopLeft, so the balloon finds no entry for BottomLeft.
    MinigameHintInfo info({0, 0, 0}, 0.0f, "hint.find", TutorialBalloonSide::BottomLeft, true);
    tutorial->ShowHint(&info);
    // The capture starts after ShowHint, so the counted line comes from the frames in which the
    // balloon opens. A count of one over two frames also shows that the search is not repeated
    // each frame.
    engine::LogCapture log;
    runtime->StepFrames(2, 0.02f);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Can't find this side BottomLeft"), 1);
    CineDirectorController::CinePlaying(false);
}

}  // namespace
