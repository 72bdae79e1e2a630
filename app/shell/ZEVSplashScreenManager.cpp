/*
 * Runs the start-up sequence as nested routines: ShowSplash starts the walk, which waits for
 * consent, switches on the service objects and then awaits the pictures and videos in list order.
 * The `playing` flag ties a picture's routine to its player: it is raised before the player
 * starts, and a polling routine ends once the player's callback lowers it. Videos carry their next
 * step as a callback, first the intro and then the scene load. OnFrame works beside the routines
 * and takes subtitles from a queue that the intro fills and the end of the sequence clears.
 */
#include "app/shell/ZEVSplashScreenManager.h"

#include <glm/vec2.hpp>

#include "app/data/Config.h"
#include "app/localization/Localization.h"
#include "app/localization/LocalizedFontOverrider.h"
#include "app/shell/SplashScreenImage.h"
#include "app/shell/SplashScreenPlayer.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/MethodBinding.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Texture.h"
#include "engine/Time.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Music.h"
#include "framework/MusicManager.h"
#include "framework/PlayerData.h"
#include "services/AppAnalyticsStartup.h"
#include "services/AttributionManager.h"
#include "story/ParsingUtils.h"

namespace {
// Reaches the scene object through one of its components; a null component is skipped, so the
// sequence still runs when a player or service is not wired.
void SetActive(engine::Component* component, bool active) {
    if (component) component->GetSceneObject()->SetActive(active);
}

// One slot per runtime. The Ref lets Latest give null once the manager is gone, where a raw
// pointer would dangle.
struct LatestSplashManager {
    engine::Ref<ZEVSplashScreenManager> manager;
};
}  // namespace

void ZEVSplashScreenManager::OnCreated() {
    engine::RuntimeLocal<LatestSplashManager>::Get().manager = this;
}

ZEVSplashScreenManager* ZEVSplashScreenManager::Latest() {
    // A null slot means that no manager has been created in this runtime yet.
    const LatestSplashManager* latest = engine::RuntimeLocal<LatestSplashManager>::TryGet();
    return latest ? latest->manager.Get() : nullptr;
}

// `playing` and the subtitle queue, clock and shown flag are left out, because the routines and
// OnFrame set them while running.
void ZEVSplashScreenManager::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("imagePlayer", imagePlayer);
    visitor.Field("videoPlayer", videoPlayer);
    visitor.Field("introCinematicPath", introCinematicPath);
    visitor.Field("splashScreens", splashScreens);
    visitor.Field("subtitiesObject", subtitiesObject);
    visitor.Field("GDPR", GDPR);
    visitor.Field("privacyPolicyButton", privacyPolicyButton);
    visitor.Field("pricacyPolicyURL", pricacyPolicyURL);
    visitor.Field("acceptGDPRButton", acceptGDPRButton);
    visitor.Field("subtitleText", subtitleText);
    visitor.Field("subtitlesInfo", subtitlesInfo);
    visitor.Field("subtitleFontOverride", subtitleFontOverride);
    visitor.Field("attributionManager", attributionManager);
    visitor.Field("analyticsManager", analyticsManager);
    visitor.Field("paused", paused);
}

void ZEVSplashScreenManager::Reflect(engine::Reflection<ZEVSplashScreenManager>& r) {
    r.Add(engine::Method("ShowSplash", &ZEVSplashScreenManager::ShowSplash));
    r.Add(engine::Method("ForceLoad", &ZEVSplashScreenManager::ForceLoad));
    r.Add(engine::Method("AcceptGDPR", &ZEVSplashScreenManager::AcceptGDPR));
    r.Add(engine::Method("OnPolicyClick", &ZEVSplashScreenManager::OnPolicyClick));
}

void ZEVSplashScreenManager::ShowSplash() {
    // Without a configuration the list already held by the component is played.
    if (const Config* config = Config::Existing()) splashScreens = config->splashScreens;
    StartRoutine(PlaySplashScreens());
}

// Each early return leaves the consent object as it is, and the walk then waits only if that
// object is already active.
void ZEVSplashScreenManager::CheckGDPR() {
    const Config* config = Config::Existing();
    if (IsGDPRShowed() || (config && config->isDisableSDKs) || !GDPR) return;
    GDPR->SetActive(true);
    if (privacyPolicyButton)
        privacyPolicyButton->onClick.AddListener<&ZEVSplashScreenManager::OnPolicyClick>(this);
    if (acceptGDPRButton) acceptGDPRButton->onClick.AddListener<&ZEVSplashScreenManager::AcceptGDPR>(this);
}

