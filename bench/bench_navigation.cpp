// Navigation on a lobby-sized ground (24 x 11, ten obstacle outlines): a path between far points, the
// nearest of three points by walking distance as anchors choose it, and building the ground's surface.
#include <benchmark/benchmark.h>

#include "engine/NavMesh.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/TypeRegistry.h"
#include "framework/NavigationExtensions.h"
#include "tests/engine/NavigationFixtures.h"

using namespace engine;
using navtest::At;

namespace {

struct Lobby {
    Lobby() {
        RegisterEngineTypes(TypeRegistry::Global());
        runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Lobby"));
        surface = navtest::LobbyGround();
        surface->BuildNavMesh();
    }
    Runtime runtime{""};
    NavMeshSurface* surface = nullptr;
};

void BM_PathBetweenFarPoints(benchmark::State& state) {
    Lobby lobby;
    NavMeshPath path;
    for (auto _ : state) {
        NavMesh::CalculatePath(At(-11.5f, -5), At(11.5f, 5), path);
        benchmark::DoNotOptimize(path.corners.data());
    }
    state.counters["corners"] = static_cast<double>(path.corners.size());
    state.counters["polygons"] = lobby.surface->PolygonCount();
}
BENCHMARK(BM_PathBetweenFarPoints)->Unit(benchmark::kMicrosecond);

// What an anchor's NearestNavmeshPoint does for a character: one path per point, the shortest kept.
void BM_NearestOfThreePoints(benchmark::State& state) {
    Lobby lobby;
    const glm::vec3 source = At(-10, -2);
    const glm::vec3 points[] = {At(9, 1), At(-1, 3), At(4, -4.5f)};
    NavMeshPath path;
    const long long queriesBefore = NavMesh::QueryCount();
    for (auto _ : state) {
        int best = -1;
        float bestLength = 0.0f;
        for (int i = 0; i < 3; ++i) {
            if (!NavMesh::CalculatePath(source, points[i], path)) continue;
            const float length = KTN::NavigationExtensions::GetLength(path, source);
            if (best < 0 || length < bestLength) {
                best = i;
                bestLength = length;
            }
        }
        benchmark::DoNotOptimize(best);
    }
    state.counters["queries"] = benchmark::Counter(static_cast<double>(NavMesh::QueryCount() - queriesBefore),
                                                   benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NearestOfThreePoints)->Unit(benchmark::kMicrosecond);

void BM_BuildLobbySurface(benchmark::State& state) {
    Lobby lobby;
    for (auto _ : state) benchmark::DoNotOptimize(lobby.surface->BuildNavMesh());
}
BENCHMARK(BM_BuildLobbySurface)->Unit(benchmark::kMillisecond);

}  // namespace
