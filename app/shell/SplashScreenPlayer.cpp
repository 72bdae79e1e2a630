/*
 * Plays a list of videos through one video player and reports the end. PlaySplashScreens starts
 * UseMediaPlayer, which prepares the screen and awaits ShowSplashScreens; that loads, plays and
 * stops each file in turn. There are two ways out, the routine reaching its end and OnSkip, and
 * both go through Finish. The callback, the skip permission and the old sleep time-out therefore
 * live in fields, where OnSkip can still reach them after stopping the routine.
 */
#include "app/shell/SplashScreenPlayer.h"

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/SettingsStore.h"
#include "engine/VideoPlayer.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "story/AnimaticEventData.h"

namespace {
// The data is a local variable, so listeners may use the pointer only during the event.
void RaiseIntroFinished(bool skipped) {
    AnimaticEventData data{"intro", skipped};
    KTN::GameEventSystem::Events().animaticFinished.Invoke(&data);
}
}  // namespace

void SplashScreenPlayer::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("splashes", splashes);
    visitor.Field("globalMusicVolumeParameter", globalMusicVolumeParameter);
    visitor.Field("globalMasterVolumeParameter", globalMasterVolumeParameter);
    visitor.Field("globalSFXVolumeParameter", globalSFXVolumeParameter);
    visitor.Field("videoPlayer", videoPlayer);
    visitor.Field("cam", cam);
    visitor.Field("mediaPlayerRoot", mediaPlayerRoot);
    visitor.Field("skipButton", skipButton);
}

void SplashScreenPlayer::OnEnabled() {
    engine::SettingsStore& store = engine::SettingsStore::Current();
    for (const std::string* key :
         {&globalMasterVolumeParameter, &globalMusicVolumeParameter, &globalSFXVolumeParameter}) {
        // A stored value is kept, even 0, so a muted channel stays muted.
        if (!store.HasKey(*key)) store.SetFloat(*key, 1.0f);
        store.Flush();
    }
}

void SplashScreenPlayer::PlaySplashScreens(std::function<void()> callback, bool skipAllowed) {
    // The handle is what OnSkip needs to stop the playback.
    playing = StartRoutine(UseMediaPlayer(std::move(callback), skipAllowed));
}

void SplashScreenPlayer::StopVideo() {
    if (videoPlayer) videoPlayer->Stop();
}

engine::Routine SplashScreenPlayer::UseMediaPlayer(std::function<void()> callback, bool skipAllowed) {
    pendingCallback = std::move(callback);
    pendingSkipAllowed = skipAllowed;
    if (skipButton && skipAllowed) {
        skipButton->GetSceneObject()->SetActive(true);
        skipListener = skipButton->onClick.AddListener([this] { OnSkip(); });
    }
    if (videoPlayer) videoPlayer->targetCamera = cam;
    // Saved before it is overridden, because Finish restores this value.
    sleepTimeout = engine::Screen::sleepTimeout();
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
    if (mediaPlayerRoot) mediaPlayerRoot->SetActive(true);
    engine::Routine all = ShowSplashScreens();
    co_await std::move(all);
    // The intro event belongs to playback that allows skipping; other playback ends without it.
    if (pendingSkipAllowed) RaiseIntroFinished(false);
    Finish();
}

engine::Routine SplashScreenPlayer::ShowSplashScreens() {
    // The loop suspends between files, so it works on a copy that changes to `splashes` cannot
    // disturb.
    const std::vector<std::string> files = splashes;
    for (const std::string& file : files) {
        engine::Routine one = TryPlaySplash(file);
        co_await std::move(one);
    }
}

engine::Routine SplashScreenPlayer::TryPlaySplash(std::string file) {
    engine::Routine load = TryLoadVideo(file);
    co_await std::move(load);
    // After a failed load the state is ERROR, playing is left out and the walk moves on to the
    // next file.
    if (state == State::READY) {
        engine::Routine play = PlayVideo();
        co_await std::move(play);
    }
    StopVideo();
}

engine::Routine SplashScreenPlayer::TryLoadVideo(std::string file) {
    state = State::LOADING;
    if (!videoPlayer) {
        engine::Debug::LogError("Splash video '" + file + "' not played: no video player");
        state = State::ERROR;
        co_return;
    }
    // Reset for each file, so that one file's error does not end the wait for the next.
    loadFailed = false;
    videoPlayer->errorReceived.Add(this, [this](engine::VideoPlayer&, const std::string& message) {
        engine::Debug::LogError("Splash video error " + message);
        loadFailed = true;
    });
    videoPlayer->SetUrl(file);
    // Set before preparation is complete, which is fine because TryPlaySplash reads the state
    // after this routine has ended; an error by then has turned it into ERROR.
    state = State::READY;
    videoPlayer->EnableAudioTrack(0, true);
    videoPlayer->Prepare();
    while (!videoPlayer->isPrepared() && !loadFailed) co_await engine::WaitForNextFrame{};
    // The handler covers the loading phase only; leaving it registered would add another one with
    // each file.
    videoPlayer->errorReceived.Remove(this);
    if (loadFailed) state = State::ERROR;
}

engine::Routine SplashScreenPlayer::PlayVideo() {
    state = State::PLAYING;
    videoPlayer->Play();
    engine::Routine wait = WaitUntilFinishedPlaying();
    co_await std::move(wait);
    state = State::IDLE;
}

engine::Routine SplashScreenPlayer::WaitUntilFinishedPlaying() {
    while (videoPlayer && videoPlayer->isPlaying()) co_await engine::WaitForNextFrame{};
}

void SplashScreenPlayer::OnSkip() {
    // The playing routine ends here, so its own end step cannot run the callback a second time.
    StopRoutine(playing);
    // A skip during loading stops TryLoadVideo before its own Remove, so the error handler has to
    // be taken off here.
    if (videoPlayer) videoPlayer->errorReceived.Remove(this);
    StopVideo();
    KTN::GameEventSystem::Events().animaticEnd.Invoke();
    RaiseIntroFinished(true);
    if (skipButton) skipButton->GetSceneObject()->SetActive(false);
    Finish();
}

// The callback is moved out and the field cleared before it runs. The callback may thus start a
// new playback and store a new one, and a second Finish finds nothing to run. The explicit nullptr
// is needed because a moved-from std::function has no guaranteed content.
void SplashScreenPlayer::Finish() {
    if (skipButton) skipButton->onClick.RemoveListener(skipListener);
    engine::Screen::SetSleepTimeout(sleepTimeout);
    if (mediaPlayerRoot) mediaPlayerRoot->SetActive(false);
    std::function<void()> callback = std::move(pendingCallback);
    pendingCallback = nullptr;
    if (callback) callback();
}
