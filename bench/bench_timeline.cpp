// One evaluated frame of a timeline: 40 custom tracks of 8 blending clips each, with weighted-sum mixers,
// beside a hand-written loop that computes the same weights and mixes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/PlayableDirector.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/TimelineAsset.h"

using namespace engine;

namespace {

constexpr int kTracks = 40;
constexpr int kClips = 8;

struct ValueBehaviour : PlayableBehaviour {
    float value = 1.0f;
};

// Sums its inputs' values by weight, the default taking what the weights leave.
struct SumMixer : PlayableBehaviour {
    float result = 0.0f;
    // Inputs at zero weight are skipped, so outside the blends only the clip playing at full
    // weight adds to the sum.
    void MixFrame(Playable& playable, const FrameData&, Object*) override {
        float sum = 0.0f;
        float total = 0.0f;
        for (int i = 0; i < playable.GetInputCount(); ++i) {
            const float weight = playable.GetInputWeight(i);
            if (weight <= 0.0f) continue;
            // The track makes every input a ValueBehaviour.
            sum += static_cast<const ValueBehaviour*>(playable.GetInput(i)->GetBehaviour())->value * weight;
            total += weight;
        }
        // The default value is 1, so the leftover weight is added as it is. A lone clip of value 3
        // at weight 0.25 gives 0.75 + 0.75 = 1.5.
        result = total < 1.0f ? sum + (1.0f - total) : sum;
        // Nothing else reads the result, so this keeps the compiler from dropping the sum.
        benchmark::DoNotOptimize(result);
    }
};

class ValueClip : public PlayableAssetOf<ValueBehaviour> {
public:
    ENGINE_TYPE(ValueClip, PlayableAsset)
    ClipCaps clipCaps() const override { return ClipCaps::Blending; }
};

class SumTrack : public TrackAsset {
public:
    ENGINE_TYPE(SumTrack, TrackAsset)
    Playable* CreateMixer(PlayableGraph& graph, SceneObject*, int inputCount) override {
        return graph.Create<SumMixer>(inputCount);
    }
};

// Clips of 2 s every 1.5 s, each easing in and out over 0.25 s: neighbours overlap by 0.5 s.
void Fill(TimelineAsset& timeline) {
    // Far beyond the end of the last clip at 12.5 s, so the benchmark's sweep to 11 s stays inside
    // the timeline.
    timeline.duration = 1000.0;
    for (int t = 0; t < kTracks; ++t) {
        auto* track = timeline.CreateTrack<SumTrack>("Track");
        for (int c = 0; c < kClips; ++c) {
            TimelineClip& clip = track->CreateClip<ValueClip>(1.5 * c, 2.0);
            clip.easeInDuration = clip.easeOutDuration = 0.25;
            // Values run from 1 to 8, so two overlapping clips never mix equal numbers.
            clip.Asset<ValueClip>()->template_.value = static_cast<float>(c + 1);
        }
    }
}

void BM_TimelineFrame(benchmark::State& state) {
    Runtime runtime;
    TimelineAsset timeline;
    Fill(timeline);
    auto* director = SceneObject::Create("Director")->AddComponent<PlayableDirector>();
    director->Play(&timeline);
    double time = 0.0;
    for (auto _ : state) {
        // Wraps just past 11 s, while the last clip (10.5 s to 12.5 s) is at full weight. A sweep
        // takes about 660 frames and passes through the seven overlaps.
        time = time >= 11.0 ? 0.0 : time + 0.0166;
        director->SetTime(time);
    }
    // One item is one clip in one frame, 320 per iteration, counted the same way in the
    // hand-written loop so that the two rates compare.
    state.SetItemsProcessed(state.iterations() * kTracks * kClips);
}
BENCHMARK(BM_TimelineFrame)->Unit(benchmark::kMicrosecond);

// The same weights and sums, written by hand over plain arrays.
void BM_HandWrittenFrame(benchmark::State& state) {
    struct Clip {
        // Here in and out are the ramp lengths actually used, with overlaps already worked into
        // them.
        double start, end, in, out;
        float value;
        bool playing;
    };
    std::vector<std::vector<Clip>> tracks(kTracks);
    for (auto& clips : tracks)
        for (int c = 0; c < kClips; ++c) {
            const double start = 1.5 * c;
            // Where clips overlap, the ramp is the whole 0.5 s overlap; only the first fade-in and
            // the last fade-out keep the 0.25 s ease. At 1.75 s clip 0 weighs (2 - 1.75) / 0.5 =
            // 0.5 and clip 1 weighs (1.75 - 1.5) / 0.5 = 0.5, so the track's result is 0.5 * 1 +
            // 0.5 * 2 = 1.5.
            clips.push_back({start, start + 2.0, c > 0 ? 0.5 : 0.25, c + 1 < kClips ? 0.5 : 0.25,
                             static_cast<float>(c + 1), false});
        }
    std::vector<float> results(kTracks);
    double time = 0.0;
    for (auto _ : state) {
        time = time >= 11.0 ? 0.0 : time + 0.0166;
        for (int t = 0; t < kTracks; ++t) {
            float sum = 0.0f;
            float total = 0.0f;
            for (Clip& clip : tracks[static_cast<size_t>(t)]) {
                // The end is exclusive: a clip has stopped at the very moment it ends.
                const bool active = time >= clip.start && time < clip.end;
                clip.playing = active;
                if (!active) continue;
                double weight = 1.0;
                if (time < clip.start + clip.in) weight = (time - clip.start) / clip.in;
                // The smaller ramp would win if both applied; 2 s clips with ramps of at most 0.5
                // s never reach that case.
                if (time > clip.end - clip.out) weight = std::min(weight, (clip.end - time) / clip.out);
                const float w = static_cast<float>(weight);
                // A clip weighs 0 at its exact start. At time 0 nothing is summed, and the result
                // is the default 1.
                if (w <= 0.0f) continue;
                sum += clip.value * w;
                total += w;
            }
            results[static_cast<size_t>(t)] = total < 1.0f ? sum + (1.0f - total) : sum;
        }
        benchmark::DoNotOptimize(results.data());
    }
    state.SetItemsProcessed(state.iterations() * kTracks * kClips);
}
BENCHMARK(BM_HandWrittenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
