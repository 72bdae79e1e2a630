/*
 * Drives a level's intro and outro, the tutorial that can follow them and timelines started from
 * gameplay. A request puts a timeline on the director, and SetupAndPlay hands over to
 * PlayPreparedTimeline, which prepares the scenes, plays, watches for the end or a skip and
 * reports by events. `cinematicToPlay` holds what was chosen, `playedCinematic` what is still to
 * be reported, while `skipped` and `outroSkipped` steer the watch loop. The playing flag, the
 * camera flag and the current instance live in a RuntimeLocal state and not in the controller.
 */
#include "story/cinematics/CineDirectorController.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <glm/vec3.hpp>

#include "app/data/GameStartHook.h"
#include "app/data/LevelBalancing.h"
#include "app/data/SceneExtensions.h"
#include "characters/NavmeshGround.h"
#include "engine/Camera.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/PlayableDirector.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/TimelineAsset.h"
#include "engine/Transform.h"
#include "framework/CollectionsExtensions.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "level/LevelComposition.h"
#include "level/LevelScheduler.h"
#include "level/LevelVisibility.h"
#include "level/LevelsManifest.h"
#include "level/Location.h"
#include "stations/CheckoutStation.h"
#include "stations/ShopHook.h"
#include "story/TestAnimaticPlayer.h"
#include "story/cinematics/CinematicComposition.h"
#include "story/cinematics/CinematicsHolder.h"
#include "story/cinematics/InGameCinematicSceneLoader.h"
#include "story/dialogues/BalloonManager.h"
#include "story/phone/PhonePopup.h"

