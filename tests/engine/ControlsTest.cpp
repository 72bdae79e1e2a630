/*
 * Sends injected pointer, key and text input through whole runtime steps to a toggle, a slider and
 * an input field, then compares their values with what their listeners heard. Elements are placed
 * by offsets from the screen's centre, and the numbers in the tests follow from the element sizes.
 * Input is injected first and takes effect in the step after it, so a check belongs after a step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "InterfaceFixture.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/Toggle.h"

using namespace engine;

namespace {

class ControlsTest : public InterfaceFixture {
protected:
    void SetUp() override { root = MakeCanvas("Root"); }
    // Press and release each get their own step, so the control sees the button held for one frame
    // before it is let go.
    void Tap(glm::vec2 at) {
        runtime.GetInput().InjectPointerDown(at);
        runtime.Step(0.1f);
        runtime.GetInput().InjectPointerUp(at);
        runtime.Step(0.1f);
    }
    SceneObject* root = nullptr;
};

TEST_F(ControlsTest, ToggleTurnsOverOnClickAndShowsItsTick) {
    SceneObject* object = MakeElement("Toggle", root, {100, 100});
    auto* toggle = object->AddComponent<Toggle>();
    auto* tick = MakeElement("Tick", object, {50, 50})->GetComponent<Image>();
    toggle->graphic = tick;
    std::vector<bool> heard;
    toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    // The tick reaches 25 from the centre and the toggle 50, so 30 on both axes misses the first
    // and hits the second. The toggle starts on, so this click turns it off.
    Tap(FromCentre({30, 30}));  // beside the tick, on the toggle's own image
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(tick->IsEnabled());
    Tap(FromCentre({0, 0}));  // on the tick: the click goes up to the toggle
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    // This change must not reach the listener, and neither must the click on the disabled toggle,
    // so the count below stays at 2.
    toggle->SetIsOnWithoutNotify(false);
    toggle->interactable = false;
    Tap(FromCentre({0, 0}));
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ControlsTest, SliderClampsRoundsAndFollowsThePointer) {
    auto* slider = MakeElement("Slider", root, {200, 40})->AddComponent<Slider>();
    slider->maxValue = 10.0f;
    struct Case {
        bool whole;
        float set, read;
    };
    // Each row is the whole-number flag, the value set and the value read. With whole numbers 3.4
    // becomes 3; 12 is cut to the maximum of 10, and -1 is raised to 0.
    const Case cases[] = {
        {false, 3.4f, 3.4f}, {true, 3.4f, 3.0f}, {true, 12.0f, 10.0f}, {false, -1.0f, 0.0f}};
    for (const Case& c : cases) {
        slider->wholeNumbers = c.whole;
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.read) << c.set;
    }
    slider->wholeNumbers = false;
    std::vector<float> heard;
    // Added after the table has run, so the values set there are not in the list.
    slider->onValueChanged.AddListener([&](float value) { heard.push_back(value); });
    Input& input = runtime.GetInput();
    // The slider spans -100 to 100, so -50 is 50 of 200 along: a quarter of 10 is 2.5. At 50 it is
    // 150 of 200, giving 7.5.
    input.InjectPointerDown(FromCentre({-50, 0}));  // a quarter of the way along
    runtime.Step(0.1f);
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    input.InjectPointerMove(FromCentre({50, 5}));
    runtime.Step(0.1f);
    input.InjectPointerMove(FromCentre({300, 5}));  // beyond the end
    runtime.Step(0.1f);
    // Letting go where the last move ended changes no value, so the list has no fourth entry.
    input.InjectPointerUp(FromCentre({300, 5}));
    runtime.Step(0.1f);
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 7.5f, 10.0f}));
}

TEST_F(ControlsTest, InputFieldTakesTypedTextWhileFocused) {
    auto* field = MakeElement("Name", root, {300, 60})->AddComponent<InputField>();
    MakeElement("Elsewhere", root, {100, 100}, {0, 300})->AddComponent<Button>();
    field->characterLimit = 8;
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& text) { changes.push_back(text); });
    field->onEndEdit.AddListener([&](const std::string& text) { ends.push_back(text); });
    Input& input = runtime.GetInput();
    auto type = [&](const char* text) {
        input.InjectText(text);
        runtime.Step(0.1f);
    };
    auto press = [&](const char* key) {
        input.InjectKeyDown(key);
        runtime.Step(0.1f);
        input.InjectKeyUp(key);
        runtime.Step(0.1f);
    };
    type("ignored");
    EXPECT_EQ(field->text(), "") << "not focused yet";
    Tap(FromCentre({0, 0}));
    EXPECT_TRUE(field->isFocused());
    // The text has eleven characters and the limit is 8. What is kept takes ten bytes, because the
    // two accented letters have two bytes each.
    type("h\xc3\xa9llo w\xc3\xb6rld");
    EXPECT_EQ(field->text(), "h\xc3\xa9llo w\xc3\xb6") << "eight characters, not bytes";
    // One press removes both bytes of the last letter; removing a single byte would leave broken
    // UTF-8.
    press("Backspace");
    EXPECT_EQ(field->text(), "h\xc3\xa9llo w");
    press("Return");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"h\xc3\xa9llo w"}));
    // The typed string counts as one change and Backspace as the other. Return ends the edit
    // without a change.
    EXPECT_EQ(changes.size(), 2u);

    Tap(FromCentre({0, 0}));
    // Losing the selection ends the edit just as Return does, so the end listener hears a second
    // call.
    Tap(FromCentre({0, 300}));  // another control takes the selection
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends.size(), 2u);
}

}  // namespace
