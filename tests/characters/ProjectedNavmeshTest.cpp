/*
 * Checks how a ProjectedNavmesh turns a 2D outline into a mesh and how NavmeshGround rebuilds such
 * meshes together with the walkable surface. GenerateNavMesh or the locationLayoutModified event
 * fills an outline's MeshHolder, where the tests read the result; until then it holds no mesh. The
 * first tests run without a shift camera and so look at counts, index order and winding. The last
 * two call Projection first, because positions and paths mean something only once screen points
 * can be projected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GameTestFixture.h"
#include "WalkingFixture.h"
#include "characters/NavmeshGround.h"
#include "characters/PlaneProj.h"
#include "characters/ProjectedNavmesh.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/NavMesh.h"
#include "engine/NavMeshArea.h"
#include "engine/NavMeshSurface.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEvent.h"
#include "framework/GameEventSystem.h"

namespace {

const std::vector<glm::vec2> kSquare = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};

class ProjectedNavmeshTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        scene = runtime->Scenes().CreateScene("Level");
        runtime->Scenes().SetActiveScene(scene);
    }
    static ProjectedNavmesh* Outline(const char* name, std::vector<glm::vec2> points,
                                     bool withSurface = false) {
        return MakeOutline(name, std::move(points), withSurface);
    }
    static const engine::Mesh* MeshOf(const ProjectedNavmesh* outline) {
        return outline->GetComponent<engine::MeshHolder>()->DrawnMesh();
    }
    // +1 or -1: the turn of a top face, read on the outline's points.
    static int Turn(const std::vector<glm::vec2>& points, const std::vector<int>& indices, size_t first) {
        // The sign of the cross product of AB and AC gives the turn. Corners 0, 2, 1 of kSquare
        // give 2 * 0 - 2 * 2 = -4, so -1; a triangle with no area also counts as -1.
        const glm::vec2 a = points[indices[first]], b = points[indices[first + 1]],
                        c = points[indices[first + 2]];
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0 ? 1 : -1;
    }

    // The shift's camera at z = -14 with the default margin: Height 12, Depth 11.
    static void Projection() { MakeShiftCamera(); }

    engine::Scene* scene = nullptr;
};

// Without a surface the corners are doubled into a top and a bottom ring: 2 top triangles, 2
// bottom ones and 2 for each of 4 sides make 12 triangles, 36 indices. With a surface one ring and
// its 2 triangles are enough.
TEST_F(ProjectedNavmeshTest, SquareGivesAPrismOrAFlatMeshOnAnObjectWithASurface) {
    struct Case {
        bool withSurface;
        size_t vertices;
        size_t indices;
    };
    for (const Case c : {Case{false, 8, 36}, Case{true, 4, 6}}) {
        ProjectedNavmesh* outline = Outline("Desk", kSquare, c.withSurface);
        engine::LogCapture log;
        outline->GenerateNavMesh();
        EXPECT_EQ(log.Count(engine::LogType::Error), 0);
        const engine::Mesh* mesh = MeshOf(outline);
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(outline->GetComponent<engine::MeshHolder>()->sharedMesh.Get(), mesh);
        EXPECT_EQ(mesh->vertices.size(), c.vertices);
        EXPECT_EQ(mesh->normals.size(), c.vertices) << "normals recomputed";
        ASSERT_EQ(mesh->triangles.size(), c.indices);
        // No projection in the scene: the vertices stay at the origin.
        for (const glm::vec3& v : mesh->vertices) EXPECT_EQ(v, glm::vec3(0.0f));
        for (int index : mesh->triangles) EXPECT_LT(index, static_cast<int>(c.vertices));
    }
}

TEST_F(ProjectedNavmeshTest, PrismFacesAreTopThenBottomThenSidesWithTheClosingEdgeLast) {
    ProjectedNavmesh* outline = Outline("Desk", kSquare);
    outline->GenerateNavMesh();
    const std::vector<int>& i = MeshOf(outline)->triangles;
    ASSERT_EQ(i.size(), 36u);
    // Each top face (A, C, B) is followed by its bottom face (n + A, n + B, n + C).
    for (size_t face = 0; face < 12; face += 6) {
        // Swapping the last two corners reverses the turn, so the bottom looks the opposite way
        // from the top. A top of (0, 2, 1) is followed by (4, 5, 6).
        EXPECT_EQ(i[face + 3], 4 + i[face]);
        EXPECT_EQ(i[face + 4], 4 + i[face + 2]);
        EXPECT_EQ(i[face + 5], 4 + i[face + 1]);
    }
    // The sides start at index 12, after four triangles. An edge from p to q becomes (p, q, q + 4)
    // and (p, q + 4, p + 4), so the closing edge 3 to 0 gives 3, 0, 4 and 3, 4, 7.
    const std::vector<int> sides(i.begin() + 12, i.end());
    EXPECT_EQ(sides,
              (std::vector<int>{0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7}));
}

// Both directions of an outline must end in one winding, or the top would face the other way. The
// L adds an inward corner at (1, 1) and needs 6 - 2 = 4 triangles.
TEST_F(ProjectedNavmeshTest, CounterClockwiseOutlineGetsTheSameTopWinding) {
    std::vector<glm::vec2> reversed = kSquare;
    std::reverse(reversed.begin(), reversed.end());
    const std::vector<glm::vec2> lShape = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    std::vector<glm::vec2> lReversed = lShape;
    std::reverse(lReversed.begin(), lReversed.end());
    for (const auto& points : {kSquare, reversed, lShape, lReversed}) {
        ProjectedNavmesh* outline = Outline("Floor", points, true);
        outline->GenerateNavMesh();
        const std::vector<int>& indices = MeshOf(outline)->triangles;
        ASSERT_EQ(indices.size(), 3 * (points.size() - 2));
        for (size_t face = 0; face < indices.size(); face += 3)
            EXPECT_EQ(Turn(points, indices, face), Turn(kSquare, {0, 2, 1}, 0)) << "face " << face / 3;
    }
}

// A broken outline is reported but does not stop the generation: both rings are still complete, 10
// and 12 vertices here.
TEST_F(ProjectedNavmeshTest, BadOutlinesLogAndStillGiveAMesh) {
    struct Case {
        std::vector<glm::vec2> points;
        const char* line;
    };
    const Case cases[] = {
        // A repeated corner makes a triangle whose points cannot all be told apart.
        {{{0, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}}, "Not all points were found"},
        // Crossing back over itself: no ear is left after two.
        {{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {2, 6}, {2, -2}}, "Outline Tangle has no ear left"},
    };
    for (const Case& c : cases) {
        ProjectedNavmesh* outline = Outline("Tangle", c.points);
        engine::LogCapture log;
        outline->GenerateNavMesh();
        EXPECT_GE(log.Count(engine::LogType::Error, c.line), 1) << c.line;
        ASSERT_NE(MeshOf(outline), nullptr);
        EXPECT_EQ(MeshOf(outline)->vertices.size(), 2 * c.points.size());
    }
}

// Taking off the position (10, 5) turns (11, 6.5) into (1, 1.5), which lies in the notch above the
// corner (1, 1) and so is outside. The point (0.5, 0.2) would be inside if the position were
// ignored.
TEST_F(ProjectedNavmeshTest, IsUnderTakesTheWorldPointIntoTheOutlineSpace) {
    ProjectedNavmesh* outline = Outline("Rug", {{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}});
    outline->GetTransform()->localPosition = {10, 5, 0};
    struct Case {
        glm::vec2 point;
        bool under;
    };
    for (const Case c : {Case{{10.5f, 5.2f}, true}, Case{{11.9f, 6.5f}, true}, Case{{11, 6.5f}, false},
                         Case{{0.5f, 0.2f}, false}, Case{{13, 6}, false}})
        EXPECT_EQ(outline->IsUnder(c.point), c.under) << c.point.x << "," << c.point.y;
}

TEST_F(ProjectedNavmeshTest, GroundRegeneratesItsOwnSceneOnLayoutChangeUntilDestroyed) {
    ProjectedNavmesh* floor = Outline("Ground", kSquare, true);
    auto* ground = floor->GetSceneObject()->AddComponent<NavmeshGround>();
    ProjectedNavmesh* hidden = Outline("HiddenDesk", kSquare);
    hidden->GetSceneObject()->SetActive(false);
    // Objects go into the scene that is active when they are created. Annex is still active when
    // the event comes, so a rebuild of the active scene instead of the ground's own would fail
    // below.
    engine::Scene* other = runtime->Scenes().CreateScene("Annex");
    runtime->Scenes().SetActiveScene(other);
    ProjectedNavmesh* elsewhere = Outline("AnnexDesk", kSquare);

    engine::LogCapture log;
    KTN::GameEventSystem::Events().locationLayoutModified.Invoke();
    EXPECT_NE(MeshOf(floor), nullptr);
    EXPECT_NE(MeshOf(hidden), nullptr);
    EXPECT_EQ(MeshOf(elsewhere), nullptr);
    // Without a projection every vertex is at the origin: the surface has nothing walkable to build from.
    EXPECT_EQ(log.Count(engine::LogType::Error, "Navigation surface Ground"), 1);
    EXPECT_FALSE(floor->GetComponent<engine::NavMeshSurface>()->HasData());

    // Destroying the component must end its subscription. Both mesh slots are emptied so that a
    // mesh found after the next event could only come from another rebuild.
    engine::DestroyImmediate(ground);
    floor->GetComponent<engine::MeshHolder>()->SetMesh(nullptr);
    floor->GetComponent<engine::MeshHolder>()->sharedMesh = nullptr;
    KTN::GameEventSystem::Events().locationLayoutModified.Invoke();
    EXPECT_EQ(MeshOf(floor), nullptr);
}

// The missing surface prevents only the navmesh build; the outlines are regenerated regardless.
TEST_F(ProjectedNavmeshTest, GroundWithoutASurfaceSaysSo) {
    ProjectedNavmesh* floor = Outline("Ground", kSquare);
    auto* ground = floor->GetSceneObject()->AddComponent<NavmeshGround>();
    engine::LogCapture log;
    ground->InGameRegenerateProjectionsAndBuildNavmesh();
    EXPECT_EQ(log.Count(engine::LogType::Error, "Ground has no navigation surface to build"), 1);
    EXPECT_NE(MeshOf(floor), nullptr);
}

}  // namespace

// The plane lies at y = -6. A flat mesh sits on it, a prism reaches 0.25 above and below. Screen y
// maps linearly to depth: with the object at y = 6, corner (2, 2) is at screen y 8, so z = 11 * (8
// / 12 - 0.5), about 1.83, and x = 5.
TEST_F(ProjectedNavmeshTest, ProjectedOutlineLiesOnTheNavigationPlaneUnderItsScreenPoints) {
    Projection();
    struct Case {
        bool withSurface;
        float top;
    };
    for (const Case c : {Case{true, -6.0f}, Case{false, -5.75f}}) {
        ProjectedNavmesh* outline = Outline("Desk", kSquare, c.withSurface);
        outline->GetTransform()->localPosition = {3, 6, 0};
        outline->GenerateNavMesh();
        const engine::Mesh* mesh = MeshOf(outline);
        ASSERT_EQ(mesh->vertices.size(), c.withSurface ? 4u : 8u);
        for (size_t i = 0; i < mesh->vertices.size(); ++i) {
            const glm::vec2& screen = kSquare[i % 4];
            const glm::vec3 world = outline->GetTransform()->TransformPoint(mesh->vertices[i]);
            EXPECT_NEAR(world.x, 3 + screen.x, 1e-5f);
            EXPECT_NEAR(world.y, i < 4 ? c.top : -6.25f, 1e-5f) << "vertex " << i;
            EXPECT_NEAR(world.z, 11.0f * ((6 + screen.y) / 12.0f - 0.5f), 1e-5f);
        }
    }
}

TEST_F(ProjectedNavmeshTest, GroundRebuildGivesPathsThatFollowTheOutlinesAsTheyMove) {
    Projection();
    // The floor covers the screen band 0..10 by 0..12: the navigation plane's x 0..10, z -5.5..5.5.
    ProjectedNavmesh* floor = Outline("Ground", {{0, 0}, {10, 0}, {10, 12}, {0, 12}}, true);
    floor->GetSceneObject()->AddComponent<NavmeshGround>();
    ProjectedNavmesh* desk = Outline("Desk", {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    // Marked as not walkable, the desk leaves a hole in the floor's navmesh. At screen y 5 to 7 it
    // covers z from about -0.92 to 0.92, right across the straight line at z = 0 tested below.
    desk->GetComponent<engine::NavMeshArea>()->walkable = false;
    desk->GetTransform()->localPosition = {5, 6, 0};

    KTN::GameEventSystem::Events().locationLayoutModified.Invoke();
    ASSERT_TRUE(floor->GetComponent<engine::NavMeshSurface>()->HasData());
    const glm::vec3 left(1, -6, 0), right(9, -6, 0);
    engine::NavMeshPath path;
    ASSERT_TRUE(engine::NavMesh::CalculatePath(left, right, path));
    EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete);
    EXPECT_GT(path.corners.size(), 2u) << "around the desk";

    // The desk moves down the screen, nearer the camera: the middle is clear, its new place is not.
    desk->GetTransform()->localPosition = {5, 2, 0};
    KTN::GameEventSystem::Events().locationLayoutModified.Invoke();
    ASSERT_TRUE(engine::NavMesh::CalculatePath(left, right, path));
    EXPECT_EQ(path.corners.size(), 2u);
    // About -3.67, the middle of the moved desk, which now reaches from -4.58 to -2.75 in z.
    const float deskDepth = 11.0f * (2.0f / 12.0f - 0.5f);
    ASSERT_TRUE(engine::NavMesh::CalculatePath({1, -6, deskDepth}, {9, -6, deskDepth}, path));
    EXPECT_GT(path.corners.size(), 2u);
    engine::NavMeshHit hit;
    // The desk's edges are at least 0.9 from its middle, so a search radius of 0.5 finds no
    // walkable ground.
    EXPECT_FALSE(engine::NavMesh::SamplePosition({5, -6, deskDepth}, hit, 0.5f));
}
