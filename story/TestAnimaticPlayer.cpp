/*
 * Plays one video animatic from request to finish as a chain of routines. PlayRoutine resets the
 * flags, lets SetUp wire music, subtitles, prompts and handlers, then waits frame by frame for
 * `finished`. The video's end, an error or the skip button starts EndRoutine or SkipRoutine, and
 * `ending` keeps a second one from starting once the first is under way. Finish calls the end
 * callback, raises the events and releases the waiting routine. Meanwhile OnFrame moves the
 * subtitles along on a clock of its own.
 */
#include "story/TestAnimaticPlayer.h"

#include <utility>

#include "app/effects/CameraGroup.h"
#include "app/localization/Localization.h"
#include "app/localization/LocalizedFontOverrider.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/VideoPlayer.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/MusicManager.h"
#include "story/AnimaticEvent.h"

namespace {
// Seconds between the start of an ending and the hiding of the video; the music fade-out is
// started just before this wait.
constexpr float kEndDelay = 0.5f;
constexpr float kCameraFade = 0.5f;
}  // namespace

void TestAnimaticPlayer::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("videoPlayer", videoPlayer);
    visitor.Field("videoCamera", videoCamera);
    visitor.Field("mediaPlayerRoot", mediaPlayerRoot);
    visitor.Field("skipButton", skipButton);
    visitor.Field("loadingCanvas", loadingCanvas);
    visitor.Field("subtitleText", subtitleText);
    visitor.Field("subtitleFontOverride", subtitleFontOverride);
    visitor.Field("animaticEventController", animaticEventController);
    visitor.Field("globalMusicVolumeParameter", globalMusicVolumeParameter);
}

void TestAnimaticPlayer::OnCreated() {
    // The context stays in a named local because `events` is a reference obtained from it. The
    // listeners are tied to this object, which lets OnDestroyed remove them in one call.
    auto block = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = block;
    events.pauseAnimatic.AddListener(KTN::Listener::Of(this, &TestAnimaticPlayer::Pause));
    events.resumeAnimatic.AddListener(KTN::Listener::Of(this, &TestAnimaticPlayer::Resume));
}

void TestAnimaticPlayer::OnDestroyed() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void TestAnimaticPlayer::PlayAnimatic(std::string path, std::function<void()> onEndCallback, bool isIntro,
                                      const AnimaticInfo* subtitlesInfo) {
    // The path and callback are moved into the routine, which outlives this call. `subtitlesInfo`
    // stays a plain pointer that the routine does not own; null means no music, subtitles or
    // prompts.
    StartRoutine(PlayAnimatics(std::move(path), std::move(onEndCallback), isIntro, subtitlesInfo));
}

engine::Routine TestAnimaticPlayer::PlayAnimatics(std::string path, std::function<void()> onEndCallback,
                                                  bool /*isIntro*/, const AnimaticInfo* subtitlesInfo) {
    co_await PlayRoutine(std::move(path), std::move(onEndCallback), subtitlesInfo);
}

void TestAnimaticPlayer::SetCanvas(bool enable) {
    if (engine::CanvasGroup* canvas = loadingCanvas.Get()) canvas->alpha = enable ? 1.0f : 0.0f;
}

std::string TestAnimaticPlayer::CurrentFile() const {
    const engine::VideoPlayer* player = videoPlayer.Get();
    if (player == nullptr) return {};
    // Searches by the url the player reports, the same key PlayRoutine stored; a url set elsewhere
    // is not found and gives an empty text.
    const auto found = urlToFile.find(player->url());
    return found != urlToFile.end() ? found->second : std::string();
}

std::string TestAnimaticPlayer::CurrentSubtitle() const {
    const engine::RichText* text = subtitleText.Get();
    return text ? text->text : std::string();
}

