#include <gtest/gtest.h>

#include <sstream>

#include "GameTestFixture.h"
#include "HeadlessRun.h"
#include "engine/Runtime.h"
#include "level/LevelScheduler.h"

namespace {

// The demo's content played in this process, on the fixture's store.
class DemoSearches : public GameTestFixture {
protected:
    DemoSearches() { contentDir = GAME_CONTENT_DIR; }
    void SetUp() override {
        GameTestFixture::SetUp();
        runtime.reset();  // the run makes its own
    }
};

// Once the lobby's shift runs steadily, the searches by type a frame makes (the game's and the
// executable's logs') look at no component they do not answer: none walks the scene.
TEST_F(DemoSearches, ASteadyShiftFrameVisitsNoMoreThanItsSearchesFind) {
    std::ostringstream out;
    HeadlessRun run(GAME_CONTENT_DIR, {}, 0, 1.0f / 30.0f);
    ASSERT_TRUE(run.Start(out));
    auto steady = [] {
        const LevelScheduler* scheduler = LevelScheduler::Instance();
        return scheduler && scheduler->gameStarted && scheduler->IsRunning() &&
               LevelScheduler::levelTime() > 20000;
    };
    while (!steady() && run.Frame()) {
    }
    ASSERT_TRUE(steady()) << out.str();
    for (int frame = 0; frame < 60 && steady(); ++frame) {
        const engine::Runtime::SearchCounts before = run.runtime()->SearchCost();
        ASSERT_TRUE(run.Frame());
        const engine::Runtime::SearchCounts after = run.runtime()->SearchCost();
        EXPECT_LE(after.visited - before.visited, after.found - before.found)
            << "frame " << run.played << " at level time " << LevelScheduler::levelTime();
    }
    while (run.Frame()) {
    }
    EXPECT_EQ(run.Finish(), 0);
}

}  // namespace
