#pragma once
#include <vector>

#include "engine/Object.h"

namespace engine {

class VideoPlayer;

// The video players of one runtime that prepare or play, stepped once a frame (in the animation phase) by
// the unscaled frame time.
class VideoSystem {
public:
    static VideoSystem& Current();

    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;

    // The players preparing or playing now.
    const std::vector<Ref<VideoPlayer>>& Players() const { return active; }

private:
    friend class VideoPlayer;
    VideoSystem() = default;
    void Step(float seconds);
    void Add(VideoPlayer* player);
    void Remove(VideoPlayer* player);

    std::vector<Ref<VideoPlayer>> active;
};

}  // namespace engine
