/*
 * Runs a level's intro on top of the running level and restores that level afterwards.
 * StartCinematic fades, pauses, records and loads the missing scenes, then passes control to
 * CineDirectorController; CloseCinematic walks back through the same steps. Both halves share
 * Pause, loadedScenes and currentBalancing, so the close relies on what the opening stored.
 * StoryTellingStarter is one way in, choosing a single story piece on its first frame.
 */
#include "story/cinematics/InGameCinematicSceneLoader.h"

#include "app/data/Composition.h"
#include "app/data/LevelBalancing.h"
#include "app/effects/CameraGroup.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/PlayableDirector.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/TimelineAsset.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/LevelComposition.h"
#include "level/LevelsManifest.h"
#include "level/Location.h"
#include "level/clock/LevelClock.h"
#include "story/cinematics/CineDirectorController.h"
#include "story/dialogues/OverlayDialog.h"
#include "story/dialogues/OverlayDialogManager.h"

// The first loader keeps the instance slot, so a later one returns before it can replace the level
// clock's pointer to the first one's flag.
void InGameCinematicSceneLoader::OnEnabled() {
    GetSceneObject()->KeepAcrossLoads();
    if (instance) return;
    instance = this;
    // The level clock reads this loader's pause flag until the loader goes.
    LevelClock::SetCinematicPause(&Pause);
}

// The address comparison matters with several loaders: destroying one that never became the
// instance must not detach the clock from the active loader's flag. For the active one, detaching
// keeps the clock from reading a destroyed member.
void InGameCinematicSceneLoader::OnDestroyed() {
    if (LevelClock::CinematicPauseFlag() == &Pause) LevelClock::SetCinematicPause(nullptr);
}

void InGameCinematicSceneLoader::FadeCameraIn() {
    if (CameraGroup* cameras = CameraGroup::Instance()) cameras->FadeCamera(false, FadeInTime);
}

// The scene is taken by value, so the routine owns its copy while the load is awaited. A scene
// that is already loaded is not recorded, and therefore stays open when the cinematic closes.
engine::Routine InGameCinematicSceneLoader::LoadUnlessLoaded(ScenePath scene) {
    if (scene.path.empty() || ScenePath::IsSceneLoaded(&scene)) co_return;
    loadedScenes.push_back(scene);
    co_await scene.Load(engine::LoadSceneMode::Additive);
}

// Pause is set before the fade wait, so the running level already stands still while the screen
// darkens. currentBalancing follows only after that wait; for the first 0.5 s
// IsAdditiveSceneOpened still answers false although Pause is true.
engine::Routine InGameCinematicSceneLoader::StartCinematic(LevelBalancing* level) {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    if (CameraGroup* cameras = CameraGroup::Instance()) cameras->FadeCamera(true, FadeInTime);
    events.startUiFade.Invoke();
    Pause = true;
    events.freezeSceneOnOverlayDialog.Invoke(true);
    co_await engine::WaitForSeconds{FadeInTime};

    Location* location = level ? level->location() : nullptr;
    loadingSceneName = location ? location->displayName : std::string();
    currentBalancing = level;
    events.cinematicPause.Invoke(true);
    // Entries of an earlier cinematic must go before the first load, or the close would also work
    // through scenes this run did not open.
    loadedScenes.clear();
    // The location's own scene too is loaded only when missing, and then unloaded at the close: a later
    // in-level cinematic of the location does not load it a second time.
    // Named: a nested routine takes no temporaries (engine/Routine.h).
    const ScenePath locationScene{loadingSceneName};
    co_await LoadUnlessLoaded(locationScene);

    Location* listed = nullptr;
    const int index = LevelsManifest::GetLocationAndBalancingIndex(level, listed);
    // Only an index inside the listed location is usable: with 3 levels, 0 to 2 pass, while -1 and
    // 3 skip the composition and leave just the location's scene loaded.
    if (listed != nullptr && index >= 0 && index < listed->LevelCount()) {
        const Composition scenes = listed->levels[static_cast<size_t>(index)].GetScenesComposition(
            listed->commonScenes, CineDirectorController::GetCinematicToPlayAtStart());
        for (const ScenePath& scene : scenes.scenePaths) co_await LoadUnlessLoaded(scene);
    }
    co_await engine::WaitForFixedStep{};
    events.enableSceneObjects.Invoke(level);
    StartCinematicTimeline(level);
}

