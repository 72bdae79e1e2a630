/*
 * Gathers the guests' arrival times from the bar's scene JSON, in listed order, and checks the
 * gaps between them and the last arrival against the balancing asset's service duration, all in
 * milliseconds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The demo's bar stays busy: its guests keep coming until near the end of its service.
namespace {

const std::filesystem::path kContent = GAME_CONTENT_DIR;

nlohmann::json Read(const std::string& file) {
    std::ifstream in(kContent / file);
    // With exceptions off, a missing or malformed file gives a discarded value, which the caller
    // must test for before indexing.
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(ShiftSchedule, TheBarsGuestsComeAtMostFifteenSecondsApartToItsLastTwentySeconds) {
    {
        const nlohmann::json scene = Read("Scenes/Bar_1.scene.json"),
                             balancing = Read("Resources/Levels/Bar_1.asset.json");
        ASSERT_FALSE(scene.is_discarded() || balancing.is_discarded());
        const int duration = balancing["fields"]["serviceDuration"].get<int>();
        std::vector<int> times;
        for (const auto& object : scene["objects"])
            for (const auto& component : object["components"])
                if (component["type"] == "LevelCustomerList")
                    for (const auto& customer : component["fields"]["customerList"])
                        times.push_back(customer["time"].get<int>());
        ASSERT_FALSE(times.empty());
        // Starting at 0 holds the first guest to the same limit: 15000 passes, 15001 fails.
        int previous = 0;
        for (int time : times) {
            EXPECT_LE(time - previous, 15000)
                << "nobody comes between " << previous << " and " << time << " ms";
            previous = time;
        }
        // With a duration of 120000, the last listed time must be 100000 or later.
        EXPECT_GE(times.back(), duration - 20000)
            << "the last guest comes at " << times.back() << " ms of " << duration;
    }
}

}  // namespace
