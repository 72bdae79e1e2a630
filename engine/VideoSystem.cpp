/*
 * Keeps the list of players with work to do and steps each of them from the runtime's animation
 * phase, dropping a player once its own Step returns false.
 */
#include "engine/VideoSystem.h"

#include <algorithm>
#include <memory>

#include "engine/PerRuntime.h"
#include "engine/VideoPlayer.h"

namespace engine {

VideoSystem& VideoSystem::Current() {
    return PerRuntime<VideoSystem>::Current(
        Runtime::Phase::Animation, [] { return std::shared_ptr<VideoSystem>(new VideoSystem()); },
        [](VideoSystem& system, Runtime& runtime) { system.Step(runtime.Time().unscaledDeltaTime); });
}

void VideoSystem::Step(float seconds) {
    // Handlers may start, stop or destroy players: step the players listed when the step starts.
    const std::vector<Ref<VideoPlayer>> stepping = active;
    for (const Ref<VideoPlayer>& player : stepping) {
        // An earlier player's handlers may have destroyed this one or taken it off the list since
        // the copy was made.
        if (!player || !player->listed) continue;
        // Tested again because the player's own handlers may destroy it during Step.
        if (!player->Step(seconds) && player) Remove(player.Get());
    }
    std::erase_if(active, [](const Ref<VideoPlayer>& player) { return !player; });
}

void VideoSystem::Add(VideoPlayer* player) {
    player->listed = true;
    active.emplace_back(player);
}

void VideoSystem::Remove(VideoPlayer* player) {
    player->listed = false;
    std::erase(active, player);
}

}  // namespace engine
