#include "engine/PlayableDirector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/PerRuntime.h"
#include "engine/SceneObject.h"

namespace engine {

// The directors that play in one runtime, advanced once a frame in the animation phase.
class DirectorSystem {
public:
    static DirectorSystem& Current() {
        return PerRuntime<DirectorSystem>::Current(
            Runtime::Phase::Animation, [] { return std::make_shared<DirectorSystem>(); },
            [](DirectorSystem& system, Runtime& runtime) { system.Step(runtime.Time()); });
    }

    void Add(PlayableDirector* director) {
        if (std::find(playing.begin(), playing.end(), director) == playing.end())
            playing.emplace_back(director);
    }

private:
    void Step(const TimeState& clock) {
        // A callback may start or stop directors: walk a copy, then drop those that no longer play.
        const std::vector<Ref<PlayableDirector>> now = playing;
        for (const Ref<PlayableDirector>& ref : now) {
            PlayableDirector* director = ref.Get();
            if (!director || director->state() != PlayState::Playing || !director->IsActiveAndEnabled())
                continue;
            const bool unscaled = director->timeUpdateMode == DirectorUpdateMode::UnscaledGameTime;
            director->Advance(unscaled ? clock.unscaledDeltaTime : clock.deltaTime);
        }
        std::erase_if(playing, [](const Ref<PlayableDirector>& ref) {
            return !ref || ref->state() != PlayState::Playing;
        });
    }

