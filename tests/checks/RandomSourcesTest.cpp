// Every gameplay draw comes from the runtime's seeded source (engine/Random.*), so a run replays from its
// seed. This check reads the sources of the tree and names each line outside engine/Random.* that reads
// entropy or the clock, or keeps a generator of its own; the uses that are not gameplay are allowed below,
// each with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "checks/SourceTree.h"

namespace {

struct Source {
    const char* name;                // what the line does, for the message
    std::vector<const char*> words;  // a line holds one of them before the pattern is asked
    std::regex pattern;
};

// Matched on code with comments and literals blanked. A member named like one (`player->time()`) is not a
// call of it; `time` counts with the argument the C function takes.
const std::vector<Source>& Sources() {
    static const std::vector<Source> sources = {
        {"std::random_device", {"random_device"}, std::regex(R"(\brandom_device\b)")},
        {"rand(", {"rand"}, std::regex(R"((^|[^\w.>])(std::)?s?rand\s*\()")},
        {"time(", {"time"}, std::regex(R"((^|[^\w.>])(std::)?time\s*\(\s*(nullptr|NULL|0|&[\w.]+)\s*\))")},
        {"the system clock",
         {"clock", "gettimeofday", "timespec_get"},
         std::regex(R"(\b(system_clock|steady_clock|high_resolution_clock|utc_clock|file_clock)\b|)"
                    R"(\b(clock_gettime|gettimeofday|timespec_get)\b|(^|[^\w.>])(std::)?clock\s*\(\s*\))")},
        {"a generator of its own",
         {"mt19937", "minstd_rand", "_engine", "ranlux", "knuth_b"},
         std::regex(R"(\b(mt19937(_64)?|minstd_rand0?|default_random_engine|ranlux\w+|knuth_b|)"
                    R"(mersenne_twister_engine|linear_congruential_engine|subtract_with_carry_engine)\b)")},
    };
    return sources;
}

struct Allowed {
    const char* path;  // from the source folder
    const char* source;
    const char* reason;
};

const Allowed kAllowed[] = {
    {"framework/KTNComponent.h", "the system clock",
     "the wall-clock time stamp of the components' log lines"},
    {"framework/KTNComponent.cpp", "the system clock",
     "the wall-clock time stamp of the components' log lines"},
    {"framework/SettingsAssetSingleton.h", "the system clock",
     "how long a settings asset took to load, for a warning line"},
    {"bench/bench_scale.cpp", "the system clock", "a benchmark measures the time its work takes"},
    {"bench/bench_minigames.cpp", "the system clock",
     "a benchmark compares the time of a frame with the minigame window and without it"},
    {"engine/WindowPresenter.h", "the system clock",
     "a window paces its frames to the frame rate on real time"},
    {"tests/framework/SingletonTest.cpp", "the system clock", "a time point to format as a log time stamp"},
    {"tests/framework/PlayerDataTest.cpp", "a generator of its own",
     "fixed-seed timings of a test that kills a child process while it saves"},
};

}  // namespace

TEST(RandomSources, OnlyTheRuntimesRandomDrawsFromEntropyOrTheClock) {
    const std::vector<std::string>& files = checks::Sources();
    ASSERT_GT(files.size(), 100u) << "the sources under " << checks::SourceRoot();
    std::vector<bool> used(std::size(kAllowed), false);
    std::vector<std::string> offending;
    for (const std::string& file : files) {
        if (file.starts_with("engine/Random.")) continue;
        std::istringstream code(checks::CodeOnly(checks::ReadText(checks::SourceRoot() / file)));
        std::string line;
        for (int number = 1; std::getline(code, line); ++number) {
            for (const Source& source : Sources()) {
                const bool word = std::any_of(source.words.begin(), source.words.end(), [&](const char* w) {
                    return line.find(w) != std::string::npos;
                });
                if (!word || !std::regex_search(line, source.pattern)) continue;
                bool allowed = false;
                for (size_t a = 0; a < std::size(kAllowed); ++a) {
                    if (file == kAllowed[a].path && std::string(source.name) == kAllowed[a].source) {
                        allowed = true;
                        used[a] = true;
                    }
                }
                if (!allowed)
                    offending.push_back(
                        file + ":" + std::to_string(number) + " uses " + source.name +
                        ": gameplay draws come from engine::Random::Current() (its seed is the "
                        "runtime's); a use that is no gameplay goes on the allowed list here, "
                        "with its reason");
            }
        }
    }
    for (const std::string& line : offending) ADD_FAILURE() << line;
    for (size_t a = 0; a < std::size(kAllowed); ++a)
        EXPECT_TRUE(used[a]) << kAllowed[a].path << " no longer uses " << kAllowed[a].source
                             << ": take it off the allowed list";
}

// What the check reads as code, and what it sees there.
TEST(RandomSources, CommentsAndLiteralsAreNotCode) {
    struct Case {
        const char* text;
        bool seen;  // a call of rand( or time( is seen
    };
    const Case cases[] = {
        {"int x = rand();", true},
        {"auto t = std::time(nullptr);", true},
        {"x = ::srand(1);", true},
        {"// rand() in a comment", false},
        {"/* time(nullptr) */ int y;", false},
        {"const char* s = \"rand()\";", false},
        {"auto r = R\"x(time(0) \"rand()\")x\";", false},
        {"int big = 1'000; char c = '\"'; int z = rand();", true},
        {"double time() const { return t; }", false},
        {"#include <time.h> // rand()", false},
        {"player->time(); object.rand();", false},
    };
    for (const Case& c : cases) {
        const std::string code = checks::CodeOnly(c.text);
        const bool seen =
            std::regex_search(code, Sources()[1].pattern) || std::regex_search(code, Sources()[2].pattern);
        EXPECT_EQ(seen, c.seen) << c.text << " -> " << code;
    }
}
