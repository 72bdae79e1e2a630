/*
 * Times handing out a whole pool of objects and taking them all back, for plain structs, cloned
 * scene components and audio sources. The benchmark argument sets both the pool's initial size and
 * the number of objects out at once. Thin wrappers fix the return order and pass it through a
 * setup function to one shared loop, while a last benchmark returns everything with a single call
 * instead.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "framework/AudioSourcePool.h"
#include "framework/FrameworkTypes.h"
#include "framework/PoolableComponent.h"

namespace {

struct Token {
    int id;
};

class TokenPool : public KTN::AbstractObjectPool<Token> {
public:
    // The unique_ptr is handed over to Keep, so the caller gets only a raw pointer and must not
    // delete it.
    Token* CreateObject() override { return Keep(std::make_unique<Token>(Token{0})); }
};

// Spawns `count` objects, then gives them back in spawn order (the oldest first, as time-to-live
// returns do) or newest first.
template <class Pool>
void Cycle(benchmark::State& state, Pool& pool, bool oldestFirst) {
    using Object = std::remove_pointer_t<decltype(pool.Spawn())>;
    const int count = static_cast<int>(state.range(0));
    // Sized once before the timed loop, so that storing the pointers allocates nothing during an
    // iteration.
    std::vector<Object*> handedOut(static_cast<size_t>(count));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) handedOut[i] = pool.Spawn();
        if (oldestFirst) {
            for (int i = 0; i < count; ++i) pool.Despawn(handedOut[i]);
        } else {
            // The test comes before the decrement, so a count of 1000 visits 999 down to 0, and a
            // count of 0 visits nothing.
            for (int i = count; i-- > 0;) pool.Despawn(handedOut[i]);
        }
        benchmark::DoNotOptimize(handedOut.data());
    }
    // One item is a spawn together with its return: 10 iterations of 1000 objects report 10,000
    // items.
    state.SetItemsProcessed(state.iterations() * count);
}

void PlainObjects(benchmark::State& state, bool oldestFirst) {
    TokenPool pool;
    pool.InitWithSize(static_cast<int>(state.range(0)), nullptr);
    Cycle(state, pool, oldestFirst);
}

void Clones(benchmark::State& state, bool oldestFirst) {
    // Declared before the pool, so it is destroyed after it and outlives the pool's clones.
    engine::Runtime runtime;
    KTN::RegisterFrameworkTypes(engine::TypeRegistry::Global());
    auto* original = engine::SceneObject::Create("Effect")->AddComponent<KTN::PoolableComponent>();
    KTN::ComponentPool pool;
    pool.InitWithSize(static_cast<int>(state.range(0)), original,
                      engine::SceneObject::Create("Effects")->GetTransform());
    Cycle(state, pool, oldestFirst);
}

void AudioSources(benchmark::State& state, bool oldestFirst) {
    engine::Runtime runtime;
    KTN::AudioSourcePool pool;
    pool.InitWithSize(static_cast<int>(state.range(0)),
                      engine::SceneObject::Create("Sources")->GetTransform());
    Cycle(state, pool, oldestFirst);
}

void AllAtOnce(benchmark::State& state) {
    engine::Runtime runtime;
    KTN::RegisterFrameworkTypes(engine::TypeRegistry::Global());
    auto* original = engine::SceneObject::Create("Effect")->AddComponent<KTN::PoolableComponent>();
    KTN::ComponentPool pool;
    const int count = static_cast<int>(state.range(0));
    pool.InitWithSize(count, original, nullptr);
    for (auto _ : state) {
        // The pointers are not stored, because DespawnAll needs no list of what was handed out.
        for (int i = 0; i < count; ++i) benchmark::DoNotOptimize(pool.Spawn());
        pool.DespawnAll();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void PlainOldestFirst(benchmark::State& s) {
    PlainObjects(s, true);
}
void PlainNewestFirst(benchmark::State& s) {
    PlainObjects(s, false);
}
void ClonesOldestFirst(benchmark::State& s) {
    Clones(s, true);
}
void ClonesNewestFirst(benchmark::State& s) {
    Clones(s, false);
}
void SourcesOldestFirst(benchmark::State& s) {
    AudioSources(s, true);
}
void SourcesNewestFirst(benchmark::State& s) {
    AudioSources(s, false);
}

}  // namespace

BENCHMARK(PlainOldestFirst)->Arg(1000);
BENCHMARK(PlainNewestFirst)->Arg(1000);
BENCHMARK(ClonesOldestFirst)->Arg(1000);
BENCHMARK(ClonesNewestFirst)->Arg(1000);
BENCHMARK(SourcesOldestFirst)->Arg(1000);
BENCHMARK(SourcesNewestFirst)->Arg(1000);
BENCHMARK(AllAtOnce)->Arg(1000);