void TestAnimaticPlayer::SetUp(const AnimaticInfo* subtitlesInfo,
                               const std::function<void()>& onEndCallback) {
    subtitleTime = 0.0f;
    subtitleShowing = false;
    if (engine::RichText* text = subtitleText.Get()) text->text.clear();
    KTN::GameEventSystem::Events().animaticStart.Invoke();
    if (subtitlesInfo != nullptr) {
        if (subtitlesInfo->Music != nullptr)
            if (KTN::MusicManager* music = KTN::MusicManager::Instance())
                music->Play(subtitlesInfo->Music, true);
        // OnFrame looks only at the front of the queue, so the entries have to come in time order;
        // one that starts earlier than its predecessor would still wait its turn.
        for (Subtitle& subtitle : subtitlesInfo->ConvertedSubtitles())
            subtitles.push_back(std::move(subtitle));
        if (!subtitlesInfo->ActionsList.empty())
            if (AnimaticEventController* prompts = animaticEventController.Get())
                prompts->Init(subtitlesInfo->ValidActions());
    }

    // This play's handlers only: those of an earlier play, and its end callback, go first.
    if (!videoPlayer) videoPlayer = GetSceneObject()->AddComponent<engine::VideoPlayer>();
    engine::VideoPlayer* player = videoPlayer.Get();
    player->started.Remove(this);
    player->errorReceived.Remove(this);
    player->loopPointReached.Remove(this);
    // `this` is the key by which the next play removes these handlers. The callback is captured by
    // copy, because the handlers stay on the player after this play's routine has ended.
    player->started.Add(this, [this](engine::VideoPlayer&) { playing = true; });
    player->errorReceived.Add(this, [this, onEndCallback](engine::VideoPlayer&, const std::string& message) {
        engine::Debug::LogError("Video error " + message);
        if (!ending) StartRoutine(EndRoutine(onEndCallback));
    });
    player->loopPointReached.Add(this, [this, onEndCallback](engine::VideoPlayer&) {
        if (!ending) StartRoutine(EndRoutine(onEndCallback));
    });
    if (engine::Button* skip = skipButton.Get()) {
        // The stored number belongs to the earlier play's listener, which holds that play's
        // callback; left in place, one click would serve both plays.
        skip->onClick.RemoveListener(skipListener);
        // The button may outlive this player, so the listener holds a Ref and checks it instead of
        // capturing `this`.
        engine::Ref<TestAnimaticPlayer> self = this;
        skipListener = skip->onClick.AddListener([self, onEndCallback] {
            if (TestAnimaticPlayer* player = self.Get(); player && !player->ending)
                player->StartRoutine(player->SkipRoutine(onEndCallback));
        });
        skip->GetSceneObject()->SetActive(true);
    }

    SetCanvas(false);
    if (CameraGroup* cameras = CameraGroup::Instance()) cameras->FadeCamera(false, kCameraFade);
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
}

engine::Routine TestAnimaticPlayer::PlayRoutine(std::string path, std::function<void()> onEndCallback,
                                                const AnimaticInfo* subtitlesInfo) {
    // Both flags are cleared before SetUp installs the handlers that read `ending`. A true left
    // from the last play would block each ending, and the loop below would never finish.
    finished = false;
    ending = false;
    SetUp(subtitlesInfo, onEndCallback);
    engine::VideoPlayer* player = videoPlayer.Get();
    player->targetCamera = videoCamera;
    if (engine::SceneObject* root = mediaPlayerRoot.Get()) root->SetActive(true);
    player->SetUrl(path);
    // The key is read back from the player after SetUrl, since it may differ from the path given;
    // CurrentFile uses it to return the path.
    urlToFile[player->url()] = path;
    player->EnableAudioTrack(0, true);
    player->Prepare();
    bool playRequested = false;
    // Preparation takes several frames, so it is polled. Play is requested once, and not when an
    // ending began first; without the flag, the next frame would call Play again and undo a pause.
    while (!finished) {
        if (!playRequested && !ending && player->isPrepared()) {
            player->Play();
            playRequested = true;
        }
        co_await engine::WaitForNextFrame{};
    }
}

