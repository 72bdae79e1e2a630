/*
 * Runs a video's playback state from request to end. Prepare and Play only set flags and join the
 * VideoSystem; Step does the work, loading the metadata, starting playback and then advancing the
 * position. Loading and starting can share one call, while advancing waits for a later one. Events
 * are raised from inside these steps, so a handler may change the state or destroy the player.
 */
#include "engine/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/StreamingPath.h"
#include "engine/VideoSystem.h"

namespace engine {

void VideoPlayer::Describe(FieldVisitor& v) {
    Component::Describe(v);
    v.Field("url", file);
    v.Field("playbackSpeed", playbackSpeed);
    v.Field("isLooping", isLooping);
    v.Field("targetCamera", targetCamera);
}

// Setting the same url again leaves playback alone; a new one drops the preparation and all
// requests, so Play has to be called again.
void VideoPlayer::SetUrl(std::string value) {
    if (value == file) return;
    file = std::move(value);
    preparing = prepared = false;
    playRequested = playing = paused = false;
    position = duration = 0.0;
    pixelWidth = pixelHeight = 0;
}

void VideoPlayer::Listen() {
    if (!system) system = &VideoSystem::Current();
    if (!listed) system->Add(this);
}

void VideoPlayer::Prepare() {
    if (prepared || preparing) return;
    preparing = true;
    Listen();
}

void VideoPlayer::Play() {
    if (playing && !paused) return;
    paused = false;
    playRequested = true;
    if (!prepared) Prepare();
    Listen();
}

void VideoPlayer::Pause() {
    if (!isPlaying()) return;
    playRequested = false;
    playing = false;
    paused = true;
}

void VideoPlayer::Stop() {
    playRequested = playing = paused = false;
    position = 0.0;
}

void VideoPlayer::SetTime(double seconds) {
    // The duration is 0 until the metadata is loaded, so a seek before that ends at 0.
    position = std::clamp(seconds, 0.0, duration);
}

void VideoPlayer::EnableAudioTrack(int track, bool enabled) {
    if (enabled)
        audioTracks.insert(track);
    else
        audioTracks.erase(track);
}

void VideoPlayer::OnDisabled() {
    Stop();
}

void VideoPlayer::Fail(const std::string& message) {
    // The state is cleared before the handlers run, so one that calls Prepare or Play starts
    // afresh. The log is used only when nobody listens.
    preparing = prepared = false;
    playRequested = playing = paused = false;
    if (errorReceived.Count() == 0) Debug::LogError(message);
    errorReceived.Invoke(*this, message);
}

// Checks the file and reads its sidecar; prepared or failed afterwards.
void VideoPlayer::Load() {
    preparing = false;
    Resources& resources = Runtime::Current().GetResources();
    const auto path = StreamingAssetFile(resources.StreamingAssetsPath(), file);
    if (!path) return Fail("Video file '" + file + "' is refused");
    std::error_code error;
    if (!std::filesystem::is_regular_file(*path, error)) return Fail("Video file '" + file + "' not found");
    const std::string sidecar = file + ".video.json";
    const auto text = resources.ReadStreamingText(sidecar);
    if (!text) return Fail("Video metadata '" + sidecar + "' not found");
    // With exceptions turned off, malformed text gives a value that is not an object. The lookups
    // below then find nothing, and the missing duration reports the failure.
    const nlohmann::json meta = nlohmann::json::parse(*text, nullptr, false);
    const auto number = [&meta](const char* key) -> const nlohmann::json* {
        auto it = meta.is_object() ? meta.find(key) : meta.end();
        return it != meta.end() && it->is_number() ? &*it : nullptr;
    };
    const nlohmann::json* seconds = number("duration");
    if (!seconds || seconds->get<double>() <= 0.0)
        return Fail("Video metadata '" + sidecar + "' has no positive \"duration\"");
    duration = seconds->get<double>();
    const nlohmann::json* w = number("width");
    const nlohmann::json* h = number("height");
    // A size a picture can have, or none: a number past it would not convert.
    constexpr int kMaxPixels = 16384;
    const auto pixels = [&](const nlohmann::json* size, const char* key) {
        if (!size) return 0;
        const double value = size->get<double>();
        if (value >= 0.0 && value <= kMaxPixels) return static_cast<int>(value);
        Debug::LogError("Video metadata '" + sidecar + "' has \"" + key + "\" " + size->dump() +
                        ", outside 0.." + std::to_string(kMaxPixels) + "; 0 is used");
        return 0;
    };
    pixelWidth = pixels(w, "width");
    pixelHeight = pixels(h, "height");
    position = std::min(position, duration);
    // Set before the event, so a handler that calls Play does not trigger a second load.
    prepared = true;
    prepareCompleted.Invoke(*this);
}

bool VideoPlayer::Step(float seconds) {
    // A handler may destroy the player at once: its lifetime record outlives it.
    const std::shared_ptr<Lifetime> life = GetLifetime();
    // Tells the caller whether further steps are needed. The alive test must come first, since the
    // flags after it belong to a player that may be gone.
    const auto more = [&] { return life->alive && (playing || playRequested || preparing); };
    if (preparing) {
        Load();
        if (!life->alive || !prepared) return more();
    }
    if (playRequested && prepared) {
        playRequested = false;
        playing = true;
        // Playing again after the end starts from the beginning; a paused position short of the
        // end is kept.
        if (position >= duration) position = 0.0;
        started.Invoke(*this);
        return more();
    }
    if (!playing) return more();
    if (playbackSpeed > 0.0f) position += static_cast<double>(seconds) * playbackSpeed;
    if (position >= duration) {
        if (isLooping) {
            // Keeps the overshoot: with a duration of 10, a position of 10.25 becomes 0.25. A step
            // spanning several loops still raises the event once.
            position = std::fmod(position, duration);
        } else {
            position = duration;
            playing = false;
        }
        loopPointReached.Invoke(*this);
    }
    return more();
}

}  // namespace engine
