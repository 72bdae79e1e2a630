// The mixer's step: 32 playing sources mixed for one 1/60 s step, beside a plain loop that adds the same
// samples at the same gains into a buffer (the least any mixer can do). The ratio of the two is the
// mixer's overhead: the groups' decibels, pans, positions and the soft clip.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/AudioOutput.h"
#include "engine/AudioSource.h"
#include "engine/AudioSystem.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

using namespace engine;

namespace {

constexpr int kSources = 32;
constexpr float kStep = 1.0f / 60.0f;
constexpr size_t kFrames = AudioClip::kRate / 60;

// Takes the mix and keeps one sample, so that nothing is optimised away.
class Sink : public AudioOutput {
public:
    void Write(std::span<const float> stereo) override { last = stereo.empty() ? 0.0f : stereo.back(); }
    float last = 0.0f;
};

// Two seconds of a tone, a different one per source.
std::vector<float> Tone(int index) {
    std::vector<float> stereo(static_cast<size_t>(AudioClip::kRate) * 2 * 2);
    for (size_t i = 0; i < stereo.size() / 2; ++i) {
        const float v = 0.02f * std::sin(static_cast<float>(i) * 0.01f * static_cast<float>(index + 1));
        stereo[2 * i] = v;
        stereo[2 * i + 1] = v;
    }
    return stereo;
}

struct Scene {
    Runtime runtime;
    Sink sink;
    AudioMixer mixer{"Mixer"};
    std::vector<std::unique_ptr<AudioClip>> clips;
    Scene() {
        mixer.ExposeParameter("Master", -3.0f);
        mixer.ExposeParameter("SFX", -6.0f);
        mixer.Master()->volumeParameter = "Master";
        AudioMixerGroup* sfx = mixer.AddGroup("SFX");
        sfx->volumeParameter = "SFX";
        for (int i = 0; i < kSources; ++i) {
            clips.push_back(std::make_unique<AudioClip>("Tone", 0.0f));
            clips.back()->SetSamples(Tone(i));
            auto* source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
            source->clip = clips.back().get();
            source->outputAudioMixerGroup = sfx;
            source->loop = true;
            source->volume = 0.8f;
            source->panStereo = static_cast<float>(i % 5) * 0.2f - 0.4f;
            source->Play();
        }
        AudioSystem::Current().SetOutput(&sink);
    }
};

// One runtime step of 1/60 s with 32 sources playing: the mix of 800 frames, and the rest of an (almost
// empty) frame.
void BM_Mix32Sources(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.runtime.Step(kStep);
        benchmark::DoNotOptimize(scene.sink.last);
    }
}
BENCHMARK(BM_Mix32Sources);

// The same samples, added with one gain per side, in a plain loop.
void BM_PlainAdd32Sources(benchmark::State& state) {
    Scene scene;
    std::vector<float> out(kFrames * 2);
    size_t at = 0;
    for (auto _ : state) {
        std::fill(out.begin(), out.end(), 0.0f);
        for (const auto& clip : scene.clips) {
            const float* from = clip->Samples().data() + 2 * at;
            for (size_t i = 0; i < kFrames; ++i) {
                out[2 * i] += from[2 * i] * 0.3f;
                out[2 * i + 1] += from[2 * i + 1] * 0.4f;
            }
        }
        at = (at + kFrames) % (scene.clips.front()->Frames() - kFrames);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainAdd32Sources);

}  // namespace