    std::vector<Ref<PlayableDirector>> playing;
};

namespace {
std::string OwnerName(const PlayableDirector& director) {
    return director.GetSceneObject() ? director.GetSceneObject()->GetName() : std::string("?");
}

void Raise(const std::vector<PlayableDirector::Callback>& callbacks, PlayableDirector& director) {
    // A callback may add callbacks: call those there were when raised.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::vector<PlayableDirector::Callback> now = callbacks;
    for (const PlayableDirector::Callback& callback : now) callback(director);
}

// The smaller of a and b, as a minimum instruction where there is one: compilers turn the plain comparison
// into a branch, which the ever-changing ramps would make hard to predict.
inline double Min(double a, double b) {
#if defined(__SSE2__)
    return _mm_cvtsd_f64(_mm_min_sd(_mm_set_sd(a), _mm_set_sd(b)));
#else
    return a < b ? a : b;
#endif
}

// The weight of a clip active at `time`: rising through its ease-in (or its blend with an earlier clip)
// and falling through its ease-out (or its blend with a later one). Both ramps are worked out and the
// smaller taken, without branches that time would make hard to predict: outside its ease a ramp is at
// least 1, so this is the same as asking which ease `time` lies in.
template <class Slot>
inline float EaseWeight(const Slot& clip, double time) {
    const double rise = clip.in > 0.0 ? (time - clip.start) / clip.in : 1.0;
    const double fall = clip.out > 0.0 ? (clip.end - time) / clip.out : 1.0;
    return static_cast<float>(Min(Min(rise, fall), 1.0));
}

void CallCreated(PlayableBehaviour& b, Playable& p) {
    b.OnBehaviourCreated(p);
}
void CallDestroyed(PlayableBehaviour& b, Playable& p) {
    b.OnBehaviourDestroyed(p);
}
void CallStarted(PlayableBehaviour& b, Playable& p) {
    b.OnTimelineStarted(p);
}
void CallStopped(PlayableBehaviour& b, Playable& p) {
    b.OnTimelineStopped(p);
}
}  // namespace

void PlayableDirector::ExposedEntry::Describe(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("value", value);
}

void PlayableDirector::Describe(FieldVisitor& v) {
    Component::Describe(v);
    v.Field("playableAsset", playableAsset);
    v.Field("extrapolationMode", extrapolationMode);
    v.Field("timeUpdateMode", timeUpdateMode);
    v.Field("exposedReferences", exposedReferences);
}

double PlayableDirector::duration() const {
    const TimelineAsset* asset = playableAsset.Get();
    return asset ? asset->duration : 0.0;
}

void PlayableDirector::Play() {
    TimelineAsset* asset = playableAsset.Get();
    ENGINE_WARN_IF(!asset, "Director on '" + OwnerName(*this) + "' has no timeline to play");
    if (asset != playedAsset || !graph) {
        if (asset != playedAsset) time = 0.0;
        DestroyGraph();
        playedAsset = asset;
        BuildGraph(*asset);
    } else if (playState == PlayState::Playing) {
        return;
    }
    playState = PlayState::Playing;
    started = true;
    Raise(&CallStarted);
    DirectorSystem::Current().Add(this);
    ::engine::Raise(played, *this);
}

void PlayableDirector::Play(TimelineAsset* asset) {
    playableAsset = asset;
    Play();
}

void PlayableDirector::Pause() {
    if (playState != PlayState::Playing) return;
    playState = PlayState::Paused;
    StopGraph();
}

void PlayableDirector::Resume() {
    if (!started || playState == PlayState::Playing) return;
    playState = PlayState::Playing;
    Raise(&CallStarted);
    DirectorSystem::Current().Add(this);
}

void PlayableDirector::Stop() {
    if (playState == PlayState::Playing) StopGraph();
    time = 0.0;
    playState = PlayState::Paused;
    DestroyGraph();
    if (!started) return;
    started = false;
    ::engine::Raise(stopped, *this);
}

void PlayableDirector::OnDestroyed() {
    if (playState == PlayState::Playing) StopGraph();
    playState = PlayState::Paused;
    DestroyGraph();
}

void PlayableDirector::SetTime(double seconds) {
    time = seconds;
    if (playState == PlayState::Playing) Evaluate(0.0);
}

void PlayableDirector::Advance(double seconds) {
    time += seconds * speed;
    const double end = duration();
    if (time < end) {
        Evaluate(seconds);
        return;
    }
    switch (extrapolationMode) {
        case DirectorWrapMode::None:
            // The last frame is evaluated at the end, so clips that end there end, then the graph goes.
            time = end;
            Evaluate(seconds);
            Stop();
            break;
        case DirectorWrapMode::Hold:
            time = end;
            Evaluate(seconds);
            break;
        case DirectorWrapMode::Loop:
            time = end > 0.0 ? std::fmod(time, end) : 0.0;
            Evaluate(seconds);
            break;
    }
}

void PlayableDirector::BuildGraph(const TimelineAsset& asset) {
    graph = std::make_unique<PlayableGraph>(this);
    SceneObject* owner = GetSceneObject();
    for (TrackAsset* track : asset.GetOutputTracks()) {
        TrackNodes nodes;
        nodes.track = track;
        nodes.bound = Ref<Object>(GetGenericBinding(track));
        const int count = static_cast<int>(track->clips.size());
        nodes.mixer = track->CreateMixer(*graph, owner, count);
        for (int i = 0; i < count; ++i) {
            const TimelineClip& clip = track->clips[static_cast<size_t>(i)];
            Playable* node = track->CreateClipBehaviour(*graph, owner, clip);
            node->clip = &clip;
            if (node->duration <= 0.0) node->duration = clip.duration;
            graph->Connect(node, nodes.mixer, i);
            // A blending clip that overlaps another cross-fades over the overlap.
            // The ease-in and ease-out lengths: a blending clip's own, or its overlap with another when
            // longer; none for a clip that does not blend.
            double in = 0.0;
            double out = 0.0;
            if (HasCap(clip.clipCaps(), ClipCaps::Blending)) {
                in = clip.easeInDuration;
                out = clip.easeOutDuration;
                for (const TimelineClip& other : track->clips) {
                    if (&other == &clip) continue;
                    if (other.start < clip.start && other.end() > clip.start)
                        in = std::max(in, std::min(other.end(), clip.end()) - clip.start);
                    if (other.start > clip.start && other.start < clip.end())
                        out = std::max(out, clip.end() - other.start);
                }
            }
            nodes.clips.push_back(
                ClipSlot{clip.start, clip.end(), in, out, clip.clipIn, node, false, node->mixesFrames});
        }
        nodes.active.reserve(nodes.clips.size());
        trackNodes.push_back(std::move(nodes));
    }
    Raise(&CallCreated);
}

void PlayableDirector::Raise(void (*hook)(PlayableBehaviour&, Playable&)) {
    if (!graph) return;
    // Nodes are made before any hook runs and live as long as the graph.
    for (const std::unique_ptr<Playable>& node : graph->Nodes()) hook(*node->behaviour, *node);
}

void PlayableDirector::StopGraph() {
    ++evaluations;  // a pass under way goes on over every clip
    for (TrackNodes& nodes : trackNodes) {
        nodes.stableUntil = -1.0;  // the next pass starts the active clips again
        for (size_t i = 0; i < nodes.clips.size(); ++i) {
            ClipSlot& slot = nodes.clips[i];
            Playable* node = slot.node;
            if (!slot.playing) continue;
            slot.playing = false;
            node->behaviour->OnClipPaused(*node,
                                          FrameData{0.0, nodes.mixer->GetInputWeight(static_cast<int>(i))});
        }
    }
    Raise(&CallStopped);
}

void PlayableDirector::DestroyGraph() {
    if (!graph) return;
    Raise(&CallDestroyed);
    trackNodes.clear();
    graph.reset();
}

void PlayableDirector::Evaluate(double deltaTime) {
    if (!graph) return;
    // A hook may stop the director (and so destroy the graph): after each hook, check the graph still stands.
    // A hook may also evaluate or pause it again: the pass then goes on over every clip, reading their
    // state as that left it.
    const PlayableGraph* evaluated = graph.get();
    const uint64_t pass = ++evaluations;
    for (size_t t = 0; t < trackNodes.size(); ++t) {
        TrackNodes& nodes = trackNodes[t];
        Object* bound = nodes.bound.Get();
        Playable& mixer = *nodes.mixer;
        float* weights = mixer.weights.data();
        const size_t count = nodes.clips.size();
        if (time >= nodes.stableFrom && time < nodes.stableUntil) {
            // No clip starts or ends since the last pass: only the active clips' weights and times move.
            const double now = time;
            for (const uint32_t i : nodes.active) {
                const ClipSlot& clip = nodes.clips[i];
                weights[i] = EaseWeight(clip, now);
                clip.node->localTime = now - clip.start + clip.clipIn;
            }
        } else {
            nodes.active.clear();
            double from = -std::numeric_limits<double>::infinity();
            double until = std::numeric_limits<double>::infinity();
            for (size_t i = 0; i < count; ++i) {
                ClipSlot& clip = nodes.clips[i];
                for (const double edge : {clip.start, clip.end}) {
                    if (edge <= time) from = std::max(from, edge);
                    if (edge > time) until = std::min(until, edge);
                }
                const bool active = time >= clip.start && time < clip.end;
                if (!active) {
                    weights[i] = 0.0f;
                    if (!clip.playing) continue;
                    clip.playing = false;
                    clip.node->behaviour->OnClipPaused(*clip.node, FrameData{deltaTime, 0.0f});
                    if (graph.get() != evaluated) return;
                    continue;
                }
                nodes.active.push_back(static_cast<uint32_t>(i));
                const float weight = EaseWeight(clip, time);
                weights[i] = weight;
                Playable* node = clip.node;
                node->localTime = time - clip.start + clip.clipIn;
                if (clip.playing) continue;
                clip.playing = true;
                node->behaviour->OnClipStarted(*node, FrameData{deltaTime, weight});
                if (graph.get() != evaluated) return;
            }
            // Only a pass that no hook disturbed knows that its active clips play and the others do not.
            const bool undisturbed = evaluations == pass;
            nodes.stableFrom = undisturbed ? from : 0.0;
            nodes.stableUntil = undisturbed ? until : -1.0;
        }
        mixer.localTime = time;
        if (mixer.mixesFrames) {
            mixer.behaviour->MixFrame(mixer, FrameData{deltaTime, 1.0f}, bound);
            if (graph.get() != evaluated) return;
        }
        // Undisturbed, the playing clips are the active ones; else every clip is asked, as they stand now.
        // A behaviour with the empty MixFrame is not called: it could neither disturb the pass nor stop it.
        size_t next = 0;
        for (size_t k = 0; k < nodes.active.size() && evaluations == pass; ++k) {
            const uint32_t i = nodes.active[k];
            next = i + 1;
            if (!nodes.clips[i].mixes) continue;
            Playable* node = nodes.clips[i].node;
            node->behaviour->MixFrame(*node, FrameData{deltaTime, weights[i]}, bound);
            if (graph.get() != evaluated) return;
        }
        if (evaluations == pass) continue;
        for (size_t i = next; i < count; ++i) {
            const ClipSlot& clip = nodes.clips[i];
            if (!clip.playing || !clip.mixes) continue;
            Playable* node = clip.node;
            node->behaviour->MixFrame(*node, FrameData{deltaTime, mixer.weights[i]}, bound);
            if (graph.get() != evaluated) return;
        }
    }
}

Playable* PlayableDirector::GetMixer(const TrackAsset* track) const {
    for (const TrackNodes& nodes : trackNodes)
        if (nodes.track == track) return nodes.mixer;
    return nullptr;
}

void PlayableDirector::SetReferenceValue(const std::string& name, Object* value) {
    for (ExposedEntry& entry : exposedReferences)
        if (entry.name == name) {
            entry.value = value;
            return;
        }
    exposedReferences.push_back(ExposedEntry{name, Ref<Object>(value)});
}

Object* PlayableDirector::GetReferenceValue(const std::string& name) const {
    for (const ExposedEntry& entry : exposedReferences)
        if (entry.name == name) return entry.value.Get();
    return nullptr;
}

void PlayableDirector::SetGenericBinding(const Object* key, Object* value) {
    if (!key) return;
    bindings[key] = Ref<Object>(value);
    for (TrackNodes& nodes : trackNodes)
        if (nodes.track == key) nodes.bound = Ref<Object>(value);
}

Object* PlayableDirector::GetGenericBinding(const Object* key) const {
    auto found = bindings.find(key);
    return found == bindings.end() ? nullptr : found->second.Get();
}

void PlayableDirector::RebindTracks() {
    // A listener may add or remove listeners; call those present when asked.
    const std::vector<Callback> listeners = rebinding;
    for (const Callback& listener : listeners)
        if (listener) listener(*this);
}

}  // namespace engine
