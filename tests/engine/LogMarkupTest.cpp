/*
 * Checks the markup of log messages: for a terminal the tags become escapes, otherwise they
 * vanish, and the log file gets the plain form while captured lines keep the tags. Malformed tags
 * and very long lines are covered too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Log.h"

namespace {

// ansi is the result expected with the flag true, plain the one with false.
struct MarkupCase {
    const char* name;
    const char* text;
    const char* ansi;
    const char* plain;
};

TEST(LogMarkup, RichTextBecomesTerminalEscapesOrGoes) {
    // A reset clears all styles at once, so in the nested case bold must be written again after
    // the italic part ends.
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

// 100 kB of markup in one line is read in one pass: nesting past 64 open tags shows the further ones as
// text, so each closing tag writes back at most 64 escapes, and a run of '<' finds its '>' once.
TEST(LogMarkup, HundredKilobytesOfMarkupStayLinear) {
    std::string nested, closing;
    for (int i = 0; i < 8000; ++i) nested += "<b>";
    for (int i = 0; i < 8000; ++i) closing += "</b>";
    const std::string plain = engine::MarkupForTerminal(nested + "x" + closing, false);
    std::string expected;
    // The first 64 tags open styles and vanish, so 7936 remain as text; none of the closing tags
    // shows.
    for (int i = 64; i < 8000; ++i) expected += "<b>";
    EXPECT_EQ(plain, expected + "x");
    // Without the limit, 8000 closings that each rewrite the styles still open would write about
    // 32 million escapes.
    EXPECT_LT(engine::MarkupForTerminal(nested + "x" + closing, true).size(), 8000u * 80u);
    const std::string angles(100000, '<');
    EXPECT_EQ(engine::MarkupForTerminal(angles + ">", false), angles + ">");
}

TEST(LogMarkup, TheLogFileGetsEveryLineWithoutMarkup) {
    const auto path = std::filesystem::path(testing::TempDir()) / "log-markup-test.log";
    {
        // Old content that must be gone afterwards: setting the log file replaces it.
        std::ofstream old(path);
        old << "from before\n";
    }
    engine::LogCapture silence;
    // The setting outlives this test, so it is put back below. The information line must reach the
    // file even with it off.
    const bool verbose = engine::Debug::Verbose();
    engine::Debug::SetVerbose(false);
    ASSERT_TRUE(engine::Debug::SetLogFile(path));
    engine::Debug::Log("<b>information</b>");
    engine::Debug::LogWarning("<color=#FF0000>careful</color>");
    // Takes the file off the log before it is read back.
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
