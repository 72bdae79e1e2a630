/*
 * Checks that a condition named as text, either a field or a method, hides what it governs only
 * when it clearly says so, and that an undecidable condition leaves it shown. The fixture
 * registers the test types before each test and keeps the description of Conditions, in which
 * method conditions are looked up. Objects reach a method condition through a provider callback,
 * which may give null or an object of an unrelated type. The last test covers the default editor
 * mode and its numeric values.
 */
#include <gtest/gtest.h>

#include "GameTestFixture.h"
#include "ReflectionTestTypes.h"
#include "engine/TypeRegistry.h"
#include "framework/FieldDrawingAttributes.h"

using namespace KTN;
using namespace reflection_test;

namespace {

class FieldDrawingAttributesTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        RegisterReflectionTestTypes(engine::TypeRegistry::Global());
        // The description is found by name, so registration has to come first. A failed ASSERT in
        // SetUp keeps the test body from running, so no test dereferences a null description.
        conditions = engine::TypeRegistry::Global().Description("Conditions");
        ASSERT_NE(conditions, nullptr);
    }
    const engine::TypeDescription* conditions = nullptr;
    Conditions hidden;  // visible is false
};

}  // namespace

TEST_F(FieldDrawingAttributesTest, FieldConditionShowsWhenItCannotDecide) {
    struct Case {
        const char* field;
        bool shown;
    };
    // The value of visible, false in hidden, decides the first case. The other two give no usable
    // answer and so end in true.
    const Case cases[] = {{"visible", false}, {"missing", true}, {"count", true}};
    for (const Case& c : cases)
        EXPECT_EQ(c.shown, ConditionalHideAttribute(c.field).GetConditionalHideAttributeResult(hidden))
            << c.field;
    Conditions shown;
    shown.visible = true;
    EXPECT_TRUE(ConditionalHideAttribute("visible").GetConditionalHideAttributeResult(shown));
}

TEST_F(FieldDrawingAttributesTest, MethodConditionShowsUnlessTheMethodSaysOtherwise) {
    Overloaded stranger;
    struct Case {
        const char* method;
        engine::Object* provided;
        bool shown;
    };
    const Case cases[] = {
        {"IsShown", &hidden, false},  {"IsShown", nullptr, true},  // no object for an instance condition
        {"IsShown", &stranger, true},                              // an object of another type
        {"Throws", &hidden, true},                                 // the call fails
        {"Missing", &hidden, true},   {"", &hidden, true},
    };
    for (const Case& c : cases) {
        // True marks a condition called on an object, false a class-wide one.
        const ConditionalHideFunctionAttribute attribute(c.method, true);
        EXPECT_EQ(c.shown, attribute.GetConditionalHideAttributeResult(*conditions, [&] {
            return c.provided;
        })) << c.method;
    }
    // A class-wide condition is called even when the provider gives nothing, or there is no provider.
    const ConditionalHideFunctionAttribute staticCondition("StaticShown", false);
    EXPECT_FALSE(staticCondition.GetConditionalHideAttributeResult(
        *conditions, [] { return static_cast<engine::Object*>(nullptr); }));
    EXPECT_FALSE(staticCondition.GetConditionalHideAttributeResult(*conditions));
    // One call with the null-giving provider and one without a provider make 2.
    EXPECT_EQ(2, Log().staticConditionCalls);
    EXPECT_NE(nullptr, staticCondition.GetStaticMethod(*conditions));
    EXPECT_EQ(nullptr, staticCondition.GetInstanceMethod(*conditions));
}

TEST_F(FieldDrawingAttributesTest, EditorModeIsCompleteUntilChanged) {
    EXPECT_EQ(KTNEditorMode::Mode::Complete, KTNEditorMode::selected());
    // selected() returns a reference to shared state, so the assignment is seen by the next call.
    KTNEditorMode::selected() = KTNEditorMode::Mode::LevelDesign;
    EXPECT_EQ(16, static_cast<int>(KTNEditorMode::selected()));
    EXPECT_EQ(0, static_cast<int>(KTNEditorMode::Mode::Simplified));
    EXPECT_EQ(128, static_cast<int>(KTNEditorMode::Mode::Complete));
    EXPECT_TRUE(EditorSettingAttribute("label").showGUI);
}
