/*
 * Keeps the story's cinematic paused from the balloon's enabling until it is closed or disabled,
 * whichever comes first.
 */
#include "stations/TrayHintBalloon.h"

#include "engine/TypeRegistry.h"
#include "stations/StoryHook.h"

void TrayHintBalloon::OnEnabled() {
    Balloon::OnEnabled();
    const StoryHook& story = StoryHook::Installed();
    // Without a loader nothing is paused or remembered, and ReleasePause later has nothing to
    // resume.
    if (engine::Component* loader = story.CinematicLoader()) {
        story.SetCinematicPaused(loader, true);
        pausedLoader = loader;
    }
}

void TrayHintBalloon::OnDisabled() {
    ReleasePause();
    Balloon::OnDisabled();
}

void TrayHintBalloon::Close(bool isForced) {
    Balloon::Close(isForced);
    ReleasePause();
}

void TrayHintBalloon::ReleasePause() {
    if (engine::Component* loader = pausedLoader.Get())
        StoryHook::Installed().SetCinematicPaused(loader, false);
    // Forgetting the loader makes a second call harmless, as when OnDisabled follows Close.
    pausedLoader.Reset();
}

void RegisterTypesOfTrayHintBalloon(engine::TypeRegistry& registry) {
    registry.Register<TrayHintBalloon>();
}
