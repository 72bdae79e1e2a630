#include <gtest/gtest.h>

#include <array>
#include <map>
#include <sstream>
#include <string>

#include "GameTestFixture.h"
#include "HeadlessRun.h"
#include "app/ui/Pointable.h"
#include "characters/Character.h"
#include "characters/PlaneProj.h"
#include "engine/Camera.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "stations/BuyableObject.h"
#include "stations/LiftStation.h"

// The demo's levels fit the phone's screen: what the player taps, and the shop's objects the player paid
// for, stand inside it.
namespace {

constexpr float kWidth = 1080.0f, kHeight = 1920.0f;

glm::vec2 OnScreen(const glm::vec3& world) {
    const glm::vec2 onPlane = PlaneProj::Instance()->WorldToScreen(world);
    return glm::vec2(PlaneProj::GetMainCamera()->WorldToScreenPoint(glm::vec3(onPlane, world.z)));
}

bool Inside(const glm::vec2& p) {
    return p.x >= 0.0f && p.x <= kWidth && p.y >= 0.0f && p.y <= kHeight;
}

std::string PathOf(const engine::Transform* transform) {
    std::string path = transform->GetSceneObject()->GetName();
    for (const engine::Transform* up = transform->GetParent(); up; up = up->GetParent())
        path = up->GetSceneObject()->GetName() + "/" + path;
    return path;
}

class DemoScreenFit : public GameTestFixture {
protected:
    DemoScreenFit() { contentDir = GAME_CONTENT_DIR; }
    void SetUp() override {
        GameTestFixture::SetUp();
        runtime.reset();  // the run makes its own
    }
    // What of the level stands off the screen now, by its path, with where it stands.
    static void Check(engine::Runtime& runtime, long long frame, std::map<std::string, std::string>& off) {
        if (!PlaneProj::Instance() || !PlaneProj::GetMainCamera()) return;
        // The stations and buttons of the level: the whole of every hitbox. Characters walk in from the
        // street and are left out.
        for (KTN::Pointable* pointable : runtime.FindObjectsOfType<KTN::Pointable>()) {
            if (!pointable->IsActiveAndEnabled() || pointable->GetComponent<Character>()) continue;
            std::array<glm::vec3, 4> corners;
            pointable->GetWorldCorners(corners);
            for (const glm::vec3& corner : corners)
                if (const glm::vec2 p = OnScreen(corner); !Inside(p)) {
                    std::ostringstream where;
                    where << "frame " << frame << ": a corner of its hitbox at " << p.x << " " << p.y;
                    off.emplace(PathOf(pointable->GetTransform()), where.str());
                    break;
                }
        }
        // A bought object where it is seen: its picture's centre.
        for (BuyableObject* bought : runtime.FindObjectsOfType<BuyableObject>()) {
            auto* renderer = bought->GetComponent<engine::SpriteRenderer>();
            if (!renderer || !renderer->IsEnabled() || !renderer->sprite.Get()) continue;
            if (const glm::vec2 p = OnScreen(bought->GetTransform()->GetPosition()); !Inside(p)) {
                std::ostringstream where;
                where << "frame " << frame << ": shown at " << p.x << " " << p.y;
                off.emplace(PathOf(bought->GetTransform()), where.str());
            }
        }
    }
};

// The lift's keypad shows while a guest waits at the lift for its floor (and for the keypad's short close
// after the tap), and never else.
TEST_F(DemoScreenFit, TheKeypadShowsOnlyWhileTheLiftAsksForAFloor) {
    constexpr long long kClosing = 60;  // frames: two seconds
    std::ostringstream out;
    HeadlessRun run(GAME_CONTENT_DIR, {}, 0, 1.0f / 30.0f);
    ASSERT_TRUE(run.Start(out));
    long long asked = -kClosing - 1;
    int shown = 0;
    while (run.Frame()) {
        const LiftStation* lift = LiftStation::Instance();
        const LiftWaitingStation* waiting = lift ? lift->LiftWaitingStation.Get() : nullptr;
        if (waiting && waiting->IsOccupied()) asked = run.played;
        if (!run.runtime()->FindObject("Floor3")) continue;
        ASSERT_LE(run.played - asked, kClosing) << "the keypad shows at frame " << run.played;
        ++shown;
    }
    EXPECT_EQ(run.Finish(), 0);
    EXPECT_GT(shown, 0) << "the keypad never showed";
}

TEST_F(DemoScreenFit, EveryTappableObjectAndTheBoughtPlantStandOnTheScreen) {
    std::ostringstream out;
    HeadlessRun run(GAME_CONTENT_DIR, {}, 0, 1.0f / 30.0f);
    ASSERT_TRUE(run.Start(out));
    std::map<std::string, std::string> off;
    bool sawBar = false;
    // During a shift, not its intro (the cinematic's camera frames what it shows).
    const auto inShift = [&out] {
        const std::string printed = out.str();
        size_t started = 0, over = 0;
        for (size_t at = printed.find("Shift started: "); at != std::string::npos;
             at = printed.find("Shift started: ", at + 1))
            ++started;
        for (size_t at = printed.find("Shift over: "); at != std::string::npos;
             at = printed.find("Shift over: ", at + 1))
            ++over;
        return started > over;
    };
    while (run.Frame())
        if (run.played % 90 == 0 && inShift()) {
            Check(*run.runtime(), run.played, off);
            sawBar = sawBar || run.runtime()->FindObject("Table1") != nullptr;
        }
    EXPECT_EQ(run.Finish(), 0);
    EXPECT_TRUE(sawBar) << "the demo reaches the bar";
    for (const auto& [path, where] : off)
        ADD_FAILURE() << path << " is off the 1080 x 1920 screen, " << where;
}

}  // namespace