bool ZEVSplashScreenManager::IsGDPRShowed() const {
    return KTN::PlayerData::LoadInt(GDPRKey, 0) == 1;
}

// The stored 1 is the value IsGDPRShowed compares with, so later starts skip the screen. Hiding
// the object is what releases the waiting walk.
void ZEVSplashScreenManager::AcceptGDPR() {
    KTN::PlayerData::SaveInt(GDPRKey, 1);
    if (GDPR) GDPR->SetActive(false);
}

void ZEVSplashScreenManager::OnPolicyClick() {
    engine::Application::OpenURL(pricacyPolicyURL);
}

engine::Routine ZEVSplashScreenManager::PlaySplashScreens() {
    CheckGDPR();
    while (GDPR && GDPR->ActiveSelf()) co_await engine::WaitForNextFrame{};
    // These two must stay below the consent wait, or the services would be switched on before the
    // player has answered.
    SetActive(attributionManager, true);
    SetActive(analyticsManager, true);
    // The walk spans many frames and ShowSplash can replace the member list meanwhile; the copy
    // keeps `entry` valid across each wait.
    const std::vector<SplashContainer> entries = splashScreens;
    for (const SplashContainer& entry : entries) {
        if (!entry.image.empty()) {
            engine::Routine image = PlaySplashImage(entry);
            co_await std::move(image);
        }
        SetActive(imagePlayer, false);
        if (entry.video.empty()) continue;
        // The intro follows this video; its end replaces the scene, so the walk ends here.
        engine::Routine video = PlaySplashVideo(entry.video, false, [this] { PlayIntroCinematic(); });
        co_await std::move(video);
        co_return;
    }
    // Reached only when no entry has a video, an empty list included: the intro is then passed
    // over and the first scene loads directly.
    OnSplashDone();
}

// The entry is taken by value so that it lives in the routine's own frame while the picture plays.
engine::Routine ZEVSplashScreenManager::PlaySplashImage(SplashContainer entry) {
    playing = true;
    engine::Resources& resources = engine::Runtime::Current().GetResources();
    std::unique_ptr<engine::Texture> read = resources.ReadStreamingTexture(entry.image);
    if (!read || !imagePlayer) {
        engine::Debug::LogError("Splash picture '" + entry.image + "' could not be shown: it is skipped");
        // No player callback will come on this path, so the flag is lowered here before the walk
        // moves on.
        playing = false;
        co_return;
    }
    // The raw pointer is taken before the move below empties `read`; the texture itself stays at
    // the same address when its ownership passes on.
    engine::Texture* texture = read.get();
    const std::string path = "SplashScreens/" + entry.image;
    resources.Add(path, std::move(read));
    std::unique_ptr<engine::Sprite> made = engine::Sprite::Create(
        texture,
        engine::Rect{0.0f, 0.0f, static_cast<float>(texture->width), static_cast<float>(texture->height)},
        glm::vec2{0.0f, 0.0f});
    made->SetName(entry.image);
    // The suffix keeps the two resources apart: `a.png` is stored as `SplashScreens/a.png` and its
    // sprite as `SplashScreens/a.png#sprite`.
    auto* sprite = static_cast<engine::Sprite*>(resources.Add(path + "#sprite", std::move(made)));

    imagePlayer->sprite = sprite;
    imagePlayer->fadeInTime = entry.fadeInTime;
    imagePlayer->fadeOutTime = entry.fadeOutTime;
    imagePlayer->scaleTime = entry.scaleTime;
    imagePlayer->stayTime = entry.stayTime;
    // The order is start x, start y, end x, end y, so {1, 1, 1.2, 1.2} runs from 1 to 1.2 on both
    // axes. With fewer values the player keeps the sizes it already has, perhaps those of an
    // earlier picture.
    if (entry.scale.size() >= 4) {
        imagePlayer->startSize = {entry.scale[0], entry.scale[1]};
        imagePlayer->endSize = {entry.scale[2], entry.scale[3]};
    }
    imagePlayer->animate = entry.animated;
    imagePlayer->ShowSplash([this] { PlayingFinished(); });
    engine::Routine wait = WaitUntilPlayingFinished();
    co_await std::move(wait);
}

