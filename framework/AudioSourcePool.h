#pragma once
#include "engine/AudioSource.h"
#include "framework/AbstractPool.h"

namespace KTN {

// Audio sources on the parent's scene object. A spawned source starts clean (no loop, volume 1, pitch 1,
// centred, at its start); a returned one is stopped and loses its clip.
class AudioSourcePool : public AbstractBehaviourPool<engine::AudioSource> {
public:
    engine::AudioSource* CreateObject() override;
    void OnObjectSpawned(engine::AudioSource* theObject) override;
    void OnObjectDespawned(engine::AudioSource* theObject) override;
    void OnObjectDeactivated(engine::AudioSource* theObject) override;
};

}  // namespace KTN
