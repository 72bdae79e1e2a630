/*
 * Checks that the log macros write their text and leave the function on failure, and that Where
 * puts a component's type and object ahead of a message. Counted shows whether a text was built at
 * all.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Animator.h"
#include "engine/LogCheck.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace {

using engine::LogCapture;
using engine::LogType;

int built = 0;
std::string Counted(const char* text) {
    ++built;
    return text;
}

int Checked(bool failed) {
    // On failure this logs an error and returns -1; the text is evaluated only then.
    ENGINE_FAIL_IF_V(failed, -1, Counted("refused"));
    return 1;
}

void Warned(bool failed, int& reached) {
    // On failure this logs a warning and returns, so reached stays as it was.
    ENGINE_WARN_IF(failed, Counted("skipped"));
    ++reached;
}

TEST(LogCheck, AFailedCheckLogsItsTextAndReturnsAndAPassedOneBuildsNoText) {
    LogCapture capture;
    built = 0;
    EXPECT_EQ(Checked(false), 1);
    int reached = 0;
    Warned(false, reached);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(built, 0);
    EXPECT_TRUE(capture.Lines().empty());

    EXPECT_EQ(Checked(true), -1);
    Warned(true, reached);
    EXPECT_EQ(reached, 1);
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].type, LogType::Error);
    EXPECT_EQ(capture.Lines()[0].message, "refused");
    EXPECT_EQ(capture.Lines()[1].type, LogType::Warning);
    EXPECT_EQ(capture.Lines()[1].message, "skipped");
}

TEST(LogCheck, WhereNamesTheComponentsTypeAndObject) {
    engine::Runtime runtime;
    auto* animator = engine::SceneObject::Create("Door")->AddComponent<engine::Animator>();
    EXPECT_EQ(engine::Where(animator, "no controller"), "Animator on 'Door': no controller");
    // A null component gets placeholder names.
    EXPECT_EQ(engine::Where(nullptr, "lost"), "Component on '(no object)': lost");
}

}  // namespace
