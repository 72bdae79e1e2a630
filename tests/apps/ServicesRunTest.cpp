#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "apps/GameRun.h"

namespace {

// The position of each wanted line in `lines`, in order; npos from the first one missing.
std::vector<size_t> InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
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

}  // namespace

TEST(ServicesRun, TheDemoReportsItsAchievementAndRecordsTheServicesInOrder) {
    std::string pattern = (std::filesystem::temp_directory_path() / "game-services-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder(pattern);
    const gamerun::RunResult run = gamerun::RunGame("--store " + (folder / "settings.db").string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    const std::vector<size_t> printed = InOrder(
        Lines(run.output), {"Achievement: first_shift unlocked", "Screen: popup EndOfShift", "Stars:"});
    EXPECT_EQ(printed.size(), 3u);
    EXPECT_NE(printed.back(), std::string::npos) << run.output;

    std::ifstream file(folder / "services.log");
    const std::string recorded((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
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
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
