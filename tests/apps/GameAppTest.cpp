/*
 * Runs the game's executable as a child process through RunGame and checks its exit code and the
 * text it printed, standard output and error together. The tests build a command line, often
 * around a script or content folder they have just written to the temporary folder, then search
 * the output for lines that must or must not appear. TempStore names one path for the whole
 * process, so the tests share a settings file and remove it wherever the next run must not start
 * from stored state. The scripts, logs and content folders they write carry the process id in
 * their names, which keeps test processes running side by side apart.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>

#include "apps/GameRun.h"

namespace {

using gamerun::RunGame;
using gamerun::RunResult;
using gamerun::TempStore;

TEST(GameApp, HelpListsTheOptions) {
    RunResult r = RunGame("--help");
    EXPECT_EQ(r.exitCode, 0);
    // EXPECT lets the loop go on after a miss, so a single run names each option the help text
    // lacks.
    for (const char* option :
         {"--content", "--store", "--input", "--frames", "--frame-time", "--seed", "--window", "--screenshot",
          "--record", "--list-tappable", "--verbose", "--log"})
        EXPECT_NE(r.output.find(option), std::string::npos) << option;
    // Each value is shown by what it is, as the README names it.
    for (const char* shown : {"--screenshot FRAME:FILE ...", "--store FILE", "--seed N|random", "--frames N"})
        EXPECT_NE(r.output.find(shown), std::string::npos) << shown << "\n" << r.output;
    // Searched over the whole help text, so the type word TEXT joined to FRAME:FILE fails here
    // under whichever option it appears.
    EXPECT_EQ(r.output.find("TEXT:FRAME:FILE"), std::string::npos) << r.output;
}

// Each unusable option is one line in plain words and the parser's exit code, before any play: 105 for a
// value out of its range, 107 for an option without the one it needs, 109 for one the game does not know.
TEST(GameApp, OptionErrorsSayTheRangeInPlainWords) {
    // The arguments go to a shell as they stand: --store "" reaches the game as an empty argument,
    // not as two quote characters. The two bounds of --frame-time have messages of their own, 2
    // being over the longest frame and 1e-30 positive but under the shortest, while 0 and abc
    // share the general one.
    const struct {
        const char* arguments;
        const char* said;
        int exitCode;
    } cases[] = {
        {"--frames -5", "--frames: a whole number, 0 or more", 105},
        {"--frames abc", "--frames: a whole number, 0 or more", 105},
        {"--frame-time 0", "--frame-time: seconds, more than 0", 105},
        {"--frame-time abc", "--frame-time: seconds, more than 0", 105},
        {"--frame-time 2", "--frame-time: at most 0.333 s (the engine's longest frame)", 105},
        {"--frame-time 1e-30", "--frame-time: at least 0.001 s (the level clock's millisecond)", 105},
        {"--store \"\"", "--store: a file name, not empty", 105},
        {"--record r.txt", "--record requires --window", 107},
        {"--fast", "The following argument was not expected: --fast", 109},
    };
    for (const auto& c : cases) {
        RunResult r = RunGame(c.arguments);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.arguments;
        EXPECT_NE(r.output.find(c.said), std::string::npos) << c.arguments << ": " << r.output;
        // A played run prints "Screen:" lines, so their absence shows that the option was refused
        // before play.
        EXPECT_EQ(r.output.find("Screen:"), std::string::npos) << c.arguments;
        // Holds the message to about a line. The longest expected text has fewer than 70
        // characters, so 300 leaves room for the parser's own words around it but not for a long
        // listing.
        EXPECT_LT(r.output.size(), 300u) << c.arguments << ": " << r.output;
    }
}

// Information lines stay off the terminal unless asked for, and go to the log file either way.
TEST(GameApp, InformationLinesGoToTheLogFileAndToTheTerminalOnlyWhenVerbose) {
    const auto store = TempStore();
    const auto log =
        std::filesystem::temp_directory_path() / ("game-app-test-" + std::to_string(getpid()) + ".log");
    // Without --verbose, but with a log file: the terminal must show neither the "[log]" lines nor
    // raw colour markup, while the file must still receive the lines.
    RunResult quiet = RunGame("--frames 30 --store " + store.string() + " --log " + log.string());
    EXPECT_EQ(quiet.exitCode, 0) << quiet.output;
    EXPECT_EQ(quiet.output.find("[log]"), std::string::npos) << quiet.output;
    EXPECT_EQ(quiet.output.find("<color"), std::string::npos) << quiet.output;
    // Read before the verbose run, which names the same log file; read later, the text could come
    // from that run and say nothing about the quiet one.
    std::ifstream file(log);
    // The parentheses around the first iterator are needed: without them the line declares a
    // function named logged instead of reading the file into a string.
    const std::string logged((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(logged.find("[log]"), std::string::npos) << logged;
    RunResult verbose = RunGame("--frames 30 --verbose --store " + store.string() + " --log " + log.string());
    EXPECT_NE(verbose.output.find("[log]"), std::string::npos) << verbose.output;
    std::filesystem::remove(store);
    std::filesystem::remove(log);
}

TEST(GameApp, ListsTheTappableObjectsOfTheLobby) {
    const auto store = TempStore();
    // During the intro the cinematic blocks the scene's taps: only the interface's controls are listed.
    RunResult intro = RunGame("--list-tappable 400 --store " + store.string());
    EXPECT_EQ(intro.exitCode, 0) << intro.output;
    EXPECT_NE(intro.output.find("Tappable: Lobby/MainCanvas/Skip/SkipPanel/SkipCutscene at "),
              std::string::npos)
        << intro.output;
    // The key box is part of the same scene but must not be offered yet; the second run below
    // expects it.
    EXPECT_EQ(intro.output.find("Tappable: Lobby/KeyBox"), std::string::npos) << intro.output;
    // The second run must not start from settings the first may have stored, so the file goes
    // between them as well as at the end.
    std::filesystem::remove(store);
    // In the shift, the stations; the mouse only while it is out of its nest.
    RunResult r = RunGame("--list-tappable 1500 --store " + store.string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // The pattern takes any path without spaces before the name, then needs " at " and two whole
    // numbers, either of which may be negative, as in "Tappable: Lobby/Desk1 at 120 -40". The name
    // has to end the path, since " at" follows it directly.
    for (const char* name : {"KeyBox", "Desk1", "Desk2", "Checkout"})
        EXPECT_TRUE(std::regex_search(r.output,
                                      std::regex(std::string("Tappable: \\S*") + name + " at -?\\d+ -?\\d+")))
            << name << ": " << r.output;
    EXPECT_EQ(r.output.find("Tappable: Lobby/Mouse"), std::string::npos) << r.output;
    // The list must come from a shift still in progress, not from the screen after it.
    EXPECT_EQ(r.output.find("Shift over"), std::string::npos);
    std::filesystem::remove(store);
}

// A step that cannot be played says what it could have been and ends the run at once.
TEST(GameApp, ScriptErrorsNameTheAlternativesAndStopTheRun) {
    const auto store = TempStore();
    const auto script =
        std::filesystem::temp_directory_path() / ("game-app-script-" + std::to_string(getpid()) + ".txt");
    const struct {
        const char* text;
        const char* said;
    } cases[] = {
        {"frame 3 tap-at 540 200\nframe 40 start Lobby_1\non \"Dialogue: Froggy\" tap SkipDialog\n"
         "on \"Dialogue: Hero\" tap SkipDialog\non \"Chat: Froggy: Serve them\" tap "
         "PhoneRurodozMessenger(Clone)/TapDetector\nafter 2500 tap PhoneRurodozMessenger(Clone)/TapDetector\n"
         "on \"Dialogue: Hero: Tap the key box\" tap TutorialKeyBox\non \"Dialogue: Hero: Tap a desk\" tap "
         "TutorialDesk1\nat 500 tap KeyBx\n",
         "line 9: no active object 'KeyBx' to tap; active tappable objects: KeyBox"},
        {"frame 3 tap-at 540 200\nframe 40 start Lobby_1\non \"Dialogue: Froggy\" tap SkipDialog\n"
         "on \"Dialogue: Hero\" tap SkipDialog\non \"Chat: Froggy: Serve them\" tap "
         "PhoneRurodozMessenger(Clone)/TapDetector\nafter 2500 tap PhoneRurodozMessenger(Clone)/TapDetector\n"
         "on \"Dialogue: Hero: Tap the key box\" tap TutorialKeyBox\non \"Dialogue: Hero: Tap a desk\" tap "
         "TutorialDesk1\nat 500 tap Desk3\n",
         "line 9: 'Desk3' is not active yet: nothing to tap"},
        {"frame 40 start Lobby_9\n",
         "line 1: no level named 'Lobby_9' in the levels manifest; its levels: Lobby_1"},
    };
    for (const auto& c : cases) {
        // The stream is a temporary that closes at the end of the statement, so the whole text is
        // in the file before the game opens it. Each case overwrites the file of the one before.
        std::ofstream(script) << c.text;
        RunResult r = RunGame("--input " + script.string() + " --store " + store.string());
        EXPECT_EQ(r.exitCode, 1) << c.text;
        EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
        // These words belong to the frame cap's error. Finding them would mean that the run went
        // on to its cap instead of ending at the faulty step.
        EXPECT_EQ(r.output.find("did not end within"), std::string::npos) << r.output;
        // Removed in each round, so that no case starts from what an earlier one stored. The
        // script file can wait until after the loop, as it is overwritten anyway.
        std::filesystem::remove(store);
    }
    std::filesystem::remove(script);
}

TEST(GameApp, StopsAfterTheFramesAsked) {
    auto store = TempStore();
    RunResult r = RunGame("--frames 10 --store " + store.string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // Reaching the number of frames asked for is a normal end: exit code 0 and a count of the
    // frames, with the shift still unfinished.
    EXPECT_NE(r.output.find("Played 10 frames"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Shift over"), std::string::npos) << r.output;
    std::filesystem::remove(store);
}

TEST(GameApp, ReportsAMissingBuildList) {
    // The folder exists but holds no build.json, so the run gets past finding the content folder
    // and fails on the list itself.
    auto empty = std::filesystem::temp_directory_path() / ("game-app-empty-" + std::to_string(getpid()));
    std::filesystem::create_directories(empty);
    RunResult r = RunGame("--content " + empty.string() + " --store " + TempStore().string());
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.output.find("No build list"), std::string::npos) << r.output;
    std::filesystem::remove_all(empty);
    // TempStore gives the same path on each call in one process, so this is the file named in the
    // command above. Removing a file that was not written is no error.
    std::filesystem::remove(TempStore());
}

// Build lists a player could leave behind: each gives an error line naming the file and the reason, and a
// non-zero exit, never a signal or silence.
TEST(GameApp, UnusableBuildListsAreReportedWithTheirFile) {
    // Only a path at this point; the loop creates the folder anew for each case.
    const auto content =
        std::filesystem::temp_directory_path() / ("game-app-lists-" + std::to_string(getpid()));
    // The expected messages quote the full path of the list, so it has to be known before the
    // table is built.
    const std::string list = (content / "build.json").string();
    // The expected text is a std::string because most entries are put together at run time from
    // the path. A null text is not an empty file: it asks for a folder in the place of build.json.
    struct Case {
        const char* name;
        const char* text;  // none: build.json is a folder
        std::string said;
    } cases[] = {
        {"a folder", nullptr, "The build list " + list + " cannot be read: it is not a regular file"},
        {"not JSON", "{", "The build list " + list + " is malformed"},
        {"no scenes", R"({"scenes": []})", "The build list " + list + " has no usable scene"},
        {"wrong types", R"({"scenes": [1, null, ""]})",
         "The build list " + list + ": entry 1 is not a scene path"},
        {"scene outside", R"({"scenes": ["../Elsewhere"]})",
         "The first scene '../Elsewhere' of the build list " + list + " could not be loaded"},
        {"scene missing", R"({"scenes": ["Scenes/Nothing"]})",
         "The first scene 'Scenes/Nothing' of the build list " + list + " could not be loaded"},
        {"script not a path", R"({"scenes": ["Scenes/Nothing"], "inputScript": 3})",
         "The build list " + list + ": 'inputScript' is not a path"},
        {"script outside", R"({"scenes": ["Scenes/Nothing"], "inputScript": "../../etc/passwd"})",
         "Input script '../../etc/passwd' "},
        {"script missing", R"({"scenes": ["Scenes/Nothing"], "inputScript": "Scripts/None.txt"})",
         "No input script at "},
    };
    for (const Case& c : cases) {
        // Adds the case's name to each failure below, since the checks themselves are the same for
        // all cases.
        SCOPED_TRACE(c.name);
        // Clearing the folder first matters after the case "a folder": build.json is then a
        // directory, and the next case could not open a file of that name for writing.
        std::filesystem::remove_all(content);
        std::filesystem::create_directories(content);
        // The raw literals go into the file unchanged, so "{" is a JSON object that never closes
        // and fails as malformed.
        if (c.text)
            std::ofstream(content / "build.json") << c.text;
        else
            std::filesystem::create_directories(content / "build.json");
        // Five frames bound the run in case a list is accepted by mistake.
        RunResult r =
            RunGame("--frames 5 --content " + content.string() + " --store " + TempStore().string());
        EXPECT_EQ(r.exitCode, 1) << r.output;
        // The three cases about the input script also name a scene that does not exist. The line
        // about the script must appear all the same, so a missing scene may not hide it.
        EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
        // The C++ runtime prints "terminate called" for an uncaught exception; the game has to
        // report the fault itself and exit with 1.
        EXPECT_EQ(r.output.find("terminate"), std::string::npos) << r.output;
    }
    std::filesystem::remove_all(content);
    std::filesystem::remove(TempStore());
}

// Writes a script file for one test and removes it with the test.
struct ScriptFile {
    // The path depends on the process alone, so only one ScriptFile may live at a time: a second
    // would overwrite the text of the first, and whichever ended first would remove the file for
    // both. The stream closes at the end of its statement, so the text is complete when the
    // constructor returns.
    explicit ScriptFile(const std::string& text)
        : path(std::filesystem::temp_directory_path() / ("game-app-script-" + std::to_string(getpid()))) {
        std::ofstream(path) << text;
    }
    // Runs however the scope is left, also when an ASSERT returns early from the test.
    ~ScriptFile() { std::filesystem::remove(path); }
    std::filesystem::path path;
};

// Scripts that cannot play: each names the file and line (or the missing file), and the exit is 1.
TEST(GameApp, UnusableInputScriptsAreErrorLines) {
    struct Case {
        const char* name;
        const char* text;  // none: the file does not exist
        std::string said;
    } cases[] = {
        {"missing file", nullptr, "No input script at "},
        {"missing object", "frame 3 tap Lobby/Nowhere\n",
         ", line 1: no active object 'Lobby/Nowhere' to tap"},
        {"unknown level", "# a comment\n\nframe 2 start NoSuchLevel\n",
         ", line 3: no level named 'NoSuchLevel'"},
        {"bad time", "frame soon tap Lobby\n", ", line 1: 'soon' is not a whole number"},
        {"bad when", "later 3 key Escape\n", ", line 1: 'later' is neither 'frame', 'at', 'after' nor 'on'"},
        {"bad delay", "after -5 key Escape\n", ", line 1: '-5' is not a whole number of 0 or more"},
        {"delay without action", "after 500\n", ", line 1: '' is not an action"},
        {"bad action", "frame 3 poke Lobby\n", ", line 1: 'poke' is not an action"},
        {"bad key", "frame 3 key Hyperspace\n", ", line 1: 'Hyperspace' is not a key name"},
        {"misspelt key", "frame 3 key Esc\n", ", line 1: 'Esc' is not a key name; the nearest: Escape, "},
        {"bad position", "frame 3 tap-at 10\n", ", line 1: 'tap-at' needs two numbers"},
        {"short drag", "frame 3 drag-at 10 20 30 40\n", ", line 1: 'drag-at' needs four numbers"},
        {"drag of no time", "frame 3 drag-at 10 20 30 40 soon\n", ", line 1: 'drag-at' needs four numbers"},
        {"drag without object", "frame 3 drag 10 0 500\n", ", line 1: 'drag' needs an object"},
        {"drag without move", "\nframe 3 drag Cursor ten 0 500\n", ", line 2: 'drag' needs an object"},
        {"drag of a missing object", "frame 3 drag Lobby/Nowhere 10 0 500\n",
         ", line 1: no active object 'Lobby/Nowhere' to drag"},
        {"bad frame time", "frame 0 frame-time 0\n",
         ", line 1: 'frame-time' needs a number of seconds from 0.001"},
        {"bad screen", "frame 0 screen 0 1920\n", ", line 1: 'screen' needs a width and a height of 1 to"},
        {"a frame past any run", "frame 9223372036854775807 key Escape\n",
         ", line 1: frame 9223372036854775807 is past the last a script may name, 1000000"},
        {"an endless frame", "frame 0 frame-time inf\n",
         ", line 1: 'frame-time' needs a number of seconds from 0.001 to 0.333"},
        {"a frame the clock never sees", "frame 0 frame-time 1e-30\n",
         ", line 1: 'frame-time' needs a number of seconds from 0.001 to 0.333"},
        {"a frame of a day", "frame 0 frame-time 86400\n",
         ", line 1: 'frame-time' needs a number of seconds from 0.001 to 0.333"},
    };
    auto store = TempStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop, so the file of one case is removed before the next case writes
        // its own under the same name.
        std::optional<ScriptFile> script;
        // emplace builds the object in place. Assigning a temporary ScriptFile would copy its path
        // and then destroy the temporary, whose destructor deletes the file before the game can
        // read it.
        if (c.text) script.emplace(c.text);
        // A case without text gets a path that nothing here creates.
        const std::string path = script
                                     ? script->path.string()
                                     : (std::filesystem::temp_directory_path() / "no-such-script").string();
        RunResult r = RunGame("--input " + path + " --store " + store.string());
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
    }
    std::filesystem::remove(store);
}

// A game that never ends its shift stops at the default cap (ten minutes of frames here, without a level)
// with an error line that says which line of the script was still waiting, and for what; --frames stops it
// earlier without one.
TEST(GameApp, TheDefaultFrameCapIsAnErrorAndFramesAskedAreNot) {
    const auto content =
        std::filesystem::temp_directory_path() / ("game-app-idle-" + std::to_string(getpid()));
    // Makes the content folder and its Scenes folder in one call. It has to come first, because
    // opening a file stream does not create folders.
    std::filesystem::create_directories(content / "Scenes");
    // The list names the scene without its ending; the file written next adds ".scene.json".
    std::ofstream(content / "build.json") << R"({"scenes": ["Scenes/Idle"]})";
    // One object without components: nothing in this content starts a level, so only a frame limit
    // or an error can end the run.
    std::ofstream(content / "Scenes" / "Idle.scene.json")
        << R"({"objects": [{"id": 1, "name": "Idle", "active": true, "components": []}]})";
    // A frame of 0.25 s stays under the longest allowed, 0.333 s, and keeps the run short: ten
    // minutes are 600 / 0.25 = 2400 frames, the number the messages below must give.
    const std::string common =
        "--frame-time 0.25 --content " + content.string() + " --store " + TempStore().string();
    RunResult capped = RunGame(common);
    EXPECT_EQ(capped.exitCode, 1) << capped.output;
    // The line break right after the bracket is part of the check: with no script given, nothing
    // may follow about one.
    EXPECT_NE(capped.output.find("The shift did not end within 2400 frames (600.00 s)\n"), std::string::npos)
        << capped.output;
    const struct {
        const char* script;
        const char* said;
    } waits[] = {
        {"on \"Dialogue: Frogy\" tap SkipDialog\n",
         ", line 1, waits for a printed line starting with \"Dialogue: Frogy\""},
        {"# the desk\n\nat 1500 tap Desk1\n",
         ", line 3, waits for level time 1500 ms of a shift, and no shift has started"},
        {"frame 1 key Space\nafter 700000 key Space\n", ", line 2, waits for 700000 ms of game time"},
    };
    for (const auto& wait : waits) {
        const ScriptFile script(wait.script);
        RunResult r = RunGame("--input " + script.path.string() + " " + common);
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find("The shift did not end within 2400 frames (600.00 s); the input script " +
                                script.path.string() + wait.said),
                  std::string::npos)
            << r.output;
    }
    // The same idle content, stopped after 5 frames, or 1.25 s of game time: now the limit was
    // asked for, so the exit code is 0.
    RunResult asked = RunGame("--frames 5 " + common);
    EXPECT_EQ(asked.exitCode, 0) << asked.output;
    EXPECT_NE(asked.output.find("Played 5 frames"), std::string::npos) << asked.output;
    std::filesystem::remove_all(content);
    std::filesystem::remove(TempStore());
}

// The output with the wall-clock time stamps of the components' log lines blanked.
std::string WithoutTimeStamps(const std::string& output) {
    // Static, so the pattern is compiled once. It matches a date of two, two and four digits, a
    // time with milliseconds, and AM or PM.
    static const std::regex stamp("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d\\.\\d{3} [AP]M");
    // The stamp becomes a fixed word and the rest of the line stays, so a log line that is
    // missing, added or moved still makes two outputs differ.
    return std::regex_replace(output, stamp, "<time>");
}

// Two runs of the same content and script print the same, frame counts included; only the log lines' time
// stamps differ.
TEST(GameApp, TwoRunsPrintTheSame) {
    auto store = TempStore();
    RunResult first = RunGame("--store " + store.string());
    // Without this the second run would start from what the first had stored and could rightly
    // print something else.
    std::filesystem::remove(store);
    RunResult second = RunGame("--store " + store.string());
    std::filesystem::remove(store);
    // Two runs that failed in the same way would also be equal. These two checks make sure that
    // what is compared is a shift played to its end.
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("Shift over: "), std::string::npos) << first.output;
    EXPECT_EQ(WithoutTimeStamps(first.output), WithoutTimeStamps(second.output));
}

// "--seed random" says its seed before anything else, and that seed plays the same run again; a seed is
// a whole number of 32 bits.
TEST(GameApp, ARandomSeedIsSaidFirstAndReplays) {
    auto store = TempStore();
    RunResult drawn = RunGame("--seed random --store " + store.string());
    std::filesystem::remove(store);
    EXPECT_EQ(drawn.exitCode, 0) << drawn.output;
    std::smatch m;
    // ASSERT, not EXPECT: the lines below use the match and would have no seed without it. The
    // match refers to characters inside drawn.output, so that string has to stay unchanged for as
    // long as the match is used.
    ASSERT_TRUE(std::regex_search(drawn.output, m, std::regex("^Seed: (\\d+)\n"))) << drawn.output;
    const std::string seed = m[1];
    RunResult replay = RunGame("--seed " + seed + " --store " + store.string());
    std::filesystem::remove(store);
    EXPECT_EQ(replay.output.find("Seed: "), std::string::npos) << "a given seed is not said";
    // Only the drawn run has the seed line, so it is cut off before comparing. The match includes
    // the line break: for "Seed: 42" that is 9 characters, and the rest starts at the next line.
    EXPECT_EQ(WithoutTimeStamps(drawn.output.substr(m[0].length())), WithoutTimeStamps(replay.output));

    // One below the range, one past the largest 32-bit value 4294967295, a number with a letter
    // after it, a word other than random, and an empty argument, which the shell makes of the two
    // quotes.
    for (const char* bad : {"-1", "4294967296", "7x", "clock", "\"\""}) {
        // A single frame keeps the run short should the value be accepted.
        RunResult refused = RunGame(std::string("--frames 1 --seed ") + bad + " --store " + store.string());
        EXPECT_NE(refused.exitCode, 0) << bad;
        EXPECT_NE(refused.output.find("--seed"), std::string::npos) << refused.output;
        EXPECT_EQ(refused.output.find("Played"), std::string::npos) << bad << " was played";
    }
}

// Options that cannot be used say so in one line and exit 1 before anything plays: a screenshot that is
// not FRAME:FILE (the option parser's message), a screenshot into a folder that does not exist, a
// recording without a window, and a window without a display.
TEST(GameApp, UnusablePictureAndWindowOptionsAreRefused) {
    auto store = TempStore();
    // Starts with a space because it is appended directly to the options before it.
    const std::string common = " --store " + store.string();
    // The colon is there, but x is not a frame number.
    RunResult notFrameFile = RunGame("--screenshot x:y" + common);
    EXPECT_NE(notFrameFile.exitCode, 0);
    EXPECT_NE(notFrameFile.output.find("'x:y' is not FRAME:FILE"), std::string::npos) << notFrameFile.output;

    const std::string nowhere =
        (std::filesystem::temp_directory_path() / "no-such-folder" / "lobby.png").string();
    RunResult noFolder = RunGame("--screenshot 10:" + nowhere + common);
    EXPECT_EQ(noFolder.exitCode, 1);
    EXPECT_EQ(noFolder.output.find("Screen:"), std::string::npos) << noFolder.output;  // nothing played
    EXPECT_NE(noFolder.output.find("Can't write the picture " + nowhere + ": there is no folder"),
              std::string::npos)
        << noFolder.output;
    // Exactly one line break: the error is the whole output, with no further line before or after
    // it.
    EXPECT_EQ(std::count(noFolder.output.begin(), noFolder.output.end(), '\n'), 1) << noFolder.output;

    RunResult recordHeadless =
        RunGame("--record " + (std::filesystem::temp_directory_path() / "r.txt").string() + common);
    // The option parser refuses this one, so the code is only required not to be 0, unlike the
    // missing folder, which the game reports with 1.
    EXPECT_NE(recordHeadless.exitCode, 0);
    EXPECT_NE(recordHeadless.output.find("--record requires --window"), std::string::npos)
        << recordHeadless.output;

    // Without a display the game's own line alone (no library's probing before it), naming the way out.
    RunResult noDisplay =
        RunGame("--window" + common, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=");
    // The env command removes both display variables and any driver chosen for SDL.
    // XDG_RUNTIME_DIR is emptied too, because a Wayland client without WAYLAND_DISPLAY tries the
    // default socket in that folder and could still find the session of whoever runs the tests.
    EXPECT_EQ(noDisplay.exitCode, 1);
    EXPECT_EQ(
        noDisplay.output,
        "No display: --window needs a graphical session; run it on a virtual one with xvfb-run (xvfb-run "
        "-a ./build/default/apps/game --window), or without --window\n");
    std::filesystem::remove(store);
}

}  // namespace
