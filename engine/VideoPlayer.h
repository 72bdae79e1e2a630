#pragma once
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {

class Camera;
class VideoPlayer;
class VideoSystem;

// A notification of a video player with its handlers, raised on the handlers present when it starts.
// Handlers are added with their owner and removed by owner; those of a destroyed owner are skipped.
template <class... Args>
class VideoEvent {
public:
    using Handler = std::function<void(VideoPlayer&, const Args&...)>;
    void Add(Object* owner, Handler handler) { handlers.push_back({Ref<Object>(owner), std::move(handler)}); }
    // Removes every handler `owner` added.
    void Remove(Object* owner) {
        std::erase_if(handlers, [owner](const Entry& e) { return e.owner == owner; });
    }
    size_t Count() const { return handlers.size(); }
    void Invoke(VideoPlayer& player, const Args&... args) const {
        const std::vector<Entry> present = handlers;
        for (const Entry& e : present)
            if (e.owner) e.handler(player, args...);
    }

private:
    struct Entry {
        Ref<Object> owner;
        Handler handler;
    };
    std::vector<Entry> handlers;
};

// Plays a file of the streaming-assets folder without pictures: its length and size come from the sidecar
// "<file>.video.json" ({"duration": seconds, "width": pixels, "height": pixels}). Preparation happens at the
// first video step after Prepare (or Play), playback starts at the step after Play, and the time advances by
// the unscaled frame time times the playback speed, so a paused game clock does not hold a video. A file
// that is missing, refused or without a readable sidecar raises errorReceived with a message naming the
// path and never counts as prepared.
class VideoPlayer : public Component {
public:
    ENGINE_TYPE(VideoPlayer, Component)
    void Describe(FieldVisitor& visitor) override;

    // The file: relative to the streaming-assets folder, or an absolute path or "file://" address in it.
    // Changing it unprepares the player.
    const std::string& url() const { return file; }
    void SetUrl(std::string value);
    float playbackSpeed = 1.0f;  // 0 or less holds the time
    bool isLooping = false;
    Ref<Camera> targetCamera;  // the camera the pictures go to

    void Prepare();
    bool isPrepared() const { return prepared; }
    // Prepares when needed, then plays from the current time.
    void Play();
    void Pause();
    // Ends playback and goes back to time 0.
    void Stop();
    // Asked to play and neither paused, stopped, ended nor failed.
    bool isPlaying() const { return playRequested || playing; }
    bool isPaused() const { return paused; }
    double time() const { return position; }
    // Moves to `seconds`, within 0 and the length.
    void SetTime(double seconds);
    // From the sidecar, once prepared; 0 before.
    double length() const { return duration; }
    int width() const { return pixelWidth; }
    int height() const { return pixelHeight; }

    void EnableAudioTrack(int track, bool enabled);
    bool IsAudioTrackEnabled(int track) const { return audioTracks.count(track) > 0; }

    VideoEvent<> prepareCompleted;
    VideoEvent<> started;
    VideoEvent<> loopPointReached;  // the end of the file, on each loop too
    VideoEvent<std::string> errorReceived;

    void OnDisabled() override;

private:
    friend class VideoSystem;
    // One video step of `seconds` unscaled time; false once the player has nothing more to do.
    bool Step(float seconds);
    void Load();
    void Fail(const std::string& message);
    void Listen();

    std::string file;
    bool preparing = false;
    bool prepared = false;
    bool playRequested = false;
    bool playing = false;
    bool paused = false;
    bool listed = false;
    double position = 0.0;
    double duration = 0.0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    std::set<int> audioTracks{0};
    VideoSystem* system = nullptr;
};

}  // namespace engine
