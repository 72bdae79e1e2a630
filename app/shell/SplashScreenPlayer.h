#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"

namespace engine {
class Button;
class Camera;
class SceneObject;
class VideoPlayer;
}  // namespace engine

// Plays the splash scene's videos from the streaming-assets folder, one file after the other, and the
// intro with its skip button. A file that cannot be read (missing, refused, without its length) writes an
// error line, leaves the player in ERROR and counts as played, so the splash walk goes on.
class SplashScreenPlayer : public engine::Component {
public:
    ENGINE_TYPE(SplashScreenPlayer, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    enum class State { READY = 0, PLAYING = 1, ERROR = 2, LOADING = 3, IDLE = 4 };

    // Stores the volume 1 under each missing volume key, flushing each time.
    void OnEnabled() override;

    // Plays every file of `splashes`, then runs `callback` (once, also after a skip).
    void PlaySplashScreens(std::function<void()> callback, bool skipAllowed);
    void StopVideo();

    engine::Routine UseMediaPlayer(std::function<void()> callback, bool skipAllowed);
    engine::Routine ShowSplashScreens();
    engine::Routine TryPlaySplash(std::string file);
    engine::Routine TryLoadVideo(std::string file);
    engine::Routine PlayVideo();
    engine::Routine WaitUntilFinishedPlaying();

    std::vector<std::string> splashes;
    std::string globalMusicVolumeParameter = "GlobalMusicVolume";
    std::string globalMasterVolumeParameter = "GlobalMasterVolume";
    std::string globalSFXVolumeParameter = "GlobalSFXVolume";
    engine::VideoPlayer* videoPlayer = nullptr;
    engine::Camera* cam = nullptr;
    engine::SceneObject* mediaPlayerRoot = nullptr;
    engine::Button* skipButton = nullptr;
    State state = State::IDLE;

private:
    void OnSkip();
    // The end of a play: the sleep time-out back, the root hidden, the callback run (once).
    void Finish();

    engine::RoutineHandle playing;
    std::function<void()> pendingCallback;
    bool pendingSkipAllowed = false;
    bool loadFailed = false;
    size_t skipListener = 0;
    int sleepTimeout = 0;
};
