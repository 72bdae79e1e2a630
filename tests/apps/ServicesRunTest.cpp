/*
 * Plays the game on a store in a new folder and checks the lines its services leave in the
 * services.log beside that store. One test lets the run finish and looks at both its printed
 * output and the log. The other starts the program itself with fork and exec, so that it can kill
 * it mid-shift and see what had already been written. Both split text with Lines and match it with
 * InOrder, which allows other lines in between but not a changed order.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "apps/GameRun.h"
#include "engine/SettingsStore.h"

namespace {

// The position of each wanted line in `lines`, in order; npos from the first one missing.
std::vector<size_t> InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
    // Each search starts on the line after the last match, so one line cannot serve two wanted
    // texts: in the lines a, b, a, wanting b, a gives 1, 2 and wanting b, b gives 1, npos.
    std::vector<size_t> at;
    size_t from = 0;
    for (const std::string& want : wanted) {
        size_t found = std::string::npos;
        for (size_t i = from; i < lines.size(); ++i) {
            if (lines[i].find(want) != std::string::npos) {
                found = i;
                break;
            }
        }
        at.push_back(found);
        if (found == std::string::npos) break;
        from = found + 1;
    }
    return at;
}

// Splits without keeping the newlines, and a closing newline adds no empty line: "a\n\nb\n" gives
// "a", "" and "b", and an empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// A folder of its own for one run's stored settings and logs, removed after the test.
struct RunFolder {
    RunFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "game-services-XXXXXX").string();
        // mkdtemp fills in the X's in place, so it needs a writable buffer. On failure `path`
        // stays empty, which each test rules out before using the folder.
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~RunFolder() {
        // With an error code a failed removal is dropped; an exception leaving a destructor would
        // end the whole test program.
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::string Recorded() const {
        std::ifstream file(path / "services.log");
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }
    std::filesystem::path path;
};

}  // namespace

TEST(ServicesRun, TheDemoReportsItsAchievementAndRecordsTheServicesInOrder) {
    RunFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const gamerun::RunResult run = gamerun::RunGame("--store " + (folder.path / "settings.db").string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    const std::vector<size_t> printed = InOrder(
        Lines(run.output), {"Achievement: first_shift unlocked", "Screen: popup EndOfShift", "Stars:"});
    // Three entries prove only that the first two texts were found, since a miss on the last still
    // adds its npos; the check of back() settles the third.
    EXPECT_EQ(printed.size(), 3u);
    EXPECT_NE(printed.back(), std::string::npos) << run.output;

    const std::string recorded = folder.Recorded();
    const std::vector<std::string> lines = Lines(recorded);
    const std::vector<size_t> at =
        InOrder(lines, {"attribution start key=", "attribution event app_opened",
                        "attribution event level_started level=1", "attribution event level_played",
                        "publisher initialize", "publisher enforce EndOfLevel Won 1_1_story",
                        "publisher trackEvent levelCompleted level=1_1_story"});
    EXPECT_EQ(at.size(), 7u);
    EXPECT_NE(at.back(), std::string::npos) << recorded;
    for (const std::string& line : lines) {
        if (line.rfind("attribution start", 0) == 0 || line.rfind("attribution initialize", 0) == 0) {
            EXPECT_TRUE(line.ends_with("key=set") || line.ends_with("key=missing")) << line;
        }
    }
    // The customer id is in the record of a development build only.
    engine::SettingsStore store;
    ASSERT_TRUE(store.Open(folder.path / "settings.db"));
    const std::string id = store.GetString("customer id");
    // An empty id would be found in any text, so the searches below need a real one.
    ASSERT_FALSE(id.empty());
#if GAME_DEVELOPMENT
    EXPECT_NE(recorded.find("attribution customer user id " + id + "\n"), std::string::npos) << recorded;
#else
    EXPECT_NE(recorded.find("attribution customer user id set\n"), std::string::npos) << recorded;
    EXPECT_EQ(recorded.find(id), std::string::npos) << recorded;
#endif
}

TEST(ServicesRun, ARunKilledMidShiftKeepsEveryRecordWrittenBeforeTheKill) {
    RunFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const std::string store = (folder.path / "settings.db").string();
    int output[2];
    ASSERT_EQ(pipe(output), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        close(output[0]);
        close(output[1]);
        execl(GAME_APP_PATH, GAME_APP_PATH, "--store", store.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit skips the exit handlers and buffered output that
        // the child copied from the test program.
        _exit(127);
    }
    // While the parent held a write end too, getline would never see the end of the output, and a
    // run that stopped early would hang the test.
    close(output[1]);
    // Killed at the first guest's arrival: the shift has started, and its start has been recorded.
    std::string seen;
    bool midShift = false;
    if (FILE* printed = fdopen(output[0], "r")) {
        char* line = nullptr;
        size_t capacity = 0;
        while (!midShift && getline(&line, &capacity, printed) >= 0) {
            seen += line;
            midShift = std::string(line).find(" arrives") != std::string::npos;
        }
        free(line);
        // The kill comes before the pipe is closed: a game still printing into a closed pipe could
        // die of SIGPIPE instead, and the signal check below would fail.
        kill(child, SIGKILL);
        fclose(printed);
    } else {
        kill(child, SIGKILL);
        close(output[0]);
    }
    int status = 0;
    // Once the child is reaped it can write nothing more, so the log read below is final.
    waitpid(child, &status, 0);
    ASSERT_TRUE(midShift) << seen;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run ended before the kill";

    const std::string recorded = folder.Recorded();
    const std::vector<size_t> at = InOrder(
        Lines(recorded), {"attribution debug", "attribution initialize key=", "attribution start key=",
                          "attribution event app_opened", "attribution event level_started level=1"});
    EXPECT_EQ(at.size(), 5u);
    EXPECT_NE(at.back(), std::string::npos) << recorded;
    EXPECT_TRUE(recorded.ends_with('\n')) << "whole lines only: " << recorded;
}
