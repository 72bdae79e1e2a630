/*
 * Builds small floors and obstacles in code, bakes them with NavMeshSurface::BuildNavMesh and
 * checks what the static NavMesh queries answer. The fixture makes a 10 x 10 floor with a 2 x 2
 * prism in its middle but leaves it unbuilt: a test first changes the layout if it needs to, then
 * calls Build, then asks for paths, nearest points or edges. The queries name no surface and
 * search the enabled, built ones together, across scenes too. Most expected numbers follow from
 * the floor's border at 0 and 10 and the prism's sides at 4 and 6.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "NavigationFixtures.h"
#include "engine/Log.h"
#include "engine/NavMesh.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/TypeRegistry.h"

using namespace engine;
using navtest::At;

namespace {

// Strictly inside the 2 x 2 prism in the middle of the floor (4..6 on x and z).
bool InPrism(const glm::vec3& p) {
    // The 0.001 margin lets a path run along the prism's sides: (4, 6) counts as outside because 4
    // is not above 4.001. Height is not looked at.
    return p.x > 4.001f && p.x < 5.999f && p.z > 4.001f && p.z < 5.999f;
}

// A 10 x 10 floor (0..10 on x and z) with a not-walkable 2 x 2 prism in its middle.
class NavigationTest : public ::testing::Test {
protected:
    // The scene has to be active before the floor and prism are made, since new objects go to the
    // active scene and a surface collects from its own scene.
    void SetUp() override {
        RegisterEngineTypes(TypeRegistry::Global());
        scene = runtime.Scenes().CreateScene("Level");
        runtime.Scenes().SetActiveScene(scene);
        surface = navtest::Floor("Ground", 0, 0, 10, 10);
        prism = navtest::Outline("Desk", {5, 5}, navtest::Box(1, 1), false, false);
    }
    // Has to be called again after a layout change, because a surface goes on answering from its
    // last build.
    void Build() { ASSERT_TRUE(surface->BuildNavMesh()); }
    // Drops the query's bool, so callers judge by status and corners. That bool would not tell a
    // partial path from a complete one anyway, as both return true.
    static NavMeshPath Path(const glm::vec3& from, const glm::vec3& to) {
        NavMeshPath path;
        NavMesh::CalculatePath(from, to, path);
        return path;
    }

    Runtime runtime{""};
    Scene* scene = nullptr;
    NavMeshSurface* surface = nullptr;
    SceneObject* prism = nullptr;
};

TEST_F(NavigationTest, PathAcrossGoesAroundTheObstacleFromTheSource) {
    Build();
    // The target sits at z 5.5 rather than 5 to break the tie between the two ways round: past z 6
    // the walk is 3.16 + 2 + 3.04 = 8.20 long, past z 4 it is 3.16 + 2 + 3.35 = 8.52.
    const glm::vec3 from = At(1, 5), to = At(9, 5.5f);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // Two corners would be a straight line through the prism, so a way round needs at least one
    // more.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_EQ(path.corners.front(), from);
    EXPECT_EQ(path.corners.back(), to);
    for (size_t i = 0; i + 1 < path.corners.size(); ++i)
        for (float f = 0.0f; f <= 1.0f; f += 0.05f) {
            // Sampling along the segment catches a line that cuts through the prism between two
            // corners that both lie outside it.
            const glm::vec3 p = glm::mix(path.corners[i], path.corners[i + 1], f);
            EXPECT_FALSE(InPrism(p)) << "segment " << i << " passes through the obstacle at " << p.x << ","
                                     << p.z;
        }
    // Around a corner of the prism: the shortest way touches (4, 6) and (6, 6).
    float length = 0.0f;
    for (size_t i = 0; i + 1 < path.corners.size(); ++i)
        length += glm::distance(path.corners[i], path.corners[i + 1]);
    // The middle 2.0 is the walk along the prism's side from x 4 to x 6. A path that took the
    // longer way, or made a needless bend of more than 0.05, would fail here.
    EXPECT_NEAR(length, glm::distance(from, At(4, 6)) + 2.0f + glm::distance(At(6, 6), to), 0.05f);
}

TEST_F(NavigationTest, TargetInsideTheObstacleIsInvalidAndItsClosestEdgeIsOnTheHoleBorder) {
    Build();
    NavMeshPath path;
    // A leftover corner goes in first, so the check for emptiness proves that a failed query
    // clears the path it is given.
    path.corners = {At(0, 0)};
    EXPECT_FALSE(NavMesh::CalculatePath(At(1, 1), At(5, 5.2f), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
    // A start inside the obstacle fails just as a target there does, and so does a start off the
    // floor at x -3.
    EXPECT_FALSE(NavMesh::CalculatePath(At(5, 5.2f), At(1, 1), path));
    EXPECT_FALSE(NavMesh::CalculatePath(At(-3, 1), At(1, 1), path));

    NavMeshHit edge;
    EXPECT_FALSE(NavMesh::CalculatePath(At(1, 1), At(5, 5), path));
    ASSERT_TRUE(NavMesh::FindClosestEdge(At(5, 5), edge));
    EXPECT_NEAR(edge.distance, 1.0f, 0.01f);
    // From (5, 5) all four sides are exactly 1 away, so a point on any of them is accepted.
    const bool onBorderX = std::abs(edge.position.x - 4) < 0.01f || std::abs(edge.position.x - 6) < 0.01f;
    const bool onBorderZ = std::abs(edge.position.z - 4) < 0.01f || std::abs(edge.position.z - 6) < 0.01f;
    EXPECT_TRUE(onBorderX || onBorderZ) << edge.position.x << "," << edge.position.z;
    // Moving to z 5.2 makes the answer unique: the side at z 6 is 6 - 5.2 = 0.8 away, the others 1
    // or more.
    ASSERT_TRUE(NavMesh::FindClosestEdge(At(5, 5.2f), edge));
    EXPECT_NEAR(edge.position.x, 5.0f, 0.01f);
    EXPECT_NEAR(edge.position.z, 6.0f, 0.01f);
    EXPECT_NEAR(edge.distance, 0.8f, 0.01f);
    // From the edge point the walk can go on: a path to it is complete.
    EXPECT_TRUE(NavMesh::CalculatePath(At(1, 1), edge.position, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);

    // On the mesh the closest edge is the nearest wall: here the floor's border.
    ASSERT_TRUE(NavMesh::FindClosestEdge(At(9.7f, 2), edge));
    // From x 9.7 the border at x 10 is 0.3 away, nearer than the prism or the other borders.
    EXPECT_NEAR(edge.position.x, 10.0f, 0.01f);
    EXPECT_NEAR(edge.position.z, 2.0f, 0.01f);
}

TEST_F(NavigationTest, NearestPointIsFoundOnlyWithinTheDistance) {
    Build();
    struct Case {
        glm::vec3 position;
        float maxDistance;
        bool found;
        glm::vec3 expected;
    };
    // A position 0.05 off the mesh is found within 0.1 and one 0.2 off is not; 0.3 inside the
    // prism is missed at 0.1 but found at 0.5. The last case is lifted 0.2, more than its limit of
    // 0.1, and still found, so the limit holds across the plane and not for height.
    const Case cases[] = {
        {At(10.05f, 3), 0.1f, true, At(10, 3)},
        {At(10.2f, 3), 0.1f, false, {}},
        {At(3, -0.05f), 0.1f, true, At(3, 0)},
        {At(3.95f, 5), 0.1f, true, At(3.95f, 5)},
        {At(4.05f, 5), 0.1f, true, At(4, 5)},
        {At(4.3f, 5), 0.1f, false, {}},
        {At(4.3f, 5), 0.5f, true, At(4, 5)},
        {navtest::At(2, 2) + glm::vec3(0, 0.2f, 0), 0.1f, true, At(2, 2)},
    };
    for (const Case& c : cases) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.position, hit, c.maxDistance), c.found)
            << c.position.x << "," << c.position.z;
        // The hit flag must agree with the returned bool on a miss as well.
        EXPECT_EQ(hit.hit, c.found);
        if (!c.found) continue;
        EXPECT_NEAR(hit.position.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(hit.position.z, c.expected.z, 1e-3f);
        EXPECT_NEAR(hit.position.y, navtest::kGround, 1e-3f);
        // The distance is also measured on x and z alone, so the lifted case expects 0.
        EXPECT_NEAR(hit.distance, std::hypot(c.position.x - c.expected.x, c.position.z - c.expected.z),
                    1e-3f);
    }
}

TEST_F(NavigationTest, TargetOnAnIslandApartGivesAPartialPathToTheNearestReachablePoint) {
    // A raised walkable patch 0.25 above the ground, two units off the floor's right edge.
    navtest::Outline("Stage", {13, 5}, navtest::Box(1, 1), true, false);
    // One joined to the floor: its top is reached.
    navtest::Outline("Step", {2, 8}, navtest::Box(1, 1), true, false);
    // Built after both patches are added, as they would not be in the mesh otherwise.
    Build();

    NavMeshPath path;
    // A partial path still returns true; the status is what says that the target was not reached.
    ASSERT_TRUE(NavMesh::CalculatePath(At(1, 5), At(13, 5), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    EXPECT_EQ(path.corners.front(), At(1, 5));
    // Stage begins at x 12 and the floor ends at x 10, so the floor point nearest to (13, 5) is
    // (10, 5).
    EXPECT_NEAR(path.corners.back().x, 10.0f, 0.01f);
    EXPECT_NEAR(path.corners.back().z, 5.0f, 0.01f);
    for (const glm::vec3& corner : path.corners) EXPECT_FALSE(InPrism(corner));

    ASSERT_TRUE(NavMesh::CalculatePath(At(8, 8), At(2, 8), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // The target is given at the plane's height although Step's top lies 0.25 above it; the last
    // corner is the position asked for, not one lifted to the top.
    EXPECT_EQ(path.corners.back(), At(2, 8));
}

TEST_F(NavigationTest, RebuildFollowsTheNewLayoutAndTheSceneOwnsWhatIsCollected) {
    Build();
    const int before = surface->PolygonCount();
    EXPECT_GT(before, 1);
    ASSERT_GT(Path(At(1, 5), At(9, 5)).corners.size(), 2u);

    // The obstacle moves to the lower half: the middle line is clear, the old place walkable.
    prism->GetTransform()->localPosition = At(5, 2);
    // The prism now covers x 4..6 and z 1..3, but the mesh in use still has the hole at the old
    // place.
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition(At(5, 5), hit, 0.1f)) << "no rebuild, no change";
    Build();
    const NavMeshPath straight = Path(At(1, 5), At(9, 5));
    EXPECT_EQ(straight.status, NavMeshPathStatus::PathComplete);
    // Two corners are just the start and the end, so the way is straight.
    EXPECT_EQ(straight.corners.size(), 2u);
    EXPECT_TRUE(NavMesh::SamplePosition(At(5, 5), hit, 0.01f));
    const NavMeshPath around = Path(At(1, 2), At(9, 2));
    EXPECT_GT(around.corners.size(), 2u);
    // The middle of the moved prism is 1 away from its nearest side, beyond the 0.5 allowed.
    EXPECT_FALSE(NavMesh::SamplePosition(At(5, 2), hit, 0.5f));

    // An inactive obstacle, an unmarked mesh and another scene's obstacle cut nothing.
    prism->SetActive(false);
    SceneObject* unmarked = navtest::Outline("Rug", {5, 8}, navtest::Box(1, 1), false, false);
    // Outline marks the rug as not walkable; with its area component disabled the mark no longer
    // counts and the build passes the mesh over.
    unmarked->GetComponent<NavMeshArea>()->SetEnabled(false);
    Scene* other = runtime.Scenes().CreateScene("Other");
    // The next obstacle lands in this scene, while Build still works on the first scene's surface,
    // although that scene is no longer active.
    runtime.Scenes().SetActiveScene(other);
    navtest::Outline("Elsewhere", {8, 5}, navtest::Box(1, 1), false, false);
    Build();
    // These three lines run through the places of the inactive prism, the rug and the other
    // scene's obstacle in turn, so any one of them cutting the floor would add corners.
    EXPECT_EQ(Path(At(1, 2), At(9, 2)).corners.size(), 2u);
    EXPECT_EQ(Path(At(5, 1), At(5, 9)).corners.size(), 2u);
    EXPECT_EQ(Path(At(7, 5), At(9.5f, 5)).corners.size(), 2u);
}

TEST_F(NavigationTest, QueriesBeforeABuildAnswerNothingAndEveryQueryCounts) {
    // The counter is static and earlier tests may have raised it, so the checks compare against
    // its value at the start.
    const long long start = NavMesh::QueryCount();
    NavMeshPath path;
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::CalculatePath(At(1, 1), At(2, 2), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_FALSE(NavMesh::SamplePosition(At(1, 1), hit, 10.0f));
    EXPECT_FALSE(NavMesh::FindClosestEdge(At(1, 1), hit));
    EXPECT_FALSE(hit.hit);
    // Queries that find nothing are counted too.
    EXPECT_EQ(NavMesh::QueryCount(), start + 3);

    Build();
    EXPECT_TRUE(NavMesh::CalculatePath(At(1, 1), At(2, 2), path));
    EXPECT_EQ(NavMesh::QueryCount(), start + 4);

    // A disabled surface serves nothing; a destroyed one leaves nothing behind.
    surface->SetEnabled(false);
    EXPECT_FALSE(NavMesh::SamplePosition(At(1, 1), hit, 0.1f));
    surface->SetEnabled(true);
    EXPECT_TRUE(NavMesh::SamplePosition(At(1, 1), hit, 0.1f));
    // The surface goes with its object, so the pointer must not be used after this.
    DestroyImmediate(surface->GetSceneObject());
    EXPECT_FALSE(NavMesh::SamplePosition(At(1, 1), hit, 0.1f));
}

TEST_F(NavigationTest, NothingWalkableOrAFarFlungLayoutIsAnErrorAndLeavesNoMesh) {
    // A good build comes first, so that the checks below show a failed build dropping the mesh
    // that was there.
    Build();
    surface->GetComponent<NavMeshArea>()->walkable = false;
    LogCapture log;
    EXPECT_FALSE(surface->BuildNavMesh());
    EXPECT_EQ(log.Count(LogType::Error, "Navigation surface Ground found no walkable mesh"), 1);
    EXPECT_FALSE(surface->HasData());

    // Walkable again, so the second failure can come only from the patch at x 50000 and the span
    // it gives the layout.
    surface->GetComponent<NavMeshArea>()->walkable = true;
    navtest::Outline("Typo", {50000, 5}, navtest::Box(1, 1), true, true);
    EXPECT_FALSE(surface->BuildNavMesh());
    EXPECT_EQ(log.Count(LogType::Error, "Navigation surface Ground could not be built: the layout spans"), 1);
    EXPECT_FALSE(surface->HasData());
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition(At(1, 1), hit, 0.1f));
}

// Layouts whose build would take seconds are refused before any of it is paid: a floor past the grid's
// bound, and thin triangles whose boxes cover the floor many times over (rasterising and cutting visit the
// cells of each one's box).
TEST(Navigation, LayoutsPastTheBuildBoundsAreRefusedAtOnce) {
    RegisterEngineTypes(TypeRegistry::Global());
    struct Case {
        const char* name;
        float side;        // of the square floor
        int thinCuts;      // thin obstacle triangles across the whole floor
        const char* said;  // none: it builds
    } cases[] = {
        {"a floor at the grid's bound", 100.0f, 0, nullptr},
        {"a floor 400 x 400", 400.0f, 0, "voxel columns, more than the 1048576 allowed"},
        {"thin cuts over the floor", 100.0f, 20, "voxel cells of work, more than the 16777216 allowed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh runtime for each case keeps one layout's objects out of the next one's build.
        Runtime local{""};
        local.Scenes().SetActiveScene(local.Scenes().CreateScene("Layout"));
        // The first case's floor is 99.8 wide and must still build; four times the side gives
        // about sixteen times the columns.
        NavMeshSurface* floor = navtest::Floor("Floor", 0, 0, c.side - 0.2f, c.side - 0.2f);
        // A thin triangle covers about 5 square units, yet its box is the whole 99.8 x 99.8 floor.
        // Twenty of them on a floor that builds by itself therefore pass the work bound and not
        // the column bound.
        for (int i = 0; i < c.thinCuts; ++i)
            navtest::Outline("Thin", {0, 0},
                             {{0, 0}, {c.side - 0.2f, c.side - 0.3f}, {c.side - 0.2f, c.side - 0.2f}}, false,
                             false);
        LogCapture log;
        EXPECT_EQ(floor->BuildNavMesh(), c.said == nullptr);
        EXPECT_EQ(log.Count(LogType::Error, "Navigation surface Floor could not be built: "), c.said ? 1 : 0);
        if (c.said) {
            EXPECT_EQ(log.Count(LogType::Error, c.said), 1)
                << (log.Lines().empty() ? "" : log.Lines()[0].message);
        }
    }
}

TEST_F(NavigationTest, SurfacesOfTwoScenesAreQueriedTogetherButNotJoined) {
    Build();
    Scene* other = runtime.Scenes().CreateScene("Annex");
    runtime.Scenes().SetActiveScene(other);
    NavMeshSurface* annex = navtest::Floor("AnnexGround", 20, 0, 30, 10);
    ASSERT_TRUE(annex->BuildNavMesh());

    EXPECT_EQ(Path(At(21, 1), At(29, 9)).status, NavMeshPathStatus::PathComplete);
    EXPECT_EQ(Path(At(1, 1), At(9, 1)).status, NavMeshPathStatus::PathComplete);
    // The annex starts 10 units past the first floor's edge, so the path stops at x 10 although
    // both ends lie on a mesh.
    const NavMeshPath across = Path(At(1, 1), At(25, 1));
    EXPECT_EQ(across.status, NavMeshPathStatus::PathPartial);
    EXPECT_NEAR(across.corners.back().x, 10.0f, 0.01f);

    NavMeshHit hit;
    // The annex is 0.5 away and the first floor 9.5, so the answer comes from the second surface.
    ASSERT_TRUE(NavMesh::SamplePosition(At(19.5f, 5), hit, 1.0f));
    EXPECT_NEAR(hit.position.x, 20.0f, 1e-3f);
    // From x 14 the first floor's edge is 4 away and the annex's is 6.
    ASSERT_TRUE(NavMesh::FindClosestEdge(At(14, 5), hit));
    EXPECT_NEAR(hit.position.x, 10.0f, 1e-3f);
}

TEST(Navigation, TheSameLayoutGivesTheSamePathsOnEveryRun) {
    RegisterEngineTypes(TypeRegistry::Global());
    std::vector<std::vector<glm::vec3>> runs;
    for (int run = 0; run < 2; ++run) {
        Runtime runtime{""};
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Lobby"));
        ASSERT_TRUE(navtest::LobbyGround()->BuildNavMesh());
        std::vector<glm::vec3> corners;
        for (const auto& [from, to] : {std::pair{At(-11, -5), At(11, 5)}, std::pair{At(-11, 5), At(11, -5)},
                                       std::pair{At(-3, -5), At(0, 2.5f)}}) {
            NavMeshPath path;
            ASSERT_TRUE(NavMesh::CalculatePath(from, to, path));
            EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
            corners.insert(corners.end(), path.corners.begin(), path.corners.end());
        }
        runs.push_back(corners);
    }
    // Compared exactly, without a tolerance: the build and the path search must repeat to the last
    // bit, not merely come close.
    EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
