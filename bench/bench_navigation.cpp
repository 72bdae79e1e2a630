// Navigation on a lobby-sized ground (24 x 11, ten obstacle outlines): a path between far points, the
// nearest of an anchor's three points by walking distance, building the ground's surface, and a
// whole rebuild of the ground from its projected outlines.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/LobbyBench.h"
#include "bench/Timing.h"
#include "characters/Anchor.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/NavmeshGround.h"
#include "characters/PlaneProj.h"
#include "characters/ProjectedNavmesh.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/MeshRenderer.h"
#include "engine/NavMesh.h"
#include "engine/NavMeshArea.h"
#include "engine/NavMeshData.h"
#include "engine/NavMeshSurface.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/TypeRegistry.h"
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

// A path between far points beside its reference in the same run: the navigation library's own search
// of the polygons between the same two points on the same mesh (their polygons found beforehand).
void BM_PathBetweenFarPoints(benchmark::State& state) {
    Lobby lobby;
    NavMeshPath path;
    const NavMeshData* data = NavMeshRegistry::Current().Find(lobby.surface);
    const glm::vec3 from = At(-11.5f, -5), to = At(11.5f, 5);
    dtPolyRef fromRef = 0, toRef = 0;
    glm::vec3 fromPoint, toPoint;
    float distance = 0;
    if (!data || !data->Nearest(from, NavMeshSettings::onMeshTolerance, fromRef, fromPoint, distance) ||
        !data->Nearest(to, NavMeshSettings::onMeshTolerance, toRef, toPoint, distance)) {
        state.SkipWithError("no mesh under the path's ends");
        return;
    }
    std::vector<dtPolyRef> polys(NavMeshSettings::maxPathPolygons);
    int polyCount = 0;
    double paths = 0, searches = 0;
    for (auto _ : state) {
        const double one = benchtiming::Seconds([&] {
            NavMesh::CalculatePath(from, to, path);
            benchmark::DoNotOptimize(path.corners.data());
        });
        searches += benchtiming::Seconds([&] {
            data->query->findPath(fromRef, toRef, &fromPoint.x, &toPoint.x, &data->filter, polys.data(),
                                  &polyCount, NavMeshSettings::maxPathPolygons);
            benchmark::DoNotOptimize(polys.data());
        });
        paths += one;
        state.SetIterationTime(one);
    }
    state.counters["corners"] = static_cast<double>(path.corners.size());
    state.counters["polygons"] = lobby.surface->PolygonCount();
    state.counters["reference_us"] = searches / static_cast<double>(state.iterations()) * 1e6;
    state.counters["ratio"] = searches > 0 ? paths / searches : 0.0;
}
BENCHMARK(BM_PathBetweenFarPoints)->UseManualTime()->Unit(benchmark::kMicrosecond);

// An anchor of three points choosing the nearest by walking for a customer: one path per point.
void BM_NearestOfThreePoints(benchmark::State& state) {
    Lobby lobby;
    const PlaneProj* projection = benchlobby::AddProjection();
    SceneObject* guest = SceneObject::Create("Customer");
    guest->AddComponent<Character>();
    auto* customer = guest->AddComponent<Customer>();
    customer->GetTransform()->SetPosition(projection->NavmeshToWorld(At(-10, -2)));
    auto* anchor = SceneObject::Create("Desk")->AddComponent<Anchor>();
    for (const glm::vec3& place : {At(9, 1), At(-1, 3), At(4, -4.5f)}) {
        AnchorPoint& point = anchor->points.emplace_back();
        point.screenOffset = glm::vec2(projection->NavmeshToScreen(place));
    }
    anchor->InitAnchorPoints();
    const long long queriesBefore = NavMesh::QueryCount();
    for (auto _ : state) benchmark::DoNotOptimize(anchor->NearestNavmeshPoint(customer));
    state.counters["queries"] = benchmark::Counter(static_cast<double>(NavMesh::QueryCount() - queriesBefore),
                                                   benchmark::Counter::kAvgIterations);
    state.counters["chosen"] = static_cast<double>(anchor->NearestNavmeshPoint(customer) - anchor->Item(0));
}
BENCHMARK(BM_NearestOfThreePoints)->Unit(benchmark::kMicrosecond);

void BM_BuildLobbySurface(benchmark::State& state) {
    Lobby lobby;
    for (auto _ : state) benchmark::DoNotOptimize(lobby.surface->BuildNavMesh());
}
BENCHMARK(BM_BuildLobbySurface)->Unit(benchmark::kMillisecond);

// The same lobby drawn as outlines on the screen plane (a 12-high screen, the camera at z = -14), rebuilt
// as on a layout change: every outline projected into its mesh, then the surface.
void BM_RegenerateLobbyGround(benchmark::State& state) {
    RegisterEngineTypes(TypeRegistry::Global());
    Runtime runtime{""};
    runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Lobby"));
    benchlobby::AddProjection();
    constexpr float toScreen = 12.0f / 11.0f;  // screen units per unit of depth
    auto outline = [&](const char* name, glm::vec2 centre, const std::vector<glm::vec2>& points,
                       bool walkable) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform()->localPosition = {centre.x, (centre.y / 11.0f + 0.5f) * 12.0f, 0.0f};
        object->AddComponent<MeshHolder>();
        object->AddComponent<NavMeshArea>()->walkable = walkable;
        auto* projected = object->AddComponent<ProjectedNavmesh>();
        for (const glm::vec2& p : points) projected->vertices.emplace_back(p.x, p.y * toScreen);
        return object;
    };
    SceneObject* floor = outline("LobbyGround", {0, 0},
                                 navtest::Box(navtest::kLobbyHalfWidth, navtest::kLobbyHalfDepth), true);
    floor->AddComponent<NavMeshSurface>();
    auto* ground = floor->AddComponent<NavmeshGround>();
    for (const navtest::LobbyObstacle& o : navtest::LobbyObstacles())
        outline(o.name, o.centre, o.outline, false);
    for (auto _ : state) ground->InGameRegenerateProjectionsAndBuildNavmesh();
    NavMeshPath path;
    NavMesh::CalculatePath(At(-11.5f, -5), At(11.5f, 5), path);
    state.counters["corners"] = static_cast<double>(path.corners.size());
    state.counters["polygons"] = floor->GetComponent<NavMeshSurface>()->PolygonCount();
}
BENCHMARK(BM_RegenerateLobbyGround)->Unit(benchmark::kMillisecond);

}  // namespace

// A square walkable floor of side N units with one obstacle in its middle, built from nothing: the cost of a
// surface grows with its voxel columns (N / cell size, squared). The sizes stay within the surface's bound
// on build work (a side of about 100 units); a build that is refused, or logs an error, fails the bench
// rather than timing the refusal.
void BM_BuildSquareFloor(benchmark::State& state) {
    RegisterEngineTypes(TypeRegistry::Global());
    Runtime runtime{""};
    runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Floor"));
    const auto side = static_cast<float>(state.range(0));
    LogCapture log;
    NavMeshSurface* surface = navtest::Floor("Floor", 0, 0, side, side);
    navtest::Outline("Pillar", {side / 2, side / 2}, navtest::Box(1, 1), false, false);
    if (!surface->BuildNavMesh() || log.Count(LogType::Error) > 0) {
        state.SkipWithError("the floor could not be built");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(surface->BuildNavMesh());
    if (log.Count(LogType::Error) > 0) state.SkipWithError("a build logged an error");
    state.counters["columns"] = std::pow(side / NavMeshSettings::cellSize, 2.0);
    state.counters["polygons"] = surface->PolygonCount();
}
BENCHMARK(BM_BuildSquareFloor)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
