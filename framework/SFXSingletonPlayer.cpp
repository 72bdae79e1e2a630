/*
 * Gives static access to one shared effects player. The static calls go through Instance, which
 * returns the recorded player, searches for one, or creates one, and then use the playing and
 * stopping code of the base class. Creation is barred once OnQuitting has set the quit flag, so
 * the static calls do nothing when no player is left by then.
 */
#include "framework/SFXSingletonPlayer.h"

#include <string>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "framework/MusicManager.h"
#include "framework/SFX.h"

namespace KTN {

namespace {
// Held through the runtime rather than in a plain static; it starts false and OnQuitting sets it.
struct QuitState {
    bool applicationQuitting = false;
};
}  // namespace

bool& SFXSingletonPlayer::applicationQuitting() {
    return engine::RuntimeLocal<QuitState>::Get().applicationQuitting;
}

SFXSingletonPlayer* SFXSingletonPlayer::Instance() {
    // A destroyed player no longer counts as recorded, so the search below runs again after its
    // scene is gone.
    if (SFXSingletonPlayer* recorded = instance.Get()) return recorded;
    instance = engine::Runtime::Current().FindObjectOfType<SFXSingletonPlayer>();
    // Without the quit check, a sound requested during shutdown would create a new object in a
    // scene being torn down.
    if (!instance && !applicationQuitting()) {
        // Its creation hook records it.
        instance = engine::SceneObject::Create("SFXSingletonPlayer")->AddComponent<SFXSingletonPlayer>();
    }
    return instance.Get();
}

void SFXSingletonPlayer::OnCreated() {
    // The first player keeps its place; a later one returns before the base setup and is not
    // recorded.
    if (instance) {
        engine::Debug::LogError("Multiple instances of SFXSingletonPlayer!");
        return;
    }
    instance = this;
    SFXAbstractPlayer::OnCreated();
}

void SFXSingletonPlayer::OnQuitting() {
    applicationQuitting() = true;
}

void SFXSingletonPlayer::Play(SFX* sfx, engine::AudioMixerGroup* audioMixerGroup) {
    Internal_Play(sfx, audioMixerGroup);
}

void SFXSingletonPlayer::PlayNoOverlap(SFX* sfx, engine::AudioMixerGroup* audioMixerGroup) {
    StopAll();
    Internal_Play(sfx, audioMixerGroup);
}

void SFXSingletonPlayer::StaticPlay(SFX* sfx, engine::AudioMixerGroup* audioMixerGroup) {
    // Optional trace of each request, written before the player is looked up, so requests that end
    // up playing nothing show as well. A missing effect is logged as "null".
    if (MusicManager* music = MusicManager::Instance(); music && music->DebugSounds)
        engine::Debug::LogError("StaticPlay " +
                                (engine::IsAlive(sfx) ? sfx->GetName() : std::string("null")));
    if (SFXSingletonPlayer* player = Instance()) player->Internal_Play(sfx, audioMixerGroup);
}

void SFXSingletonPlayer::StaticStop(SFX* sfx) {
    if (SFXSingletonPlayer* player = Instance()) player->Stop(sfx);
}

void SFXSingletonPlayer::StaticPlayNoOverlap(SFX* sfx, engine::AudioMixerGroup* audioMixerGroup) {
    // Looked up once, so the stop and the play act on the same player.
    if (SFXSingletonPlayer* player = Instance()) {
        player->StopAll();
        player->Internal_Play(sfx, audioMixerGroup);
    }
}

}  // namespace KTN
