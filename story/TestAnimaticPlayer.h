#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "story/AnimaticEventData.h"
#include "story/AnimaticInfo.h"

namespace engine {
class Button;
class Camera;
class CanvasGroup;
class RichText;
class SceneObject;
class VideoPlayer;
}  // namespace engine
class AnimaticEventController;
class LocalizedFontOverrider;

// The game's one player of video animatics, on the persistent start object: it plays a file of the
// streaming-assets folder full screen with the animatic's music, timed subtitles and prompts, and reports
// animaticStart, animaticEnd and animaticFinished. Each play serves only its own end callback. A video
// error (a file that cannot be prepared included) ends the play as its end does.
class TestAnimaticPlayer : public engine::Component {
public:
    using AnimaticEventData = ::AnimaticEventData;

    ENGINE_TYPE(TestAnimaticPlayer, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    // Listens to pauseAnimatic and resumeAnimatic.
    void OnCreated() override;
    void OnDestroyed() override;
    // Advances the subtitles.
    void OnFrame() override;

    // Starts the play and returns at once.
    void PlayAnimatic(std::string path, std::function<void()> onEndCallback, bool isIntro,
                      const AnimaticInfo* subtitlesInfo);
    // Plays and ends with the play: 0.5 s after the video's end, after a skip, or after a video error.
    engine::Routine PlayAnimatics(std::string path, std::function<void()> onEndCallback, bool isIntro,
                                  const AnimaticInfo* subtitlesInfo);
    // Shows (alpha 1) or hides the loading canvas.
    void SetCanvas(bool enable);
    bool IsPlaying() const { return playing; }
    // The file asked for of the video playing; empty without one.
    std::string CurrentFile() const;
    // The subtitle shown; empty without one.
    std::string CurrentSubtitle() const;

    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::Camera> videoCamera;
    engine::Ref<engine::SceneObject> mediaPlayerRoot;
    engine::Ref<engine::Button> skipButton;
    engine::Ref<engine::CanvasGroup> loadingCanvas;
    engine::Ref<engine::RichText> subtitleText;
    // Applies the language's font rules again after a subtitle changes the text's font.
    engine::Ref<LocalizedFontOverrider> subtitleFontOverride;
    engine::Ref<AnimaticEventController> animaticEventController;
    std::deque<Subtitle> subtitles;
    float subtitleTime = 0.0f;
    bool paused = false;
    std::map<std::string, std::string> urlToFile;
    bool subtitleShowing = false;
    std::string globalMusicVolumeParameter = "GlobalMusicVolume";
    bool playing = false;

private:
    engine::Routine PlayRoutine(std::string path, std::function<void()> onEndCallback,
                                const AnimaticInfo* subtitlesInfo);
    engine::Routine EndRoutine(std::function<void()> onEndCallback);
    engine::Routine SkipRoutine(std::function<void()> onEndCallback);
    void SetUp(const AnimaticInfo* subtitlesInfo, const std::function<void()>& onEndCallback);
    void Finish(const std::function<void()>& onEndCallback, bool skipped);
    void Pause();
    void Resume();

    size_t skipListener = 0;
    // Set by the end, the skip or an error of the play going on; its routine waits for it.
    bool finished = false;
    bool ending = false;
};
