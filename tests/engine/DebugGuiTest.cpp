/*
 * Draws an immediate-mode interface from a component's callback and checks what it records, where
 * it lays things out and how it reacts to input. A test stores a drawing lambda in the probe,
 * injects input and runs a frame, in which the lambda is called once for each pass. After the
 * frame the tests read the recorded labels, controls and scroll views. Input positions count from
 * the bottom of the screen and interface positions from the top, so the press helper converts
 * between them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DebugGui.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"

using namespace engine;

namespace {

// Runs the test's drawing in every interface pass.
struct GuiProbe : Component {
    std::function<void()> draw;
    // Runs several times a frame, so whatever the lambda counts or appends adds up over the
    // passes. An unset function draws nothing.
    void OnGuiPass() override {
        if (draw) draw();
    }
};

class DebugGuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The expected positions rest on this size: the right edge is at 1000, and the height of
        // 800 is used to turn y over.
        Screen::SetDevice(1000, 800, 100.0f);
        runtime.debugGuiEnabled = true;
        probe = SceneObject::Create("Gui")->AddComponent<GuiProbe>();
    }
    void Frame() { runtime.Step(0.02f); }
    // A press at interface pixels (from the top-left), in the next frame.
    void PressAt(glm::vec2 at) {
        // Turns y over for the input side: 20 from the top is sent as 780 from the bottom.
        runtime.GetInput().InjectPointerDown({at.x, 800.0f - at.y});
        Frame();
        // The release is only queued here and is handled by the next frame, so on return the
        // button is still down.
        runtime.GetInput().InjectPointerUp({at.x, 800.0f - at.y});
    }
    static DebugGui::Style Fixed(float width, float height) {
        DebugGui::Style style;
        style.fixedWidth = width;
        style.fixedHeight = height;
        return style;
    }

    Runtime runtime;
    GuiProbe* probe = nullptr;
};

TEST_F(DebugGuiTest, EachFrameRunsLayoutThenOnePassPerEventThenRepaintAndRecordsOnce) {
    std::vector<std::string> passes;
    probe->draw = [&] {
        const DebugGui::Event* event = DebugGui::CurrentEvent();
        ASSERT_NE(event, nullptr);
        // Indexed by the event type's numeric value, so the names must stay in the same order as
        // the enumerators.
        const char* names[] = {"Layout", "MouseDown", "MouseUp", "KeyDown", "KeyUp", "Repaint"};
        passes.push_back(std::string(names[static_cast<int>(event->type)]) + ":" + event->keyCode +
                         event->character);
        // Drawn in each of the five passes of the first frame, yet expected once in that frame's
        // record.
        DebugGui::Label({0, 0, 10, 10}, "once");
    };
    runtime.GetInput().InjectPointerDown({5, 5});
    runtime.GetInput().InjectKeyDown("Return");
    // Typed text arrives as a single KeyDown that carries the whole string and no key code, unlike
    // "Return", which has a code and no text.
    runtime.GetInput().InjectText("ab");
    Frame();
    EXPECT_EQ(passes, (std::vector<std::string>{"Layout:", "MouseDown:", "KeyDown:Return", "KeyDown:ab",
                                                "Repaint:"}));
    EXPECT_EQ(DebugGui::LabelsThisFrame().size(), 1u);

    passes.clear();
    runtime.GetInput().InjectKeyUp("Return");
    Frame();
    EXPECT_EQ(passes, (std::vector<std::string>{"Layout:", "KeyUp:Return", "Repaint:"}));
    // The event exists only while a pass is running.
    EXPECT_EQ(DebugGui::CurrentEvent(), nullptr);
}

// A row of two columns, flexible space and a last item: the columns sit side by side, each as wide as
// its widest item, and the flexible space pushes the last item to the right edge of the screen.
TEST_F(DebugGuiTest, GroupsLayOutRowsAndColumnsAndFlexibleSpaceTakesWhatTheRowLeaves) {
    probe->draw = [&] {
        DebugGui::BeginHorizontal();
        DebugGui::BeginVertical();
        DebugGui::Button(DebugGui::GetRect("A", Fixed(100, 20)), "A");
        DebugGui::Button(DebugGui::GetRect("B", Fixed(80, 20)), "B");
        DebugGui::EndVertical();
        DebugGui::BeginVertical();
        DebugGui::Button(DebugGui::GetRect("C", Fixed(50, 30)), "C");
        DebugGui::EndVertical();
        DebugGui::FlexibleSpace();
        DebugGui::Button(DebugGui::GetRect("D", Fixed(40, 10)), "D");
        DebugGui::EndHorizontal();
        DebugGui::Button(DebugGui::GetRect("E", Fixed(10, 10)), "E");
    };
    Frame();
    const auto controls = DebugGui::ControlsThisFrame();
    ASSERT_EQ(controls.size(), 5u);
    // The first column is as wide as its widest item, 100, so C starts there. D is 40 wide and
    // ends at 1000, so it starts at 960. The row is as tall as its tallest column, 20 + 20, which
    // puts E at 40.
    const Rect expected[] = {
        {0, 0, 100, 20}, {0, 20, 80, 20}, {100, 0, 50, 30}, {960, 0, 40, 10}, {0, 40, 10, 10}};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(controls[i].text);
        EXPECT_EQ(controls[i].position, expected[i]);
    }
}

TEST_F(DebugGuiTest, MatrixAndScrollViewMoveWhatIsDrawnAndWhereItIsClicked) {
    int clicks = 0;
    probe->draw = [&] {
        // The matrix moves things 150 to the right, and the scroll offset of 10 moves the content
        // up. The button therefore covers x from 150 to 250 and y from -10 to 30, while the view
        // itself stays at y 0.
        DebugGui::SetMatrix(glm::translate(glm::mat4(1.0f), glm::vec3(150.0f, 0.0f, 0.0f)));
        DebugGui::Style bar = Fixed(0, 12);
        DebugGui::BeginScrollView({0.0f, 10.0f}, 300.0f, 200.0f, bar, bar, bar, bar);
        if (DebugGui::Button(DebugGui::GetRect("In", Fixed(100, 40)), "In")) ++clicks;
        DebugGui::EndScrollView();
    };
    Frame();
    ASSERT_EQ(DebugGui::ControlsThisFrame().size(), 1u);
    EXPECT_EQ(DebugGui::ControlsThisFrame()[0].position, (Rect{150, -10, 100, 40}));
    ASSERT_EQ(DebugGui::ScrollViewsThisFrame().size(), 1u);
    EXPECT_EQ(DebugGui::ScrollViewsThisFrame()[0].position, (Rect{150, 0, 300, 200}));
    EXPECT_FLOAT_EQ(DebugGui::ScrollViewsThisFrame()[0].horizontalBar.fixedHeight, 12.0f);

    PressAt({160, 20});  // inside the button as drawn
    // The release has not been handled yet, so the click was counted on the press.
    EXPECT_EQ(clicks, 1);
    // Lets the waiting release through before the next press.
    Frame();
    PressAt({20, 20});  // where the button would be without the matrix
    EXPECT_EQ(clicks, 1);
}

TEST_F(DebugGuiTest, TextFieldTakesTypingOnlyWithFocusAndBackspaceTakesACharacterBack) {
    std::string text;
    bool focus = false;
    probe->draw = [&] {
        // Names the control drawn next, so it has to come directly before the text field.
        DebugGui::SetNextControlName("field");
        text = DebugGui::TextField({0, 0, 100, 20}, text, DebugGui::CurrentSkin().textField);
        if (focus) DebugGui::FocusControl("field");
    };
    runtime.GetInput().InjectText("ignored");
    Frame();
    EXPECT_EQ(text, "");

    // Focus is asked for after the field is drawn, so one frame runs first to have it in place
    // before any text arrives.
    focus = true;
    Frame();
    runtime.GetInput().InjectText("12é");
    Frame();
    EXPECT_EQ(text, "12é");
    // The last letter takes two bytes in UTF-8 and has to go as a whole.
    runtime.GetInput().InjectKeyDown("Backspace");
    Frame();
    EXPECT_EQ(text, "12");
    EXPECT_EQ(DebugGui::GetNameOfFocusedControl(), "field");
    ASSERT_EQ(DebugGui::ControlsThisFrame().size(), 1u);
    EXPECT_EQ(DebugGui::ControlsThisFrame()[0].name, "field");
}

TEST_F(DebugGuiTest, TextIsMeasuredWithoutItsMarkupAndStylesCopyFromTheSkin) {
    // A copy by value, so the font size set on it must not reach the skin.
    DebugGui::Style style = DebugGui::CurrentSkin().label;
    style.fontSize = 20;
    struct Case {
        bool richText;
        const char* text;
        glm::vec2 size;
    };
    for (const Case& c :
         {Case{false, "<b>ab</b>", {9 * 11.0f, 24.0f}}, Case{true, "<b>ab</b>\ncd", {2 * 11.0f, 48.0f}}}) {
        SCOPED_TRACE(c.text);
        style.richText = c.richText;
        const glm::vec2 size = DebugGui::CalcSize(style, c.text);
        EXPECT_FLOAT_EQ(size.x, c.size.x);
        EXPECT_FLOAT_EQ(size.y, c.size.y);
    }
    // The copy changed; the skin did not.
    EXPECT_EQ(DebugGui::CurrentSkin().label.fontSize, 0);
}

}  // namespace
