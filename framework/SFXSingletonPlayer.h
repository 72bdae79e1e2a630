#pragma once
#include "engine/AudioMixer.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/SFXAbstractPlayer.h"

namespace KTN {

// The scene-wide effects player behind nearly every sound of the game. Made on first use in a scene that
// has none; it is not kept across scene loads, so the next scene makes its own.
class SFXSingletonPlayer : public SFXAbstractPlayer {
public:
    ENGINE_TYPE(SFXSingletonPlayer, SFXAbstractPlayer)

    // The recorded player, else the first active one of the loaded scenes, else a new one (none once the
    // application quits).
    static SFXSingletonPlayer* Instance();
    static bool HasInstance() { return instance.IsAlive(); }

    // A second player reports itself and stays unused.
    void OnCreated() override;
    void OnQuitting() override;

    void Play(SFX* sfx, engine::AudioMixerGroup* audioMixerGroup);
    void PlayNoOverlap(SFX* sfx, engine::AudioMixerGroup* audioMixerGroup);

    static void StaticPlay(SFX* sfx, engine::AudioMixerGroup* audioMixerGroup);
    static void StaticStop(SFX* sfx);
    static void StaticPlayNoOverlap(SFX* sfx, engine::AudioMixerGroup* audioMixerGroup);

    // Set once the application quits; held by the runtime.
    static bool& applicationQuitting();

private:
    static inline engine::Ref<SFXSingletonPlayer> instance;
};

}  // namespace KTN