namespace {
// Kept apart from the controller, so the flags hold their values when a controller is disabled or
// replaced.
struct CineDirectorState {
    bool cinePlaying = false;
    bool disableCameraControll = false;
    engine::Ref<CineDirectorController> instance;
};
CineDirectorState& State() {
    return engine::RuntimeLocal<CineDirectorState>::Get();
}
KTN::EventHolder& Events() {
    return KTN::GameEventSystem::Events();
}
// The scenes of a record: its side locations, then its characters.
Composition ScenesOf(const CinematicComposition& record) {
    return record.levels + record.characters;
}
engine::Scene* LoadedScene(const ScenePath& scene) {
    // A scene counts only when it is loaded and did not fail. Null makes callers pass over the
    // path, so a record may name scenes that are not there.
    engine::Scene* found = engine::Runtime::Current().Scenes().GetSceneByPath(scene.path);
    return found && found->isLoaded && !found->loadFailed ? found : nullptr;
}
std::string Upper(std::string text) {
    // The parameter is unsigned char on purpose: toupper is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}
}  // namespace

void CineDirectorController::Describe(engine::FieldVisitor& visitor) {
    DirectorController::Describe(visitor);
    visitor.Field("LDObjectsToDestroy", LDObjectsToDestroy);
    visitor.Field("inGameCine", inGameCine);
}

CineDirectorController* CineDirectorController::Instance() {
    return State().instance.Get();
}

bool CineDirectorController::CinePlaying() {
    return State().cinePlaying;
}

void CineDirectorController::CinePlaying(bool value) {
    State().cinePlaying = value;
}

bool CineDirectorController::disableCameraControll() {
    return State().disableCameraControll;
}

void CineDirectorController::disableCameraControll(bool value) {
    State().disableCameraControll = value;
}

void CineDirectorController::OnEnabled() {
    DirectorController::OnEnabled();
    {
        // The inner block limits the context to the registration; it is gone before the instance
        // is set.
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.levelReady.AddListener(KTN::Listener::Of(this, &CineDirectorController::OnLevelReady));
        events.cinematicRequested.AddListener(
            KTN::Listener::Of(this, &CineDirectorController::OnCinematicRequested));
        events.endOfShiftContinuePressed.AddListener(
            KTN::Listener::Of(this, &CineDirectorController::OnLevelFinished));
        events.cinematicSkipped.AddListener(KTN::Listener::Of(this, &CineDirectorController::SkipCinematic));
    }
    // The controller enabled last becomes the instance.
    State().instance = this;
}

void CineDirectorController::OnDisabled() {
    // Cleared only while it still points here, so a controller enabled in the meantime keeps its
    // place.
    if (State().instance.Get() == this) State().instance = nullptr;
    // Counterpart of the registration in OnEnabled; without it, enabling the object again would
    // add the listeners a second time.
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void CineDirectorController::Pause() {
    if (engine::PlayableDirector* director = Director()) director->Pause();
}

void CineDirectorController::Resume() {
    if (engine::PlayableDirector* director = Director()) director->Resume();
}

void CineDirectorController::SummonEventPlayable(int index) {
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    const LevelBalancing* level = scheduler ? scheduler->CurrentLevel : nullptr;
    // A missing level or an index outside its list is ignored, as is an empty entry below.
    if (level == nullptr || !KTN::Core::CollectionsExtensions::InRange(level->IngamePlayableData, index))
        return;
    if (PlayableSettingsAsset* playable = level->IngamePlayableData[static_cast<size_t>(index)])
        playable->SummonPlayable();
}

CinematicsHolder* CineDirectorController::FirstHolder() {
    // Searched afresh at each call. PlayPreparedTimeline therefore works with the holder
    // remembered in `currentCinematicsHolder`, which cannot change under it when scenes are
    // loaded.
    return engine::Runtime::Current().FindObjectOfType<CinematicsHolder>();
}

void CineDirectorController::OnLevelReady(LevelComposition* composition) {
    // A ready level only selects its intro; playback waits for cinematicRequested.
    SetupForComposition(composition, eCinematicToPlay::intro);
}

void CineDirectorController::SetupForComposition(LevelComposition* composition, eCinematicToPlay kind) {
    // The composition is referred to, not copied, and CinematicComposition hands out addresses
    // inside it, so it has to stay alive while a cinematic uses it.
    _levelComposition = composition;
    cinematicToPlay = kind;
    // Nothing is due to be reported until PlayPreparedTimeline has prepared the play.
    playedCinematic = eCinematicToPlay::none;
}

::CinematicComposition* CineDirectorController::CurrentCinematicComposition() const {
    return CinematicComposition(cinematicToPlay);
}

::CinematicComposition* CineDirectorController::CinematicComposition(eCinematicToPlay kind) const {
    // The result points into the level's composition. Null, for no level or for the kind `none`,
    // means to the callers that there are no scenes to handle.
    if (!_levelComposition) return nullptr;
    switch (kind) {
        case eCinematicToPlay::intro:
            return &_levelComposition->intro;
        case eCinematicToPlay::outro:
            return &_levelComposition->outro;
        default:
            return nullptr;
    }
}

// Puts the chosen kind's timeline on the director and returns whether there is something to play.
// With `checkAdditive`, the last additive holder found replaces the first holder. Without a record
// or a holder the director's asset is emptied, so a timeline from an earlier play cannot start
// again.
bool CineDirectorController::OnCinematicCompositionChanged(bool checkAdditive) {
    CinematicsHolder* holder = FirstHolder();
    if (checkAdditive)
        for (CinematicsHolder* candidate : engine::Runtime::Current().FindObjectsOfType<CinematicsHolder>())
            if (candidate->IsAdditive) holder = candidate;
    engine::PlayableDirector* director = Director();
    if (!director) return false;
    if (CurrentCinematicComposition() && holder) {
        director->playableAsset = holder->GetTimelineAssetFor(cinematicToPlay);
        return static_cast<bool>(director->playableAsset);
    }
    director->playableAsset = nullptr;
    return false;
}

void CineDirectorController::OnCinematicRequested() {
    // With nothing to play, the loading screen must be closed here, because the playback step that
    // normally closes it is not reached.
    if (OnCinematicCompositionChanged(false))
        StartRoutine(SetupAndPlay());
    else
        Events().requestCloseLoadingScreen.Invoke();
}

// Plays the caller's timeline and bypasses the holder's choice. It runs as an intro, so no scenes
// are loaded for it and SetupAndPlay waits for it. `inGameCine` then leaves out the closing of the
// loading screen, the follow-up tutorial and the unloading of scenes, and makes the end arrive as
// inGameCinematicFinished.
void CineDirectorController::SetupForPlayFromGamePlay(engine::TimelineAsset* timeline) {
    inGameCine = true;
    cinematicToPlay = eCinematicToPlay::intro;
    playedCinematic = eCinematicToPlay::none;
    if (engine::PlayableDirector* director = Director()) director->playableAsset = timeline;
    StartRoutine(SetupAndPlay());
}

engine::Routine CineDirectorController::SetupAndPlay() {
    // Remembered for the whole play, and set before SkipDisableCheck, which reads it.
    currentCinematicsHolder = FirstHolder();
    SkipDisableCheck();
    disableCameraControll(false);
    CinePlaying(true);
    switch (cinematicToPlay) {
        case eCinematicToPlay::outro: {
            const ::CinematicComposition* record = CurrentCinematicComposition();
            // Side locations take time to load, so the loading screen covers them;
            // PlayPreparedTimeline closes it when the timeline starts.
            if (record && record->levels.Count() > 0) Events().requestOpenLoadingScreen.Invoke();
            // The outro runs as a routine of the director and is not awaited, so SetupAndPlay ends
            // while it is still playing. The intro below is awaited.
            if (engine::PlayableDirector* director = Director())
                director->StartRoutine(PlayPreparedTimeline());
            break;
        }
        case eCinematicToPlay::intro:
            co_await PlayPreparedTimeline();
            break;
        default:
            engine::Debug::LogError("Playing no cinematic, whut?");
            Events().requestCloseLoadingScreen.Invoke();
            // Nothing plays: nothing holds gameplay either.
            CinePlaying(false);
            break;
    }
}

// Runs a play from preparation to report. The director is fetched again after waits, because it
// may be gone by then and a pointer kept from before could dangle.
engine::Routine CineDirectorController::PlayPreparedTimeline() {
    // 1. Phone unlock, time scale held.
    CheckPhoneAppUpdateCall(currentCinematicsHolder, cinematicToPlay);
    // Both marks are cleared before the first wait, so a skip of an earlier play cannot end this
    // one.
    skipped = false;
    outroSkipped = false;
    // The present scale is saved and time stands still while scenes load and move. It is put back
    // just before the start, so an early return added in between would have to restore it too.
    const float timeScale = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0.0f);

    // 2. Scenes of an outro.
    if (cinematicToPlay == eCinematicToPlay::outro) co_await LoadScenesForCurrentCinematic();
    co_await engine::WaitForNextFrame{};

    // 3. Layout and bindings.
    CleanSubLocations();
    // The order matters. SpreadLocations collects enabled checkouts, and CleanSubLocations has
    // just switched off those it found in the side locations. Tracks are bound last, when the
    // unwanted objects are already destroyed.
    SpreadLocations();
    RebindTracks();
    // From here on there is a cinematic for SendCinematicFinishedEvent to report.
    playedCinematic = cinematicToPlay;
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
    engine::PlayableDirector* director = Director();
    // The wait for the first advance below compares against 0.01 s, so a time left from an earlier
    // play would end it at once.
    if (director) director->time = 0.0;
    co_await engine::WaitForEndOfFrame{};

    // 4. Start.
    engine::Time::SetTimeScale(timeScale);
    ShopHook::Installed().LoadAndApplyAllLocationPurchases();
    LevelScheduler* scheduler = LevelScheduler::Instance();
    LevelVisibility::ApplyAllVisibilitiesFor(scheduler ? scheduler->CurrentLevel : nullptr);
    director = Director();
    if (director) director->Play();
    if (cinematicToPlay == eCinematicToPlay::intro) Events().introStarted.Invoke(inGameCine);
    if (cinematicToPlay == eCinematicToPlay::outro) Events().outroStarted.Invoke(inGameCine);
    if (!inGameCine) Events().requestCloseLoadingScreen.Invoke();

    // 5. The first advance.
    while ((director = Director()) && director->time < 0.01 &&
           director->state() == engine::PlayState::Playing)
        co_await engine::WaitForNextFrame{};
    // A skip mark set during the start is dropped here, whereas `outroSkipped` is kept and ends
    // the loop below on its first pass.
    skipped = false;

    // 6. To the end (a stop at the end resets the time and ends the playing state; so does the skip's stop,
    // which marks the skip first).
    while ((director = Director())) {
        // A skip sets the camera flag itself, since it may leave the loop long before the last 0.2
        // s, where a natural end sets it.
        if (skipped || outroSkipped) {
            disableCameraControll(true);
            break;
        }
        // Both conditions are needed: a paused director is not playing either, but its time stays
        // above zero, so the loop keeps waiting for it.
        if (director->state() != engine::PlayState::Playing && director->time <= 0.0) break;
        if (director->time >= director->duration()) break;
        // For a timeline of 10 s this applies from 9.8 s on. The follow-up tutorial is tried
        // first; if it starts, the director has a new asset at time 0 and this same loop watches
        // it to its end. Otherwise the camera flag is set for the remaining frames.
        if (director->duration() <= director->time + 0.2 && !StartTutorialTimeline())
            disableCameraControll(true);
        co_await engine::WaitForNextFrame{};
    }

    // 7. Props, stop, visibilities.
    Events().destroyTimelineProps.Invoke();
    // Also needed after a natural end, as the loop can leave on time alone with the director still
    // playing.
    if ((director = Director())) director->Stop();
    scheduler = LevelScheduler::Instance();
    // Applied a second time, because the timeline may have changed what is visible since the
    // start.
    LevelVisibility::ApplyAllVisibilitiesFor(scheduler ? scheduler->CurrentLevel : nullptr);

    // 8. Balloons and scenes of a level cinematic.
    if (!inGameCine) {
        InGameCinematicSceneLoader* loader = InGameCinematicSceneLoader::Instance();
        // A missing loader counts as not paused, so the balloons are cleared in that case too.
        if (!(loader && loader->Pause)) BalloonManager::ClearAllBalloons();
        // Awaited before the finish is reported, so introFinished comes after the unloading. It
        // runs for an intro as well, although only an outro loads its scenes in this routine.
        co_await UnloadScenesForCurrentCinematic();
    }

    // 9. The end.
    CinePlaying(false);
    if (inGameCine) {
        Events().inGameCinematicFinished.Invoke();
        inGameCine = false;
    } else if (!AnimaticIsPlayingDuringTimeline) {
        // A skipped outro's end is reported by its finishing routine: the rest of the finish still runs.
        if (outroSkipped) playedCinematic = eCinematicToPlay::none;
        SendCinematicFinishedEvent();
    }
}

void CineDirectorController::SendCinematicFinishedEvent() {
    // Raises the events of the cinematic played and then resets `playedCinematic`, so a second
    // call reports nothing. The sleep setting and the closing of an additive scene come after the
    // switch and happen for `none` too.
    switch (playedCinematic) {
        case eCinematicToPlay::outro:
            Events().outroFinished.Invoke();
            break;
        case eCinematicToPlay::intro:
            Events().introFinished.Invoke();
            // A tutorial intro raises introFinished first, then either tutorialSkipped or
            // tutorialFinished. The balancing event follows in both cases, provided there is a
            // scheduler.
            if (currentCinematicsHolder && currentCinematicsHolder->IsTutorial()) {
                if (skipped)
                    Events().tutorialSkipped.Invoke();
                else
                    Events().tutorialFinished.Invoke();
                if (LevelScheduler* scheduler = LevelScheduler::Instance())
                    Events().tutorialFinishedForBalancing.Invoke(scheduler->CurrentLevel);
            }
            break;
        default:
            break;
    }
    playedCinematic = eCinematicToPlay::none;
    engine::Screen::SetSleepTimeout(engine::Screen::SystemSetting);
    InGameCinematicSceneLoader* loader = InGameCinematicSceneLoader::Instance();
    if (loader && loader->IsAdditiveSceneOpened()) loader->CloseCinematic();
}

// Tries to start the holder's follow-up tutorial; false means there is none, it was played
// already, or the timeline came from gameplay.
bool CineDirectorController::StartTutorialTimeline() {
    if (inGameCine) return false;
    CinematicsHolder* holder = FirstHolder();
    if (!holder || !holder->TutorialAfterStoryAsset || holder->tutorialPlayed) return false;
    // Marked before the start. PlayPreparedTimeline asks again near the end of the tutorial
    // itself, and without the mark it would restart for ever.
    holder->tutorialPlayed = true;
    StartTutorialTimeline(holder->TutorialAfterStoryAsset);
    return true;
}

// Swaps the asset on the running director. Stop, rebinding and Play happen without a wait in
// between, so the loop in PlayPreparedTimeline does not take the stop for the end. The tracks are
// bound anew because they belong to the new asset.
void CineDirectorController::StartTutorialTimeline(engine::TimelineAsset* timeline) {
    skipped = false;
    engine::PlayableDirector* director = Director();
    if (!director) return;
    director->Stop();
    director->playableAsset = timeline;
    RebindTracks();
    director->time = 0.0;
    director->Play();
    Events().tutorialStarted.Invoke();
    Events().tutorialAfterTimelineStarted.Invoke();
    // Comes after the swap, since IsPlayingTutorial compares the director's present asset.
    SkipDisableCheck();
}

bool CineDirectorController::IsPlayingTutorial() {
    engine::PlayableDirector* director = Director();
    // Compares assets only and ignores the play state, so this holds for a paused or stopped
    // tutorial as well.
    return director && currentCinematicsHolder && currentCinematicsHolder->TutorialAfterStoryAsset &&
           director->playableAsset.Get() == currentCinematicsHolder->TutorialAfterStoryAsset;
}

bool CineDirectorController::HasTutorialAfterIntro() {
    CinematicsHolder* holder = FirstHolder();
    // Does not look at `tutorialPlayed`, so the answer remains true after the tutorial has run.
    return holder && holder->TutorialAfterStoryAsset;
}

void CineDirectorController::SkipDisableCheck() {
    if (!currentCinematicsHolder) return;
    // Plain cinematics raise no event here; only an intro marked as a tutorial or the follow-up
    // tutorial goes on.
    if (!currentCinematicsHolder->introTutorial && !IsPlayingTutorial()) return;
    LevelScheduler* scheduler = LevelScheduler::Instance();
    // Sends true, which disables skipping, until the scheduler says the tutorial was watched.
    // Without a scheduler it is true as well.
    Events().timelineSkipDisable.Invoke(scheduler == nullptr || !scheduler->WasTutorialWatched());
}

void CineDirectorController::SkipCinematic() {
    if (cinematicToPlay == eCinematicToPlay::outro) {
        // The watch loop sees this mark on its next pass and does the cleaning up, while
        // FinishOutro runs beside it and reports the end. Other kinds are left to the base class.
        outroSkipped = true;
        StartRoutine(FinishOutro());
        return;
    }
    DirectorController::SkipCinematic();
}

void CineDirectorController::CheckPhoneAppUpdateCall(CinematicsHolder* holder, eCinematicToPlay kind) {
    // The holder must ask for an unlock, and its `cineType` must be the kind about to play, so a
    // holder set for the outro unlocks nothing during the intro.
    if (!holder || !holder->phoneAppNextUnlock || kind != holder->cineType) return;
    engine::PlayableDirector* director = Director();
    // A director that already holds the follow-up tutorial raises no unlock.
    if (director && holder->TutorialAfterStoryAsset &&
        director->playableAsset.Get() == holder->TutorialAfterStoryAsset)
        return;
    switch (holder->appType) {
        case ZEVPhone::PhonePopup::PhoneApp::Rurodoz:
            Events().OnRurodozChatUnlocked.Invoke(holder->RurodozChatId);
            break;
        case ZEVPhone::PhonePopup::PhoneApp::Dereziva: {
            LevelScheduler* scheduler = LevelScheduler::Instance();
            // Without a scheduler the event is still raised, with a null level that its listeners
            // have to expect.
            Events().OnDerezivaPostUnlocked.Invoke(scheduler ? scheduler->CurrentLevel : nullptr);
            break;
        }
        default:
            break;
    }
}

void CineDirectorController::CleanSubLocations() {
    const ::CinematicComposition* record = CurrentCinematicComposition();
    if (!record) return;
    // Only the record's side locations are cleaned; its character scenes and the level's main
    // location stay as they are.
    for (const ScenePath& path : record->levels.scenePaths) {
        engine::Scene* scene = LoadedScene(path);
        if (!scene) continue;
        for (engine::SceneObject* root : scene->RootObjects()) {
            // Case is ignored and the letters may stand anywhere in the name: "Kitchen_ld" becomes
            // "KITCHEN_LD" and matches, and so does "Building".
            if (Upper(root->GetName()).find("LD") == std::string::npos) continue;
            // Destroyed immediately and not at the end of the frame, because the spreading and the
            // track binding search the scenes right after this.
            for (const std::string& name : LDObjectsToDestroy)
                if (engine::Transform* child = root->GetTransform()->Find(name))
                    engine::DestroyImmediate(child->GetSceneObject());
            // Disabling is enough to keep this checkout out of the search in SpreadLocations.
            if (auto* checkout = root->GetComponentInChildren<CheckoutStation>(true))
                checkout->SetEnabled(false);
        }
    }
}

void CineDirectorController::SpreadLocations() {
    const ::CinematicComposition* record = CurrentCinematicComposition();
    const int spacing = record ? record->spacingBetweenLocations : 0;
    // Gathers the scenes with an enabled checkout. Side locations are taken out again below, and
    // what remains goes to the origin.
    std::vector<engine::Scene*> collected;
    for (CheckoutStation* checkout : engine::Runtime::Current().FindObjectsOfType<CheckoutStation>())
        if (checkout->IsEnabled()) collected.push_back(checkout->GetSceneObject()->GetScene());
    // Side locations stand in a row along x, beginning one spacing from the origin. With a spacing
    // of 50 they get 50, 100 and 150. A path that is not loaded takes up no place in the row.
    float x = static_cast<float>(spacing);
    if (record)
        for (const ScenePath& path : record->levels.scenePaths) {
            engine::Scene* scene = LoadedScene(path);
            if (!scene) continue;
            // Without this, the last loop would move the side location back to the origin.
            if (auto it = std::find(collected.begin(), collected.end(), scene); it != collected.end())
                collected.erase(it);
            // Only side locations lose their ground objects, and before the move; the scenes left
            // for the origin keep theirs.
            for (engine::SceneObject* root : scene->RootObjects())
                if (root->GetComponent<NavmeshGround>()) engine::DestroyImmediate(root);
            KTN::SceneExtensions::MoveRootObjectsTo(scene, glm::vec3(x, 0.0f, 0.0f));
            x += static_cast<float>(spacing);
        }
    // The warning does not stop the move: the remaining scenes all go to the same position.
    if (collected.size() > 1)
        engine::Debug::LogWarning("There is more than one location to be moved at position (0,0,0)");
    for (engine::Scene* scene : collected) KTN::SceneExtensions::MoveRootObjectsTo(scene, glm::vec3(0.0f));
    // Raised without a record too, so listeners must not take it as a sign that side locations
    // exist.
    Events().locationLayoutModified.Invoke();
}

engine::Routine CineDirectorController::LoadScenesForCurrentCinematic() {
    const ::CinematicComposition* record = CurrentCinematicComposition();
    if (!record || cinematicToPlay == eCinematicToPlay::none) co_return;
    co_await ScenesOf(*record).LoadAdditional();
}

engine::Routine CineDirectorController::UnloadScenesForCurrentCinematic() {
    const ::CinematicComposition* record = CurrentCinematicComposition();
    if (!record || cinematicToPlay == eCinematicToPlay::none) co_return;
    engine::SceneManager& scenes = engine::Runtime::Current().Scenes();
    // Scenes are unloaded one after the other, and paths that are not loaded are passed over.
    // Unused assets are released last, when these scenes no longer hold them.
    for (const ScenePath& path : ScenesOf(*record).scenePaths)
        if (engine::Scene* scene = LoadedScene(path)) co_await scenes.UnloadSceneAsync(scene);
    co_await scenes.UnloadUnusedAssets();
}

// Chooses how the shift ends: an outro animatic comes before an outro timeline. Where there is no
// holder or no timeline, outroFinished is raised at once, so the end is still reported.
void CineDirectorController::OnLevelFinished() {
    CinematicsHolder* holder = FirstHolder();
    if (!holder) {
        Events().outroFinished.Invoke();
        return;
    }
    if (!holder->OutroAnimaticPath.empty()) {
        StartRoutine(PlayOutroAnimatic(holder->OutroAnimaticPath, holder->AnimaticInfo));
        return;
    }
    cinematicToPlay = eCinematicToPlay::outro;
    LevelScheduler* scheduler = LevelScheduler::Instance();
    LevelBalancing* level = scheduler ? scheduler->CurrentLevel : nullptr;
    // The composition is looked up again from the current level. If the level is not found, or its
    // index is out of range, the one set earlier stays in use.
    Location* location = nullptr;
    const int index = level ? LevelsManifest::GetLocationAndBalancingIndex(level, location) : -1;
    if (location && index >= 0 && index < location->LevelCount())
        _levelComposition = &location->levels[static_cast<size_t>(index)];
    if (OnCinematicCompositionChanged(false))
        StartRoutine(SetupAndPlay());
    else
        Events().outroFinished.Invoke();
}

engine::Routine CineDirectorController::PlayOutroAnimatic(std::string path, const AnimaticInfo* info) {
    // The callback can be empty because awaiting PlayAnimatics already tells when the video has
    // ended, been skipped or failed. Without a player, outroFinished follows at once.
    const std::function<void()> noEndCallback;
    if (TestAnimaticPlayer* player = GameStartHook::Installed().AnimaticPlayer())
        co_await player->PlayAnimatics(path, noEndCallback, false, info);
    Events().outroFinished.Invoke();
}

engine::Routine CineDirectorController::FinishOutro() {
    // With no animatic to follow, the end is reported here directly, possibly while
    // PlayPreparedTimeline is still cleaning up.
    if (!currentCinematicsHolder || currentCinematicsHolder->AnimaticOutroAfterTiemeline.empty()) {
        Events().outroFinished.Invoke();
        co_return;
    }
    // Raised before the video is started. Set afterwards, it could overwrite an end callback that
    // had already come, and the loop below would wait for ever.
    WaitingAnimaticPlaying = true;
    TestAnimaticPlayer* player = GameStartHook::Installed().AnimaticPlayer();
    // The callback may run after the controller is gone, so it holds a Ref and checks it.
    engine::Ref<CineDirectorController> self(this);
    const std::function<void()> onEnd = [self] {
        if (CineDirectorController* controller = self.Get()) controller->WaitingAnimaticPlaying = false;
    };
    // The video runs as a routine of its own, and the flag connects it to the loop below. Without
    // a player the flag is lowered directly, so the wait ends before it begins.
    if (player)
        StartRoutine(player->PlayAnimatics(currentCinematicsHolder->AnimaticOutroAfterTiemeline, onEnd, false,
                                           currentCinematicsHolder->AnimaticInfo));
    else
        WaitingAnimaticPlaying = false;
    while (WaitingAnimaticPlaying) co_await engine::WaitForEndOfFrame{};
    Events().outroFinished.Invoke();
}

void CineDirectorController::FreezeGameplay(bool freeze) {
    // The loader's pause holds the waits of PausableWaitCinematic and keeps PlayPreparedTimeline
    // from clearing the balloons. The event goes out even without a loader.
    if (InGameCinematicSceneLoader* loader = InGameCinematicSceneLoader::Instance()) loader->Pause = freeze;
    Events().freezeSceneOnOverlayDialog.Invoke(freeze);
}

void CineDirectorController::EnableCams(bool enable, const std::vector<engine::Camera*>& cameras,
                                        std::vector<int>& clearFlags, std::vector<int>& cullingMasks) {
    // The two lists belong to the caller and carry the masks from the disabling call to the
    // enabling one. Slots go by index, so both calls need the same cameras in the same order; a
    // null camera keeps its slot. A new mask slot starts at -1, all bits set, which is what a
    // camera gets when it is enabled without having been disabled.
    if (clearFlags.size() < cameras.size()) clearFlags.resize(cameras.size(), 0);
    if (cullingMasks.size() < cameras.size()) cullingMasks.resize(cameras.size(), -1);
    for (size_t i = 0; i < cameras.size(); ++i) {
        engine::Camera* camera = cameras[i];
        if (!camera) continue;
        if (enable) {
            camera->cullingMask = cullingMasks[i];
        } else {
            // The engine's cameras clear to their colour always: only the mask is kept and switched off.
            cullingMasks[i] = camera->cullingMask;
            // Has to follow the save above. Disabling twice in a row would save this 0, and
            // enabling would then leave the camera showing nothing.
            camera->cullingMask = 0;
        }
    }
}

void CineDirectorController::SetTimelineAsset(eCinematicToPlay kind, engine::TimelineAsset* timeline) {
    CinematicsHolder* holder = FirstHolder();
    if (!holder) return;
    // Changes the holder only. The director keeps its present asset until a later request reads
    // the holder again; the kind `none` changes nothing.
    if (kind == eCinematicToPlay::outro)
        holder->OutroAsset = timeline;
    else if (kind == eCinematicToPlay::intro)
        holder->IntroAsset = timeline;
}

engine::TimelineAsset* CineDirectorController::GetTimelineAsset() {
    engine::PlayableDirector* director = Director();
    // Gives whatever the director holds now, which may be the follow-up tutorial or a gameplay
    // timeline and not the holder's choice.
    return director ? director->playableAsset.Get() : nullptr;
}

void CineDirectorController::SetTimelineSpeed(double speed) {
    // Nothing in this class sets the speed back between plays, so the caller has to restore it.
    if (engine::PlayableDirector* director = Director()) director->speed = speed;
}