engine::Routine TestAnimaticPlayer::EndRoutine(std::function<void()> onEndCallback) {
    // Set before the wait, so that a skip or an error during the next 0.5 s starts no second
    // ending.
    ending = true;
    if (KTN::MusicManager* music = KTN::MusicManager::Instance()) StartRoutine(music->FadeOutMusic());
    co_await engine::WaitForSeconds{kEndDelay};
    playing = false;
    SetCanvas(true);
    if (engine::SceneObject* root = mediaPlayerRoot.Get()) root->SetActive(false);
    Finish(onEndCallback, false);
}

engine::Routine TestAnimaticPlayer::SkipRoutine(std::function<void()> onEndCallback) {
    ending = true;
    if (KTN::MusicManager* music = KTN::MusicManager::Instance()) StartRoutine(music->FadeOutMusic());
    co_await engine::WaitForSeconds{kEndDelay};
    playing = false;
    // Unlike at a natural end, the video may still be running here and has to be stopped.
    if (engine::VideoPlayer* player = videoPlayer.Get()) player->Stop();
    SetCanvas(true);
    if (engine::SceneObject* root = mediaPlayerRoot.Get()) root->SetActive(false);
    if (engine::Button* skip = skipButton.Get()) skip->GetSceneObject()->SetActive(false);
    Finish(onEndCallback, true);
}

void TestAnimaticPlayer::Finish(const std::function<void()>& onEndCallback, bool skipped) {
    // The file is read before the callback, which might already put the player to other use.
    // `data` is a local passed by address, so listeners must not keep the pointer.
    AnimaticEventData data{CurrentFile(), skipped};
    if (onEndCallback) onEndCallback();
    KTN::GameEventSystem::Events().animaticEnd.Invoke();
    subtitles.clear();
    if (engine::RichText* text = subtitleText.Get()) text->text.clear();
    subtitleShowing = false;
    // PlayRoutine sees this on its next check, so whoever awaits the play continues after
    // animaticFinished has been raised as well.
    finished = true;
    KTN::GameEventSystem::Events().animaticFinished.Invoke(&data);
}

void TestAnimaticPlayer::Pause() {
    if (engine::VideoPlayer* player = videoPlayer.Get()) player->Pause();
    // Also stops the subtitle clock in OnFrame, so text and picture hold together.
    paused = true;
}

void TestAnimaticPlayer::Resume() {
    if (engine::VideoPlayer* player = videoPlayer.Get()) player->Play();
    paused = false;
}

void TestAnimaticPlayer::OnFrame() {
    if (paused || subtitles.empty()) return;
    // The clock sums frame times and does not read the video's position. For a subtitle from 2 to
    // 5 s, nothing happens before 2, the text is set once on the first frame from 2 on, and the
    // first frame after 5 clears and removes it.
    subtitleTime += engine::Time::DeltaTime();
    const Subtitle& first = subtitles.front();
    if (subtitleTime < static_cast<float>(first.StartTimeInSeconds)) return;
    engine::RichText* text = subtitleText.Get();
    if (subtitleTime > static_cast<float>(first.EndTimeInSeconds)) {
        subtitles.pop_front();
        if (text) text->text.clear();
        subtitleShowing = false;
        // `first` refers to the entry just removed and must not be used any more; the next
        // subtitle is looked at in a later frame.
        return;
    }
    if (subtitleShowing) return;
    subtitleShowing = true;
    if (text == nullptr) return;
    const std::string localized =
        first.LocaKey.empty() ? std::string() : KTN::Localization::Localize(first.LocaKey);
    // A missing key or an empty translation falls back to the subtitle's own text.
    text->text = localized.empty() ? first.Text : localized;
    // Font and material change only as a pair; a subtitle lacking either leaves the text's present
    // ones in place.
    if (first.FontOverride != nullptr && first.FontMaterial != nullptr) {
        text->font = first.FontOverride;
        text->material = first.FontMaterial;
        text->sharedMaterial = first.FontMaterial;
        if (LocalizedFontOverrider* overrider = subtitleFontOverride.Get()) overrider->OnLocalizationLoaded();
    }
}
