/*
 * Drives the debug aids frame by frame and checks what they leave behind: recorded labels,
 * controls, lines and log text. The tests step the fixture's runtime to supply time and input,
 * then call the static helpers by hand and read the result. Log checks go through a LogCapture
 * created before the call under test. The drawn lines, the event catalogue and the core log
 * functions are reached through static accessors, not through the fixture.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "engine/DebugGui.h"
#include "engine/DebugLines.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/Texture.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/debug/CheatMessages.h"
#include "framework/debug/CoreDebug.h"
#include "framework/debug/DebugTools.h"
#include "framework/debug/FPSCount.h"
#include "framework/debug/GameLog.h"
#include "framework/debug/TestUITools.h"

namespace {

class DebugAidsTest : public GameTestFixture {
protected:
    // Steps whole frames until the asked time has passed. The small tolerance keeps rounding in
    // the running sum from adding a frame: 4.5 s at 0.25 s makes 18 steps.
    void Seconds(float seconds, float frame = 0.25f) {
        for (float waited = 0; waited < seconds - 1e-4f; waited += frame) runtime->Step(frame);
    }
};

// Messages stack upward from the bottom edge, newest lowest; a message of two lines takes twice the height;
// they expire by real time after the default 5 s, drawn one last time.
TEST_F(DebugAidsTest, CheatMessagesStackUpwardFromTheBottomEdgeAndExpireByRealTime) {
    CheatMessages::Display("first", 0.0f);
    CheatMessages::Display("two\nlines", 0.0f);
    CheatMessages::Display("newest", 1.0f);
    runtime->Step(0.25f);
    CheatMessages::OnGuiPass();
    const auto labels = engine::DebugGui::LabelsThisFrame();
    ASSERT_EQ(labels.size(), 3u);
    // The newest message has one line, so its height serves as the unit for the others and the
    // test fixes no pixel height.
    const float line = labels[0].position.height;
    EXPECT_EQ(labels[0].text, "newest");
    EXPECT_FLOAT_EQ(labels[0].position.y, static_cast<float>(engine::Screen::height()) - line);
    EXPECT_EQ(labels[1].text, "two\nlines");
    EXPECT_FLOAT_EQ(labels[1].position.height, 2.0f * line);
    EXPECT_FLOAT_EQ(labels[2].position.y, labels[1].position.y - line);
    EXPECT_EQ(labels[0].style.fontSize, 14);
    EXPECT_TRUE(labels[0].style.richText);
    ASSERT_NE(labels[0].style.background, nullptr);
    EXPECT_EQ(labels[0].style.background->GetPixel(0, 0), (engine::Color32{0, 0, 0, 64}));

    Seconds(4.5f);  // 4.75 s of real time: only the 1 s message has expired
    CheatMessages::OnGuiPass();
    EXPECT_EQ(CheatMessages::Messages().size(), 2u);
    // The newest surviving message takes the text, joined by a space. Its lifetime does not
    // restart: the list is empty 0.5 s later.
    CheatMessages::Append("and more");
    EXPECT_EQ(CheatMessages::Messages().back().text, "two\nlines and more");
    Seconds(0.5f);
    CheatMessages::OnGuiPass();
    EXPECT_TRUE(CheatMessages::Messages().empty()) << "5 s of real time";
}

// Sampling every game second with an average every 10: the average comes after the eleventh sample and
// is "--" before it. Frames of 0.25 s are 4 per real second.
TEST_F(DebugAidsTest, TheFrameRateAverageComesAfterTheEleventhSample) {
    engine::SceneObject* object = engine::SceneObject::Create("FPS");
    object->AddComponent<engine::Text>();
    FPSCount* counter = object->AddComponent<FPSCount>();
    // These 48 frames leave ten samples, one short of an average, so avgFPS keeps its -1 marker
    // and the text shows dashes. Four more frames bring the eleventh, which sets the count back to
    // 0.
    Seconds(2.0f + 10.0f);
    EXPECT_EQ(counter->nbSamples, 10);
    EXPECT_EQ(counter->avgFPS, -1);
    EXPECT_EQ(counter->myText->text, "FPS: 4\nmax: 4\nmin: 4\navg: --");
    Seconds(1.0f);
    EXPECT_EQ(counter->avgFPS, 4) << "right after the eleventh sample";
    EXPECT_EQ(counter->nbSamples, 0);

    // The second counter's object is destroyed during the step. A Ref can be asked afterwards
    // whether its object lives; a raw pointer could not.
    engine::Ref<engine::SceneObject> second = engine::SceneObject::Create("FPS2");
    second->AddComponent<FPSCount>();
    runtime->Step(0.25f);
    EXPECT_FALSE(second.IsAlive()) << "one counter per run";
    EXPECT_EQ(FPSCount::Instance(), counter);
}

TEST_F(DebugAidsTest, DebugDrawingAndTheCallStack) {
    runtime->Step(0.25f);
    const glm::vec3 at(1, 2, 3), I(2, 0, 0), J(0, 1, 0);
    KTN::DebugTools::DebugUtils::DrawEllipse(at, I, J, engine::Color::red, 1.0f, 4);
    KTN::DebugTools::DebugUtils::DrawEllipse(at, I, J, engine::Color::red, 1.0f, 0);
    // A live reference, not a snapshot: the star's three segments raise its size from 4 to 7
    // later. The ellipse of 0 segments added none.
    const auto& lines = engine::Debug::Lines();
    ASSERT_EQ(lines.size(), 4u);
    // Four segments put a corner at each quarter turn from at + I: (3,2,3), (1,3,3), (-1,2,3),
    // (1,1,3) and back. Computed corners may be off by rounding, hence the distance checks.
    const glm::vec3 corners[] = {at + J, at - I, at - J, at + I};
    glm::vec3 from = at + I;
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_LT(glm::distance(lines[i].start, from), 1e-5f) << i;
        EXPECT_LT(glm::distance(lines[i].end, corners[i]), 1e-5f) << i;
        from = corners[i];
    }
    KTN::DebugTools::DebugUtils::DrawStar(at, engine::Color::green, 0.5f, 1.0f);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[4].start, at - glm::vec3(0, 0.5f, 0));
    EXPECT_EQ(lines[6].end, at + glm::vec3(0, 0, 0.5f));

    engine::LogCapture log;
    const std::vector<KTN::DebugTools::DebugUtils::Source> three(3);
    // The second argument is the number of frames to leave out: nine of three gives an empty
    // result and a log line, one of three leaves two.
    EXPECT_TRUE(KTN::DebugTools::DebugUtils::CallStackFrom(three, 9).empty());
    EXPECT_TRUE(log.Contains("Not enough frames (only 3 wanted 9)"));
    EXPECT_EQ(KTN::DebugTools::DebugUtils::CallStackFrom(three, 1).size(), 2u);
    EXPECT_FALSE(KTN::DebugTools::DebugUtils::GetCallStack(0).empty());
}

// The log names every catalogue event it does not listen to, and only those.
TEST_F(DebugAidsTest, TheGameLogNamesTheEventsItDoesNotListenTo) {
    GameLog* gameLog = engine::SceneObject::Create("Log")->AddComponent<GameLog>();
    KTN::GameEventSystem::Events().startOfShift.AddListener(KTN::Listener::Of([](LevelComposition*) {}),
                                                            gameLog);
    KTN::GameEventSystem::Events().endOfShift.DirectAddListener(
        KTN::Listener::Of(gameLog, &GameLog::CheckListeningToAll));
    engine::LogCapture log;
    gameLog->CheckListeningToAll();
    EXPECT_EQ(log.Count(engine::LogType::Error, "LOG is not listening to endOfShift please add it."), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error, "LOG is not listening to levelFinished please add it."), 1);
    // Comparing the counts of the two halves of the sentence keeps the check independent of how
    // many events the catalogue holds.
    EXPECT_EQ(log.Count(engine::LogType::Error, "please add it."),
              log.Count(engine::LogType::Error, "LOG is not listening to "))
        << "one line per event";
}

TEST_F(DebugAidsTest, TheCoreLogGoesToTheEngineUntilRedirected) {
    engine::LogCapture log;
    KTN::Core::CoreDebug::LogWarning("core warning");
    EXPECT_EQ(log.Count(engine::LogType::Warning, "core warning"), 1);
    EXPECT_EQ(KTN::Core::CoreDebug::init(), 1);
    std::vector<std::string> redirected;
    // Assigning through the returned reference swaps the sink for errors, so the engine log no
    // longer receives them. The other levels keep theirs.
    KTN::Core::CoreDebug::LogErrorFunction() = [&](std::string_view text) { redirected.emplace_back(text); };
    KTN::Core::CoreDebug::LogError("core error");
    EXPECT_EQ(redirected, std::vector<std::string>{"core error"});
    EXPECT_EQ(log.Count(engine::LogType::Error, "core error"), 0);
    KTN::Core::CoreDebug::LogFunction() = nullptr;
    KTN::Core::CoreDebug::Log("dropped");
    EXPECT_FALSE(log.Contains("dropped"));
}

// Controls go left to right 10 pixels in and 20 apart (a slider 15 down); a new line starts the next row;
// a button answers the frame's press inside it.
TEST_F(DebugAidsTest, TestScreensLayControlsOutFromTheCursor) {
    // Pointer positions count up from the bottom edge and control positions down from the top, so
    // this press lies at (15, 75) in the layout. Button B covers x 10 to 110 and y 70 to 100 and
    // contains it; button A ends at y 40.
    runtime->GetInput().InjectPointerDown(
        {15.0f, static_cast<float>(engine::Screen::height()) - 75.0f});  // inside the second row's button
    runtime->Step(0.25f);
    KTN::TestUITools::BeginUI();
    EXPECT_FALSE(KTN::TestUITools::DisplayButton(100, 30, "A"));
    KTN::TestUITools::DisplayLabel(50, 20, "label");
    KTN::TestUITools::DisplayHorizontalSlider(80, 10, 0.5f, 0.0f, 1.0f);
    KTN::TestUITools::NewLine(60);
    EXPECT_TRUE(KTN::TestUITools::DisplayButton(100, 30, "B"));
    EXPECT_FALSE(KTN::TestUITools::DisplayToggle(40, 30, false, "T")) << "the press is not inside it";
    const auto controls = engine::DebugGui::ControlsThisFrame();
    ASSERT_EQ(controls.size(), 4u);
    EXPECT_FLOAT_EQ(controls[0].position.x, 10.0f);
    EXPECT_FLOAT_EQ(controls[0].position.y, 10.0f);
    // The margin of 10, the button's 100 + 20 and the label's 50 + 20 put the slider at 200.
    EXPECT_FLOAT_EQ(controls[1].position.x, 10.0f + 120.0f + 70.0f);
    EXPECT_FLOAT_EQ(controls[1].position.y, 15.0f) << "the slider";
    EXPECT_FLOAT_EQ(controls[2].position.y, 70.0f);
    EXPECT_FLOAT_EQ(controls[3].position.x, 130.0f);
    ASSERT_EQ(engine::DebugGui::LabelsThisFrame().size(), 1u);
    EXPECT_FLOAT_EQ(engine::DebugGui::LabelsThisFrame()[0].position.x, 130.0f);
}

}  // namespace
