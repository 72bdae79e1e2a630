#include "engine/PlayableDirector.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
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
}  // namespace

void PlayableDirector::Describe(FieldVisitor& v) {
    Component::Describe(v);
    v.Field("playableAsset", playableAsset);
    v.Field("extrapolationMode", extrapolationMode);
    v.Field("timeUpdateMode", timeUpdateMode);
}

double PlayableDirector::duration() const {
    const TimelineAsset* asset = playableAsset.Get();
    return asset ? asset->duration : 0.0;
}

void PlayableDirector::Play() {
    TimelineAsset* asset = playableAsset.Get();
    if (!asset) {
        Debug::LogWarning("Director on '" + OwnerName(*this) + "' has no timeline to play");
        return;
    }
    if (asset != playedAsset) {
        time = 0.0;
        playedAsset = asset;
    } else if (playState == PlayState::Playing) {
        return;
    }
    playState = PlayState::Playing;
    started = true;
    DirectorSystem::Current().Add(this);
    Raise(played, *this);
}

void PlayableDirector::Play(TimelineAsset* asset) {
    playableAsset = asset;
    Play();
}

void PlayableDirector::Pause() {
    playState = PlayState::Paused;
}

void PlayableDirector::Resume() {
    if (!started || playState == PlayState::Playing) return;
    playState = PlayState::Playing;
    DirectorSystem::Current().Add(this);
}

void PlayableDirector::Stop() {
    time = 0.0;
    playState = PlayState::Paused;
    if (!started) return;
    started = false;
    Raise(stopped, *this);
}

void PlayableDirector::Advance(double seconds) {
    time += seconds * speed;
    const double end = duration();
    if (time < end) return;
    switch (extrapolationMode) {
        case DirectorWrapMode::None:
            Stop();
            break;
        case DirectorWrapMode::Hold:
            time = end;
            break;
        case DirectorWrapMode::Loop:
            time = end > 0.0 ? std::fmod(time, end) : 0.0;
            break;
    }
}

void PlayableDirector::SetGenericBinding(const Object* key, Object* value) {
    if (!key) return;
    bindings[key] = Ref<Object>(value);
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