engine::Routine ZEVSplashScreenManager::PlaySplashVideo(std::string file, bool skipAllowed,
                                                        std::function<void()> callback) {
    playing = true;
    if (!videoPlayer) {
        engine::Debug::LogError("Splash video '" + file + "' not played: no video player");
        // Running the callback at once keeps the sequence going: with no player at all, a
        // configured video leads to the intro, the intro to OnSplashDone, and that to the first
        // scene.
        if (callback) callback();
        co_return;
    }
    videoPlayer->splashes = {file};
    videoPlayer->PlaySplashScreens(std::move(callback), skipAllowed);
    engine::Routine wait = WaitUntilPlayingFinished();
    co_await std::move(wait);
}

// The flag is tested before the first wait, so a player that finishes at once costs no extra
// frame.
engine::Routine ZEVSplashScreenManager::WaitUntilPlayingFinished() {
    while (playing) co_await engine::WaitForNextFrame{};
}

void ZEVSplashScreenManager::PlayIntroCinematic() {
    if (subtitlesInfo) {
        if (subtitlesInfo->Music)
            if (KTN::MusicManager* music = KTN::MusicManager::Instance())
                music->Play(subtitlesInfo->Music, true);
        if (subtitiesObject) subtitiesObject->SetActive(true);
        // The exception leaves before the insert, so the queue is unchanged and the intro still
        // plays, only without these lines.
        try {
            subtitlesInfo->CalculateSubtitlesInSeconds();
            subtitles.insert(subtitles.end(), subtitlesInfo->Subtitles.begin(),
                             subtitlesInfo->Subtitles.end());
        } catch (const FormatException& e) {
            engine::Debug::LogError(std::string("Intro subtitles not shown: ") + e.what());
        }
    }
    SetActive(imagePlayer, false);
    // The intro may be skipped, unlike the configured videos, which pass false.
    StartRoutine(PlaySplashVideo(introCinematicPath, true, [this] { OnSplashDone(); }));
}

// Clearing the queue also stops the subtitle clock in OnFrame. The music fade is started but not
// awaited, so the scene load does not wait for it.
void ZEVSplashScreenManager::OnSplashDone() {
    if (subtitiesObject) subtitiesObject->SetActive(false);
    subtitles.clear();
    if (KTN::MusicManager* music = KTN::MusicManager::Instance()) StartRoutine(music->FadeOutMusic());
    LoadFirstScene();
}

// The loading screen is requested before the load so that it covers the change of scene. ForceLoad
// comes straight here, without the subtitle and music steps of OnSplashDone.
void ZEVSplashScreenManager::LoadFirstScene() {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.requestOpenLoadingScreen.Invoke();
    engine::Runtime::Current().Scenes().LoadScene(1);
    events.requestCloseLoadingScreen.Invoke();
}

// The clock advances only while lines are queued and is not tied to the video's own position. A
// line from 1 to 3 s is set once on the first frame at or after 1 s, and removed on the first
// frame past 3 s.
void ZEVSplashScreenManager::OnFrame() {
    if (paused || subtitles.empty()) return;
    subtitleTime += engine::Time::DeltaTime();
    const Subtitle& head = subtitles.front();
    if (subtitleTime < static_cast<float>(head.StartTimeInSeconds)) return;
    if (subtitleTime > static_cast<float>(head.EndTimeInSeconds)) {
        // `head` refers into the queue and is invalid after this, hence the return. The next line
        // is looked at one frame later, so even adjoining lines have an empty frame between them.
        subtitles.pop_front();
        SetSubtitleLine("");
        subtitleShowing = false;
        return;
    }
    if (subtitleShowing) return;
    subtitleShowing = true;
    std::string line = KTN::Localization::Localize(head.LocaKey);
    // The text stored with the subtitle stands in when its key gives an empty translation.
    if (line.empty()) line = head.Text;
    SetSubtitleLine(line);
    // Font and material are applied only as a pair; the override component is told afterwards so
    // that it works on the new font.
    if (head.FontOverride && head.FontMaterial && subtitleText) {
        subtitleText->font = head.FontOverride;
        subtitleText->material = head.FontMaterial;
        subtitleText->sharedMaterial = head.FontMaterial;
        if (subtitleFontOverride) subtitleFontOverride->OnLocalizationLoaded();
    }
}

void ZEVSplashScreenManager::SetSubtitleLine(const std::string& text) {
    if (subtitleText) subtitleText->text = text;
}
