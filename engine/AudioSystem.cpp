/*
 * Steps a runtime's sounding sources and mixer transitions, and mixes the sources when an output
 * is set. A step mixes first, from the positions the sources have at its start, then advances
 * their playback times and drops those that ended, then moves the transitions, whose new volumes
 * are heard in the next mix. The mix keeps its own frame positions beside the sources' times and
 * follows `time` only after a seek.
 */
#include "engine/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/AudioOutput.h"
#include "engine/AudioSource.h"
#include "engine/PerRuntime.h"

namespace engine {

AudioSystem* AudioSystem::TryCurrent() {
    return PerRuntime<AudioSystem>::TryCurrent();
}

AudioSystem& AudioSystem::Current() {
    // The constructor is private, which std::make_shared could not reach, hence the plain `new`.
    return PerRuntime<AudioSystem>::Current(
        Runtime::Phase::Animation, [] { return std::shared_ptr<AudioSystem>(new AudioSystem()); },
        [](AudioSystem& system, Runtime& runtime) { system.Step(runtime.Time().unscaledDeltaTime); });
}

void AudioSystem::Step(float seconds) {
    if (output) {
        mixedSeconds += seconds;
        // Rounds the running total, not each step, so fractions are not lost: steps worth 10.4
        // frames reach 10.4, 20.8 and 31.2 and mix 10, 11 and 10 frames.
        const long long upTo = std::llround(mixedSeconds * AudioClip::kRate);
        Mix(static_cast<size_t>(std::max(upTo - mixedFrames, 0LL)));
        mixedFrames = std::max(upTo, mixedFrames);
        output->Write(mix);
    }
    std::erase_if(sounding, [&](AudioSource* source) {
        if (globalPause && !source->ignoreListenerPause) return false;
        if (source->Advance(seconds)) return false;
        // Cleared by hand: calling Remove would change the list while erase_if walks it.
        source->listed = false;
        return true;
    });
    std::erase_if(transitions,
                  [seconds](Ref<AudioMixer>& mixer) { return !mixer || !mixer->StepTransition(seconds); });
}

void AudioSystem::SetOutput(AudioOutput* to) {
    output = to;
    mixedSeconds = 0.0;
    mixedFrames = 0;
}

void AudioSystem::MixClip(const AudioClip& clip, double& frame, double rate, bool loop, float left,
                          float right, float* stereo, size_t count) {
    const size_t frames = clip.Frames();
    if (frames == 0 || !(rate > 0.0)) return;
    const float* samples = clip.Samples().data();
    const double end = static_cast<double>(frames);
    if (frame >= end) {
        if (!loop) return;
        frame = std::fmod(frame, end);
    }
    if (left == 0.0f && right == 0.0f) {  // silent: only the position moves
        // A non-looping position may pass the end here; the next call then returns at the test
        // above.
        frame += rate * static_cast<double>(count);
        if (loop && frame >= end) frame = std::fmod(frame, end);
        return;
    }
    if (rate == 1.0 && frame == std::floor(frame)) {
        // Whole frames at the clip's own speed: a plain scaled add, in runs up to the clip's end.
        size_t at = static_cast<size_t>(frame);
        for (size_t done = 0; done < count;) {
            if (at >= frames) {
                if (!loop) break;
                at = 0;
            }
            // A run stops at the block's or the clip's end. Looping a 100-frame clip from frame 90
            // for 30 frames takes runs of 10 and 20 and leaves the position at 20.
            const size_t run = std::min(count - done, frames - at);
            const float* from = samples + 2 * at;
            float* to = stereo + 2 * done;
            for (size_t i = 0; i < run; ++i) {
                to[2 * i] += from[2 * i] * left;
                to[2 * i + 1] += from[2 * i + 1] * right;
            }
            done += run;
            at += run;
        }
        frame = static_cast<double>(at);
        return;
    }
    // Between frames: linear interpolation, towards the first frame across a loop's end.
    for (size_t i = 0; i < count; ++i) {
        if (frame >= end) {
            if (!loop) break;
            frame -= end;
            // One subtraction is enough unless the rate exceeds the clip's length in frames.
            if (frame >= end) frame = std::fmod(frame, end);
        }
        const size_t i0 = static_cast<size_t>(frame);
        // The last frame blends into the first in a loop, and into itself otherwise, so nothing
        // past the samples is read.
        const size_t i1 = i0 + 1 < frames ? i0 + 1 : (loop ? 0 : i0);
        // Position 2.25 takes 0.75 of frame 2 and 0.25 of frame 3.
        const float f = static_cast<float>(frame - static_cast<double>(i0));
        const float l = samples[2 * i0] + (samples[2 * i1] - samples[2 * i0]) * f;
        const float r = samples[2 * i0 + 1] + (samples[2 * i1 + 1] - samples[2 * i0 + 1]) * f;
        stereo[2 * i] += l * left;
        stereo[2 * i + 1] += r * right;
        frame += rate;
    }
}

void AudioSystem::SoftClip(float* samples, size_t count) {
    constexpr float kKnee = 0.8f;
    for (size_t i = 0; i < count; ++i) {
        const float magnitude = std::fabs(samples[i]);
        if (magnitude <= kKnee) continue;
        // The curve leaves the knee with slope 1, so there is no corner: 1.0 becomes 0.8 + 0.2 ×
        // tanh(1), about 0.95.
        const float bent = kKnee + (1.0f - kKnee) * std::tanh((magnitude - kKnee) / (1.0f - kKnee));
        samples[i] = std::copysign(bent, samples[i]);
    }
}

void AudioSystem::Mix(size_t count) {
    // MixClip adds to what is there, so the block starts silent.
    mix.assign(count * 2, 0.0f);
    for (AudioSource* source : sounding) {
        if (globalPause && !source->ignoreListenerPause) continue;
        AudioMixerGroup* group = source->outputAudioMixerGroup.Get();
        float gain = source->mute ? 0.0f : std::clamp(source->volume, 0.0f, 1.0f);
        if (group && gain > 0.0f) gain *= group->ChainGain();
        const float pan = std::clamp(source->panStereo, -1.0f, 1.0f);
        // A side is only ever turned down, never boosted: a pan of 0.5 gives half the gain on the
        // left and all of it on the right.
        const float left = gain * (pan > 0.0f ? 1.0f - pan : 1.0f);
        const float right = gain * (pan < 0.0f ? 1.0f + pan : 1.0f);
        const double rate = std::max(source->pitch, 0.0f);
        if (source->playing && source->clip) {
            // Exact comparison works because Advance copies `time` into `frameTime`, so a
            // difference means a write since then.
            if (source->time != source->frameTime)  // a seek since the last step
                source->frame = std::round(static_cast<double>(source->time) * AudioClip::kRate);
            MixClip(*source->clip, source->frame, rate, source->loop, left, right, mix.data(), count);
        }
        for (AudioSource::OneShot& shot : source->oneShots)
            if (shot.clip)
                MixClip(*shot.clip, shot.frame, rate, false, left * shot.volumeScale,
                        right * shot.volumeScale, mix.data(), count);
    }
    // Done after the sum, as sources that each stay in range can exceed it together.
    SoftClip(mix.data(), mix.size());
}

void AudioSystem::Add(AudioSource* source) {
    sounding.push_back(source);
}

void AudioSystem::Remove(AudioSource* source) {
    std::erase(sounding, source);
}

void AudioSystem::AddTransition(AudioMixer* mixer) {
    // A mixer listed twice would be stepped twice a frame and finish early.
    if (std::find(transitions.begin(), transitions.end(), mixer) == transitions.end())
        transitions.emplace_back(mixer);
}

std::vector<AudioSystem::Sound> AudioSystem::Playing() const {
    std::vector<Sound> out;
    for (AudioSource* source : sounding) {
        const bool held = globalPause && !source->ignoreListenerPause;
        AudioMixerGroup* group = source->outputAudioMixerGroup.Get();
        if (source->playing && source->clip)
            out.push_back(
                {source, source->clip->GetName(), source->volume, group, false, source->mute, held});
        for (const auto& shot : source->oneShots)
            if (shot.clip)
                out.push_back({source, shot.clip->GetName(), source->volume * shot.volumeScale, group, true,
                               source->mute, held});
    }
    return out;
}

}  // namespace engine
