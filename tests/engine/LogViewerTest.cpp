/*
 * Checks that an enabled LogViewer keeps just the newest maxLines lines with their type, and that
 * a disabled one takes in nothing more.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/LogViewer.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

using namespace engine;

TEST(LogViewer, KeepsTheLastLinesWhileEnabled) {
    Runtime runtime;
    LogCapture quiet;
    auto* viewer = SceneObject::Create("Console")->AddComponent<LogViewer>();
    viewer->maxLines = 2;
    for (const char* line : {"one", "two", "three"}) Debug::Log(line);
    runtime.Step(0.02f);
    // Three lines went in with room for two, so "one" has dropped out.
    ASSERT_EQ(viewer->Lines().size(), 2u);
    EXPECT_EQ(viewer->Lines().front().message, "two");
    Debug::LogError("four");
    EXPECT_EQ(viewer->Lines().back().message, "four");
    EXPECT_EQ(viewer->Lines().back().type, LogType::Error);

    viewer->SetEnabled(false);
    Debug::Log("unseen");
    EXPECT_EQ(viewer->Lines().back().message, "four");
}
