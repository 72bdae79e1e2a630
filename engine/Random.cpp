/*
 * Wraps one Mersenne Twister engine behind uniform draws. Each draw builds a fresh distribution
 * over that engine, so the engine's state alone passes from one draw to the next, and adding or
 * reordering draws shifts the values that follow.
 */
#include "engine/Random.h"

#include <chrono>
#include <random>

#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"

namespace engine {

struct Random::Generator {
    std::mt19937 engine;
};

namespace {
uint32_t CurrentSeed() {
    const Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->RandomSeed() : Random::kDefaultSeed;
}
}  // namespace

Random::Random() : Random(CurrentSeed()) {}

Random::Random(uint32_t seed)
    : generator(std::make_unique<Generator>(Generator{std::mt19937(seed)})), seed(seed) {}

Random::~Random() = default;

Random& Random::Current() {
    return RuntimeLocal<Random>::Get();
}

uint32_t Random::ClockSeed() {
    const auto ticks = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // Folds the high half into the low one, so the cast to 32 bits does not simply drop the upper
    // bits.
    return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

int Random::Int(int low, int high) {
    // Returns before the engine is touched: a range of one value uses up no draw.
    if (high <= low) return low;
    return std::uniform_int_distribution<int>(low, high)(generator->engine);
}

size_t Random::Index(size_t count) {
    if (count <= 1) return 0;
    return std::uniform_int_distribution<size_t>(0, count - 1)(generator->engine);
}

float Random::Float(float low, float high) {
    if (!(high > low)) return low;
    return std::uniform_real_distribution<float>(low, high)(generator->engine);
}

double Random::Unit() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator->engine);
}

}  // namespace engine
