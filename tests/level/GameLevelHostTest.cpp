/*
 * Checks that LevelHost::RunningShift() mirrors the scheduler: it is read once with no scheduler,
 * then once for each flag with only that flag's source set, and last for the current level.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "app/data/LevelBalancing.h"
#include "engine/SceneObject.h"
#include "level/LevelScheduler.h"
#include "level/clock/LevelHost.h"
#include "minigames/core/MiniGame.h"

namespace {

class GameLevelHost : public GameTestFixture {};

}  // namespace

// What the customers, the hero and the stations read of the running shift is the scheduler's own state,
// each flag from its own field, and nothing while no scheduler exists.
TEST_F(GameLevelHost, TheRunningShiftIsTheSchedulersStateAndNoneWithoutOne) {
    const LevelHost& host = LevelHost::Installed();
    // Must be read before the scheduler below is created, as its existence alone makes `running`
    // true.
    const LevelHost::Shift none = host.RunningShift();
    EXPECT_FALSE(none.running || none.bar || none.office || none.cinePlaying || none.inMinigame ||
                 none.lastCustomer);
    EXPECT_EQ(none.level, nullptr);

    auto* scheduler = engine::SceneObject::Create("Scheduler")->AddComponent<LevelScheduler>();
    MiniGame game;
    // Pairs a change to one scheduler field with the member of Shift that must follow it.
    struct Case {
        std::string name;
        void (*set)(LevelScheduler& scheduler, MiniGame* game);
        bool LevelHost::Shift::*flag;
    };
    const std::vector<Case> cases = {
        {"bar", [](LevelScheduler& s, MiniGame*) { s.IsBar = true; }, &LevelHost::Shift::bar},
        {"office", [](LevelScheduler& s, MiniGame*) { s.IsOffice = true; }, &LevelHost::Shift::office},
        {"cinematic", [](LevelScheduler& s, MiniGame*) { s._isPlayingCine = true; },
         &LevelHost::Shift::cinePlaying},
        {"minigame", [](LevelScheduler& s, MiniGame* g) { s._isInMinigame = g; },
         &LevelHost::Shift::inMinigame},
        {"last customer",
         [](LevelScheduler& s, MiniGame*) {
             // One normal customer left to exit makes the last customer; without a counter the
             // flag stays false.
             s.waitForAllClientExited = std::make_shared<LevelScheduler::WaitForAllClientExited>(nullptr);
             s.waitForAllClientExited->normalClientCount = 1;
         },
         &LevelHost::Shift::lastCustomer},
    };
    for (const Case& c : cases) {
        // Puts the sources of the flags back to off, so that what an earlier case set cannot show
        // up in this one.
        scheduler->IsBar = scheduler->IsOffice = scheduler->_isPlayingCine = false;
        scheduler->_isInMinigame = nullptr;
        scheduler->waitForAllClientExited.reset();
        c.set(*scheduler, &game);
        const LevelHost::Shift shift = host.RunningShift();
        EXPECT_TRUE(shift.running) << c.name;
        // Both loops walk the same vector by reference, so comparing addresses finds the case just
        // set. Its flag must be true and the other four false, which catches two flags reading one
        // field.
        for (const Case& other : cases)
            EXPECT_EQ(shift.*other.flag, &other == &c) << c.name << ": " << other.name;
    }

    LevelBalancing level;
    scheduler->CurrentLevel = &level;
    EXPECT_EQ(host.RunningShift().level, &level);
}
