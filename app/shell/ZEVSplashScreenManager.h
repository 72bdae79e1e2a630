#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/data/SplashContainer.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"
#include "story/AnimaticInfo.h"

namespace engine {
class Button;
class RichText;
}  // namespace engine
class AnimaticInfo;
class AppAnalyticsStartup;
class AttributionManager;
class LocalizedFontOverrider;
class SplashScreenImage;
class SplashScreenPlayer;

// The start-up sequence of the splash scene, once the build configuration has been read: the consent
// screen on a profile that has not accepted it (unless the edition runs without SDKs), the services'
// start-up objects, the configured entries (picture, then video), the intro video with subtitles and
// music, then the scene with build index 1. The walk stops at the first entry with a video: its end starts
// the intro. Pictures are read only through the streaming-assets reads; one that cannot be read writes an
// error line and counts as shown.
class ZEVSplashScreenManager : public engine::Component {
public:
    ENGINE_TYPE(ZEVSplashScreenManager, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<ZEVSplashScreenManager>& r);

    static constexpr const char* SplashScreenTransitionKey = "splashscreen_transition";
    static constexpr const char* GDPRKey = "GDPR_Showed";

    // Takes the configuration's entries and starts the walk (bound to the configuration's loaded event).
    void ShowSplash();
    void OnCreated() override;
    void OnFrame() override;
    // The splash manager created last in the current runtime while it lives, whether or not its object is
    // active now: what watches the splash screens reads it without searching the scene.
    static ZEVSplashScreenManager* Latest();

    void CheckGDPR();
    bool IsGDPRShowed() const;
    void AcceptGDPR();
    void OnPolicyClick();
    engine::Routine PlaySplashScreens();
    engine::Routine PlaySplashImage(SplashContainer entry);
    engine::Routine PlaySplashVideo(std::string file, bool skipAllowed, std::function<void()> callback);
    engine::Routine WaitUntilPlayingFinished();
    void PlayingFinished() { playing = false; }
    void PlayIntroCinematic();
    void OnSplashDone();
    void LoadFirstScene();
    void ForceLoad() { LoadFirstScene(); }

    SplashScreenImage* imagePlayer = nullptr;
    SplashScreenPlayer* videoPlayer = nullptr;
    std::string introCinematicPath;
    bool playing = false;
    std::vector<SplashContainer> splashScreens;
    engine::SceneObject* subtitiesObject = nullptr;
    engine::SceneObject* GDPR = nullptr;
    engine::Button* privacyPolicyButton = nullptr;
    std::string pricacyPolicyURL;
    engine::Button* acceptGDPRButton = nullptr;
    engine::RichText* subtitleText = nullptr;
    AnimaticInfo* subtitlesInfo = nullptr;
    LocalizedFontOverrider* subtitleFontOverride = nullptr;
    AttributionManager* attributionManager = nullptr;
    AppAnalyticsStartup* analyticsManager = nullptr;
    bool paused = false;
    std::deque<Subtitle> subtitles;
    float subtitleTime = 0.0f;
    bool subtitleShowing = false;

private:
    void SetSubtitleLine(const std::string& text);
};
