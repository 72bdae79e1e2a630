#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace {

struct MarkupCase {
    const char* name;
    const char* text;
    const char* ansi;
    const char* plain;
};

TEST(LogMarkup, RichTextBecomesTerminalEscapesOrGoes) {
    const MarkupCase cases[] = {
        {"colour", "<color=#808080FF>12:00</color> go", "\x1b[38;2;128;128;128m12:00\x1b[0m go", "12:00 go"},
        {"named colour", "<color=red>!</color>", "\x1b[38;2;255;0;0m!\x1b[0m", "!"},
        {"bold", "<b>Hi</b>", "\x1b[1mHi\x1b[0m", "Hi"},
        {"nested", "<b>a<i>b</i>c</b>", "\x1b[1ma\x1b[3mb\x1b[0m\x1b[1mc\x1b[0m", "abc"},
        {"unclosed", "<i>open", "\x1b[3mopen\x1b[0m", "open"},
        {"no tag", "a < b and <x> and <color=nope>", "a < b and <x> and <color=nope>",
         "a < b and <x> and <color=nope>"},
        {"stray close", "done</b>", "done", "done"},
        {"no end", "a <b", "a <b", "a <b"},
    };
    for (const MarkupCase& c : cases) {
        EXPECT_EQ(engine::MarkupForTerminal(c.text, true), c.ansi) << c.name;
        EXPECT_EQ(engine::MarkupForTerminal(c.text, false), c.plain) << c.name;
    }
}

TEST(LogMarkup, TheLogFileGetsEveryLineWithoutMarkup) {
    const auto path = std::filesystem::path(testing::TempDir()) / "log-markup-test.log";
    {
        std::ofstream old(path);
        old << "from before\n";
    }
    engine::LogCapture silence;
    const bool verbose = engine::Debug::Verbose();
    engine::Debug::SetVerbose(false);
    ASSERT_TRUE(engine::Debug::SetLogFile(path));
    engine::Debug::Log("<b>information</b>");
    engine::Debug::LogWarning("<color=#FF0000>careful</color>");
    engine::Debug::SetLogFile({});
    engine::Debug::SetVerbose(verbose);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "[log] information\n[warning] careful\n");
    // The sinks keep the markup as written.
    ASSERT_EQ(silence.Lines().size(), 2u);
    EXPECT_EQ(silence.Lines()[0].message, "<b>information</b>");
    std::filesystem::remove(path);
}

}  // namespace
