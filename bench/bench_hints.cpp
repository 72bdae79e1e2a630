// The hint manager's frame: its hints polled with 30 active customers, 10 of them asking for products (the
// product-asked hint rebuilds its asking list and finds the unhappiest every frame), beside the same frame
// with none asking; allocations per frame are counted (the goal is none). Then the demo level's frame with
// a hint manager following its customers, beside the same frame without one.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "DemoBench.h"
#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "app/effects/SimpleInstancedMaterialControl.h"
#include "app/shell/GameTypes.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerOrderStates.h"
#include "characters/CustomerParameters.h"
#include "characters/Hero.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/LevelComposition.h"
#include "level/LevelScheduler.h"
#include "level/hints/HintManager.h"
#include "stations/Product.h"
#include "stations/Service.h"
#include "stations/Station.h"
#include "stations/StationParameters.h"

namespace {

using benchdemo::kFrame;
using benchdemo::Store;

// A hint arrow, the hero with a tray of three and `count` customers spawned in the shift, the first
// `asking` of them at desks of their own asking for tea; the level clock stays at 0, before any hint may
// show, so every frame polls every hint in full.
struct HintScene {
    HintScene(int count, int asking) : runtime(GAME_CONTENT_DIR) {
        RegisterGameTypes(engine::TypeRegistry::Global());
        engine::SceneObject* arrow = engine::SceneObject::Create("Hints");
        arrow->SetActive(false);
        hints = arrow->AddComponent<HintManager>();
        hints->spriteRenderers.emplace_back(arrow->AddComponent<engine::SpriteRenderer>());
        arrow->SetActive(true);
        engine::SceneObject* heroObject = engine::SceneObject::Create("Hero");
        heroObject->AddComponent<Character>();
        Hero* hero = heroObject->AddComponent<Hero>();
        balancing.traySize = 3;
        composition.balancing = &balancing;
        hero->OnLevelLoaded(&composition);

        auto* tea =
            static_cast<Product*>(runtime.GetResources().Add("Bench/Tea", std::make_unique<Product>()));
        request = static_cast<ProductRequest*>(
            runtime.GetResources().Add("Bench/WantsTea", std::make_unique<ProductRequest>()));
        request->products = {tea};
        desk = static_cast<StationParameters*>(
            runtime.GetResources().Add("Bench/Desk", std::make_unique<StationParameters>()));
        desk->services = {request};
        KTN::GameEventSystem::Events().startOfShift.Invoke(&composition);
        LevelScheduler::levelTime(0);
        for (int i = 0; i < count; ++i) Spawn("Guest" + std::to_string(i), i < asking);
        runtime.Step(kFrame);
    }
    void Spawn(const std::string& name, bool asking) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->AddComponent<Character>();
        auto* customer = object->AddComponent<Customer>();
        auto* mood = object->AddComponent<CustomerMood>();
        customer->mood = mood;
        mood->InitWithHeartsAndCustomer(2, 3, customer);
        if (asking) {
            engine::SceneObject* deskObject = engine::SceneObject::Create(name + "Desk");
            deskObject->SetActive(false);
            auto* control = deskObject->AddComponent<SimpleInstancedMaterialControl>();
            auto* station = deskObject->AddComponent<Station>();
            station->materialControler = control;
            station->parameters = desk;
            deskObject->SetActive(true);
            records.push_back(std::make_unique<CustomerParameters>());
            records.back()->orderList = {CustomerParameters::Order(desk, request)};
            customer->parameters = records.back().get();
            station->ReserveStation(customer);
            station->CustomerHasArrived(customer);
            customer->ChangeState(std::make_shared<AskForServiceParam>(records.back()->orderList[0]));
        }
        KTN::GameEventSystem::Events().customerSpawned.Invoke(customer);
    }

    Store store;
    engine::Runtime runtime;
    HintManager* hints = nullptr;
    LevelBalancing balancing;
    LevelComposition composition;
    ProductRequest* request = nullptr;
    StationParameters* desk = nullptr;
    std::vector<std::unique_ptr<CustomerParameters>> records;
};

void BM_HintManagerFrame(benchmark::State& state) {
    HintScene scene(30, static_cast<int>(state.range(0)));
    ProductAskedHint* hint = scene.hints->productAskedHint();
    scene.hints->OnFrame();
    if (hint->customersAskingForProduct.size() != static_cast<size_t>(state.range(0))) {
        state.SkipWithError("the customers do not ask as set up");
        return;
    }
    const long long before = benchalloc::allocations.load();
    for (auto _ : state) scene.hints->OnFrame();
    state.counters["allocs_per_iteration"] = benchmark::Counter(
        static_cast<double>(benchalloc::allocations.load() - before), benchmark::Counter::kAvgIterations);
    state.counters["asking"] = static_cast<double>(hint->customersAskingForProduct.size());
}
BENCHMARK(BM_HintManagerFrame)->ArgName("asking")->Arg(0)->Arg(10)->Unit(benchmark::kNanosecond);

// One frame of the demo level with 30 customers standing in it: with a hint manager (its arrow and its
// product hint following every customer), or with none.
void BM_DemoLevelFrameHints(benchmark::State& state) {
    const bool withHints = state.range(0) != 0;
    Store store;
    engine::Runtime runtime(GAME_CONTENT_DIR);
    if (!benchdemo::StartDemoLobby(runtime)) {
        state.SkipWithError("the demo level did not start");
        return;
    }
    HintManager* hints = runtime.FindObjectOfType<HintManager>();
    if (!withHints && hints != nullptr) engine::DestroyImmediate(hints->GetSceneObject());
    if (withHints && hints == nullptr) {
        engine::SceneObject* arrow = engine::SceneObject::Create("Hints");
        arrow->SetActive(false);
        hints = arrow->AddComponent<HintManager>();
        hints->spriteRenderers.emplace_back(arrow->AddComponent<engine::SpriteRenderer>());
        arrow->SetActive(true);
    }
    if (withHints) {
        hints->productAskedHint()->OnStartOfShift(nullptr);
        for (Customer* customer : runtime.FindObjectsOfType<Customer>())
            hints->productAskedHint()->OnCustomerSpawned(customer);
    }
    for (int i = 0; i < 10; ++i) runtime.Step(kFrame);
    state.counters["customers"] = static_cast<double>(runtime.FindObjectsOfType<Customer>().size());
    for (auto _ : state) runtime.Step(kFrame);
}
BENCHMARK(BM_DemoLevelFrameHints)->ArgName("hints")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