// Looks the level up again, since the list position is not kept from StartCinematic. A level that
// is not listed gives the director a null composition. A missing director and a level without an
// intro both end in the same error and immediate close, which also lifts the pause.
void InGameCinematicSceneLoader::StartCinematicTimeline(LevelBalancing* level) {
    CineDirectorController* director = CineDirectorController::Instance();
    Location* listed = nullptr;
    const int index = LevelsManifest::GetLocationAndBalancingIndex(level, listed);
    LevelComposition* composition = listed != nullptr && index >= 0 && index < listed->LevelCount()
                                        ? &listed->levels[static_cast<size_t>(index)]
                                        : nullptr;
    bool chosen = false;
    if (director != nullptr) {
        director->OnLevelReady(composition);
        chosen = director->OnCinematicCompositionChanged(true);
    }
    if (!chosen) {
        // Without an intro the director would wait at the start with the level paused.
        engine::Debug::LogError("The in-level cinematic of " +
                                (level ? level->GetName() : std::string("(none)")) +
                                " has no intro timeline to play");
        CloseCinematic();
        return;
    }
    // The routine is started on the director and not awaited, so StartCinematic completes once the
    // timeline is handed over, not when it ends.
    director->StartRoutine(director->SetupAndPlay());
}

void InGameCinematicSceneLoader::CloseCinematic() {
    StartRoutine(CloseRoutine());
}

// Unloading happens behind a dark screen: fade out, wait, unload, fade in. Pause is lifted only
// after the last unload, so the running level does not move while scenes are still being removed.
engine::Routine InGameCinematicSceneLoader::CloseRoutine() {
    const CineDirectorController* director = CineDirectorController::Instance();
    // A skip has already faded the camera to black.
    if (!(director && director->skipped))
        if (CameraGroup* cameras = CameraGroup::Instance()) cameras->FadeCamera(true, FadeInTime);
    co_await engine::WaitForSeconds{FadeInTime};
    engine::SceneManager& scenes = engine::Runtime::Current().Scenes();
    // Iterates over a copy because each unload suspends the routine, and StartCinematic clears the
    // member list; changing a vector during its own loop would invalidate the iterators.
    const std::vector<ScenePath> loaded = loadedScenes;
    for (const ScenePath& scene : loaded)
        if (engine::Scene* open = scenes.GetSceneByPath(scene.path)) co_await scenes.UnloadSceneAsync(open);
    loadedScenes.clear();
    FadeCameraIn();
    Pause = false;
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.freezeSceneOnOverlayDialog.Invoke(false);
    events.tellStoryFinished.Invoke();
    events.cinematicPause.Invoke(false);
    // Cleared last, so listeners to the events raised just above still see IsAdditiveSceneOpened
    // as true.
    currentBalancing = nullptr;
}

void StoryTellingStarter::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("InGameTimeline", InGameTimeline);
    visitor.Field("InGameCinematicScene", InGameCinematicScene);
    visitor.Field("OverlayDialog", OverlayDialog);
}

// The first reference that is set decides alone. A timeline without a director plays nothing and
// does not fall through to the level or the dialogue.
engine::Routine StoryTellingStarter::OnFirstFrame() {
    if (engine::TimelineAsset* timeline = InGameTimeline.Get()) {
        if (CineDirectorController* director = CineDirectorController::Instance())
            director->SetupForPlayFromGamePlay(timeline);
    } else if (LevelBalancing* level = InGameCinematicScene.Get()) {
        if (InGameCinematicSceneLoader* loader = InGameCinematicSceneLoader::Instance())
            co_await loader->StartCinematic(level);
    } else if (::OverlayDialog* dialog = OverlayDialog.Get()) {
        if (OverlayDialogManager* manager = OverlayDialogManager::Instance()) manager->SummonDialog(dialog);
    }
}
