/*
 * Builds a small floor with a square obstacle, computes a path across it and compares its measured
 * length with the distance worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/NavMesh.h"
#include "engine/NavigationFixtures.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/TypeRegistry.h"
#include "framework/NavigationExtensions.h"

using navtest::At;

TEST(NavigationExtensions, LengthOfAComputedPathIsItsWalkingDistanceAroundObstacles) {
    engine::RegisterEngineTypes(engine::TypeRegistry::Global());
    engine::Runtime runtime{""};
    runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Level"));
    engine::NavMeshSurface* surface = navtest::Floor("Ground", 0, 0, 10, 10);
    navtest::Outline("Desk", {5, 5}, navtest::Box(1, 1), false, false);
    ASSERT_TRUE(surface->BuildNavMesh());

    const glm::vec3 from = At(1, 5), to = At(9, 5.5f);
    engine::NavMeshPath path;
    ASSERT_TRUE(engine::NavMesh::CalculatePath(from, to, path));
    // The desk covers 4 to 6 on both axes. The target lies at 5.5, above the centre line, so the
    // shorter way passes the upper corners (4, 6) and (6, 6), with 2 units between them.
    const float around = glm::distance(from, At(4, 6)) + 2.0f + glm::distance(At(6, 6), to);
    EXPECT_NEAR(KTN::NavigationExtensions::GetLength(path, from), around, 0.05f);
    // Measured from elsewhere, the first leg counts too.
    EXPECT_NEAR(KTN::NavigationExtensions::GetLength(path, At(0, 5)), around + 1.0f, 0.05f);
}
