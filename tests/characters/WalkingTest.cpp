/*
 * A walking state is stepped by hand to check its path, its progress over corners, its arrival,
 * its failures and its debug drawing. Walker puts RecordingWalk into its state machine, and the
 * hooks of that walk write to a log that the tests read and that also ends WalkToTheEnd. The path
 * is computed when the walk begins, so a test that needs one calls BuildFloor before Walk. The
 * debug and update-mode switches are static on MoveToState and therefore shared by all walkers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "WalkingFixture.h"
#include "characters/AnchorPoint.h"
#include "characters/CharacterBehaviour.h"
#include "characters/MoveToParam.h"
#include "characters/MoveToState.h"
#include "characters/NavmeshPoint.h"
#include "engine/Color.h"
#include "engine/DebugLines.h"
#include "engine/Log.h"
#include "engine/NavMesh.h"
#include "engine/VectorOps.h"
#include "framework/Listener.h"

namespace {

// A walking state that records what its hooks are asked to do.
class RecordingWalk : public MoveToState {
public:
    // The base runs first, so the entry appears only after the real arrival work is done.
    void Arrived() override {
        MoveToState::Arrived();
        log.push_back("arrived");
    }
    // The base is not called, so a failure is only recorded.
    void OnMistake() override { log.push_back("mistake"); }
    std::vector<std::string> log;
};

// A walker whose machine starts in the recording walk; the test steps the machine itself.
class Walker : public CharacterBehaviour {
public:
    // Left empty so that the walk advances only through the tests' own calls to the machine's
    // update.
    void Tick() override {}
    void OnActionFinished() override {}
    // The first call builds the machine and registers the recording walk; later calls reuse both,
    // so a pointer from an earlier call stays valid and its log keeps old entries. A walk can
    // arrive or fail before this returns.
    RecordingWalk* Walk(std::shared_ptr<MoveToParam> param) {
        if (!_machine) _machine = std::make_unique<Machine>(this, nullptr);
        if (!_machine->HasState<MoveToState>()) _machine->addState(std::make_shared<RecordingWalk>());
        return static_cast<RecordingWalk*>(_machine->changeState(std::move(param)));
    }
    // Steps until the walk arrives or fails; the number of frames taken.
    int WalkToTheEnd(RecordingWalk* walk, float frame = 0.1f, int most = 1000) {
        // Any log entry ends the loop. The limit turns a walk that never ends into -1, which fails
        // the callers' checks instead of hanging the run.
        for (int i = 1; i <= most; ++i) {
            _machine->update(frame);
            if (!walk->log.empty()) return i;
        }
        return -1;
    }
};

class Walking : public WalkingTest {};

}  // namespace

TEST_F(Walking, WalkToWhereTheCharacterStandsArrivesInBeginWithoutQueryOrDrawing) {
    BuildFloor();
    // Drawing is switched on so that the empty line list below proves something.
    MoveToState::showDebug() = true;
    Walker* walker = MakeCharacter<Walker>("Guest", {2, 2});
    std::vector<CharacterBehaviour*> arrivedEvents;
    MoveToState::ArrivedEvent().DirectAddListener(
        KTN::Listener::Of([&](CharacterBehaviour* who) { arrivedEvents.push_back(who); }));
    // The count is a running total, so only its change during the walk matters.
    const long long queries = engine::NavMesh::QueryCount();

    RecordingWalk* walk =
        walker->Walk(std::make_shared<MoveToParam>(Nav(2, 2), NavmeshPoint::SpaceParam::NavmeshSpace));
    EXPECT_EQ(walk->log, (std::vector<std::string>{"arrived"}));
    EXPECT_EQ(arrivedEvents, (std::vector<CharacterBehaviour*>{walker}));
    EXPECT_EQ(engine::NavMesh::QueryCount(), queries);
    walker->_machine->update(0.1f);
    EXPECT_TRUE(engine::Debug::Lines().empty());
    EXPECT_FALSE(walker->GetCharacter()->run());
}

TEST_F(Walking, ProgressCarriesOverACornerIntoTheNextSegmentAndTurnsTowardIt) {
    BuildFloor();
    Walker* walker = MakeCharacter<Walker>("Guest", {1, 1});
    // A real walk is begun first to set up the state; its path is then replaced by one with known
    // lengths.
    RecordingWalk* walk =
        walker->Walk(std::make_shared<MoveToParam>(Nav(2, 1), NavmeshPoint::SpaceParam::NavmeshSpace));
    // Corners of lengths 1 and 2 along the plane, put in place of the computed ones.
    const glm::vec3 c0 = Nav(1, 1), c1 = c0 + glm::vec3(1, 0, 0), c2 = c1 + glm::vec3(0, 0, 2);
    walk->agentPathCorners = {c0, c1, c2};
    walk->currentSegmentIndex = 0;
    walk->currentSegmentProgress = 0.0f;
    walk->endPosition = c2;
    ASSERT_FALSE(walk->NextSegment());

    const long long queries = engine::NavMesh::QueryCount();
    // Each 0.1 frame covers 0.4 of the first segment, whose length is 1. The third value, 1.2,
    // shows that progress may run past the end and is carried over only in the next frame.
    for (float expected : {0.4f, 0.8f, 1.2f}) {
        walker->_machine->update(0.1f);
        EXPECT_NEAR(walk->currentSegmentProgress, expected, 1e-5f);
    }
    // A frame places the character by the progress it started with and then advances it, so after
    // the third frame progress is 1.2 but the position still matches 0.8.
    ExpectVec3Near(walker->GetTransform()->GetPosition(), World(glm::mix(c0, c1, 0.8f)));
    walker->_machine->update(0.1f);
    // 0.2 past the corner of a segment of length 1 is 0.1 of the next one, of length 2.
    ExpectVec3Near(walker->GetTransform()->GetPosition(), World(c1 + (c2 - c1) * 0.1f));
    ExpectVec3Near(walker->GetCharacter()->lookAtTarget, c2);
    EXPECT_EQ(engine::NavMesh::QueryCount(), queries) << "frames make no navigation query";

    const glm::vec3 before = walker->GetTransform()->GetPosition();
    const float progress = walk->currentSegmentProgress;
    // A frame of zero length must move neither the character nor its progress.
    walker->_machine->update(0.0f);
    EXPECT_EQ(walker->GetTransform()->GetPosition(), before);
    EXPECT_EQ(walk->currentSegmentProgress, progress);
}

TEST_F(Walking, WalksAroundTheDeskAndEndsExactlyAtTheRequestedPoint) {
    BuildFloor();
    struct Case {
        const char* what;
        glm::vec2 target;
    };
    // On the floor beyond the desk; inside the desk, where the first path is invalid and the closest
    // edge is used.
    for (const Case c : {Case{"beyond the desk", {9, 5}}, Case{"inside the desk", {5.3f, 5.1f}}}) {
        SCOPED_TRACE(c.what);
        Walker* walker = MakeCharacter<Walker>("Guest", {1, 5});
        const glm::vec3 target = Nav(c.target.x, c.target.y);
        RecordingWalk* walk =
            walker->Walk(std::make_shared<MoveToParam>(target, NavmeshPoint::SpaceParam::NavmeshSpace));
        ASSERT_TRUE(walk->agentPath.has_value());
        // A straight path has just two corners, so a third proves a bend.
        EXPECT_GT(walk->agentPath->corners.size(), 2u) << "around the desk";
        EXPECT_TRUE(walker->GetCharacter()->run());
        EXPECT_GT(walker->WalkToTheEnd(walk), 1);
        EXPECT_EQ(walk->log, (std::vector<std::string>{"arrived"}));
        // The comparison is exact because arrival sets the end position itself rather than keeping
        // the sum of the frame steps.
        EXPECT_EQ(walker->GetTransform()->GetPosition(), World(walk->endPosition));
        // Even for the point inside the desk the walk ends on the target and not on the edge its
        // path led to.
        ExpectVec3Near(walk->endPosition, target, 1e-5f);
        EXPECT_TRUE(walk->agentPathCorners.empty());
        EXPECT_FALSE(walker->GetCharacter()->run());
        walker->GetSceneObject()->SetActive(false);
    }
}

TEST_F(Walking, AWalkToAnAnchorPointEndsFacingTheCamera) {
    BuildFloor();
    Walker* walker = MakeCharacter<Walker>("Guest", {1, 1});
    AnchorPoint sideways;
    // The anchor faces sideways, yet the walk must end looking along -z, where the camera stands,
    // so its own direction does not count.
    sideways.ScreenDirection({1.0f, 0.0f});
    sideways.Initialize({3, 2}, *projection);
    RecordingWalk* walk = walker->Walk(std::make_shared<MoveToParam>(sideways));
    ASSERT_GT(walker->WalkToTheEnd(walk), 0);
    ExpectVec3Near(walk->lookAtDirectionAtEnd, {0, 0, -1});
    // The look target is a point one unit from the destination, not a bare direction.
    ExpectVec3Near(walker->GetCharacter()->lookAtTarget, Nav(3, 2) + glm::vec3(0, 0, -1));
}

TEST_F(Walking, StepModeReachesTheLastCorner) {
    BuildFloor();
    // Set before the walk begins, so every frame of it runs in this mode.
    MoveToState::useOldUpdate() = true;
    Walker* walker = MakeCharacter<Walker>("Guest", {1, 5});
    RecordingWalk* walk =
        walker->Walk(std::make_shared<MoveToParam>(Nav(9, 5), NavmeshPoint::SpaceParam::NavmeshSpace));
    EXPECT_GT(walker->WalkToTheEnd(walk), 1);
    // Arrival empties agentPathCorners, but agentPath keeps its corners and can still be read
    // here.
    ExpectVec3Near(walker->GetTransform()->GetPosition(), World(walk->agentPath->corners.back()));
}

TEST_F(Walking, FailuresAreLoggedAndReportedAsMistakes) {
    // No floor built: every path is invalid and no edge can be found.
    Walker* walker = MakeCharacter<Walker>("Guest", {1, 1});
    const glm::vec3 where = walker->GetTransform()->GetPosition();
    engine::LogCapture log;
    // The failure is reported while the walk begins, so no frame has to be run.
    RecordingWalk* walk = walker->Walk(std::make_shared<MoveToParam>(nullptr));
    EXPECT_EQ(walk->log, (std::vector<std::string>{"mistake"}));
    EXPECT_EQ(log.Count(engine::LogType::Error, "Begun MoveToState but character has no destination"), 1);

    // The second walk reuses this same object, so the first mistake is cleared to keep the count
    // at one.
    walk->log.clear();
    walker->Walk(std::make_shared<MoveToParam>(Nav(3, 3), NavmeshPoint::SpaceParam::NavmeshSpace));
    EXPECT_EQ(walk->log, (std::vector<std::string>{"mistake"}));
    EXPECT_TRUE(
        log.Contains("Path to destination nav is invalid for Guest(" + engine::ToString(Nav(3, 3)) + ")"))
        << (log.Lines().empty() ? "" : log.Lines().back().message);
    EXPECT_EQ(walker->GetTransform()->GetPosition(), where);
}

#if GAME_DEVELOPMENT
TEST_F(Walking, DebugSwitchesNameTheUpdateMode) {
    // The new update must be active at the start, as each toggle only flips the current value.
    EXPECT_EQ(MoveToState::NavigationType(), "NAV NEW UPDATE");
    MoveToState::ToggleNavigationUpdate();
    EXPECT_EQ(MoveToState::NavigationType(), "NAV OLD UPDATE");
    MoveToState::ToggleNavigationDebug();
    EXPECT_TRUE(MoveToState::showDebug());
}
#endif

TEST_F(Walking, WithTheDebugSwitchEachFrameDrawsThePathWithTheCurrentSegmentInCyan) {
    BuildFloor();
    MoveToState::showDebug() = true;
    Walker* walker = MakeCharacter<Walker>("Guest", {1, 5});
    RecordingWalk* walk =
        walker->Walk(std::make_shared<MoveToParam>(Nav(9, 5), NavmeshPoint::SpaceParam::NavmeshSpace));
    // A path of n corners has n - 1 segments, and each is drawn as one line.
    const size_t segments = walk->agentPathCorners.size() - 1;
    runtime->Step(0.02f);  // a new frame empties the lines
    walker->_machine->update(0.1f);
    const std::vector<engine::DebugLine>& lines = engine::Debug::Lines();
    ASSERT_EQ(lines.size(), segments);
    EXPECT_EQ(lines[0].color, engine::Color::cyan);
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].color, engine::Color::magenta);
    // Corners lie on the navigation plane and lines in the world, so the corner is converted
    // before comparing.
    ExpectVec3Near(lines[0].start, World(walk->agentPathCorners[0]));
}
