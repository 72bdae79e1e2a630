#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

// The seeded source of every gameplay draw, one per runtime: a runtime made with the same seed draws the
// same values in the same order, so a run replays. The seed is the runtime's (the game's `--seed`); with
// no runtime current, one process-wide source with the default seed serves (tools, tests of plain values).
// Nothing else in the game keeps a generator or reads the clock for a draw; tests/checks holds it.
class Random {
public:
    static constexpr uint32_t kDefaultSeed = 5489;

    // Seeded with the current runtime's seed; the default seed with none.
    Random();
    explicit Random(uint32_t seed);
    ~Random();
    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;

    // The current runtime's source, made on its first draw.
    static Random& Current();
    // A seed from the wall clock, for a run meant to differ from the last: say it, so the run can be
    // replayed.
    static uint32_t ClockSeed();

    uint32_t Seed() const { return seed; }

    // A uniform int over [low, high], both ends included; low when high < low.
    int Int(int low, int high);
    // A uniform index over [0, count); 0 when count is 0.
    size_t Index(size_t count);
    // A uniform float over [low, high); low when high <= low.
    float Float(float low, float high);
    // A uniform double over [0, 1).
    double Unit();

private:
    struct Generator;
    std::unique_ptr<Generator> generator;
    uint32_t seed;
};

}  // namespace engine
