#pragma once
#include "app/ui/Balloon.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

// The hint shown at the tray on a profile's first inventory overflow. While it is up the level stands
// still through the in-level cinematic loader's pause (when a loader exists); closing it, or its leaving
// by any other way (disabled, destroyed), lets the level go on.
class TrayHintBalloon : public Balloon {
public:
    ENGINE_TYPE(TrayHintBalloon, Balloon)
    void OnEnabled() override;
    void OnDisabled() override;
    // The balloon's own close, then the pause is lifted.
    void Close(bool isForced) override;

private:
    void ReleasePause();
    // The loader this balloon paused; none when it set no pause.
    engine::Ref<engine::Component> pausedLoader;
};
